#pragma once
// Each time it is enabled its image shows one of `sprites`, chosen at random (the scene's seeded
// source, so replays repeat).
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

namespace ui {
class Image;
struct Sprite;
}

class RandomImage : public Behaviour {
  AIL_COMPONENT(RandomImage)

 public:
  std::vector<std::shared_ptr<ui::Sprite>> sprites;
  ui::Image* image = nullptr;  // found at creation

  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace ail
