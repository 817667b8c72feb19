#pragma once
// The funds, diamonds and fuel counters that any scene may carry: they start at the save's values
// and, each frame, chase the save's values as they change (a purchase, a reward), so a change rolls
// up or down instead of jumping.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

namespace ui {
class Text;
}

class NumberDisplay : public Behaviour {
  AIL_COMPONENT(NumberDisplay)

 public:
  Ref<ui::Text> textFund, textDiamond, textFuel;
  // The values shown.
  int64_t funds = 0;
  int64_t diamonds = 0;
  int32_t fuel = 0;

  // A 5 % step towards `saved` (single precision, truncated), snapping once within 20.
  static int64_t Chase(int64_t shown, int64_t saved);

  void OnCreate() override;
  void OnFrame() override;

 private:
  void ShowFunds();
  void ShowDiamonds();
  void ShowFuel();
};

}  // namespace ail
