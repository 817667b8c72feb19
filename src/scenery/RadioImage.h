#pragma once
// A radio call's animated icon: a loop through its four sprites, `cycle` seconds long (with the
// default, four frames of three physics steps each).
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

namespace ui {
struct Sprite;
}

class RadioImage : public Behaviour {
  AIL_COMPONENT(RadioImage)

 public:
  std::vector<std::shared_ptr<ui::Sprite>> ui_icon;  // four frames
  float cycle = 0.4f;                            // s
  int radioCount = 0;                            // steps into the loop

  void OnStep() override;
};

}  // namespace ail
