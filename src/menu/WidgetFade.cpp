#include "menu/WidgetFade.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace ail {

void WidgetFade::Start(GameObject* root, float seconds) {
  Finish();
  if (!root || seconds <= 0) return;
  found_.clear();
  root->GetComponentsInChildren(found_, true);
  for (ui::Graphic* g : found_) fading_.push_back({g, g->color.a, g->color.a});
  seconds_ = seconds;
  elapsed_ = 0;
  Apply(0);
}

void WidgetFade::Update(float dt) {
  if (fading_.empty()) return;
  elapsed_ += dt;
  if (elapsed_ >= seconds_) {
    Finish();
    return;
  }
  const float t = elapsed_ / seconds_;
  Apply(1 - (1 - t) * (1 - t));  // ease out: most of the way in the first half
}

void WidgetFade::Finish() {
  Apply(1);
  fading_.clear();
}

void WidgetFade::Apply(float share) {
  for (Fading& f : fading_) {
    ui::Graphic* g = f.graphic.get();
    if (!g) continue;
    if (g->color.a != f.drawn) f.own = g->color.a;  // set by the page's code since the last frame
    f.drawn = f.own * share;
    g->color.a = f.drawn;
  }
}

}  // namespace ail
