/*
 * Picks a random sprite on each enable, using the image that OnCreate looked up.
 */
#include "scenery/RandomImage.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace ail {

AIL_REGISTER_COMPONENT(RandomImage, Behaviour) { f.Add("sprites", &RandomImage::sprites); }

void RandomImage::OnCreate() { image = GetComponent<ui::Image>(); }

void RandomImage::OnEnable() {
  if (!image || sprites.empty()) return;
  // The size is the upper bound, so Range must leave it out. The same sprite can come up twice
  // running.
  image->sprite = sprites[static_cast<size_t>(engine().random().Range(0, static_cast<int>(sprites.size())))];
}

}  // namespace ail
