#pragma once
// A page or dialog of the menu fading in: every graphic under its root (shown or not yet) drawn
// with its own opacity times a share that eases from 0 to 1. Nothing moves, so a finger that lands
// during the fade lands where the page lays out. An opacity the page's own code sets meanwhile
// (the credits roll) is taken as the graphic's own from then on.
#include <vector>

#include "platform/core/Ref.h"

namespace ail {

class GameObject;
namespace ui {
class Graphic;
}

class WidgetFade {
 public:
  // Finishes any fade in progress, then starts one over `root` (none: nothing fades).
  void Start(GameObject* root, float seconds);
  // Moves the fade on by `dt` seconds; the last call puts every opacity back.
  void Update(float dt);
  void Finish();
  bool running() const { return !fading_.empty(); }

 private:
  struct Fading {
    Ref<ui::Graphic> graphic;
    float own;    // the graphic's own opacity
    float drawn;  // what the fade last set
  };
  void Apply(float share);
  std::vector<Fading> fading_;
  std::vector<ui::Graphic*> found_;
  float seconds_ = 0, elapsed_ = 0;
};

}  // namespace ail
