/*
 * Rolls three on-screen counters towards the loaded save. OnCreate loads the save and writes every
 * label once; after that OnFrame rewrites a label only when its counter has moved. Funds move by a
 * proportional step, fuel by one unit a frame, and diamonds by either, depending on the gap. The
 * save is only read here, so the shown values can lag behind it but never alter it.
 */
#include "mission/NumberDisplay.h"

#include <cstdlib>

#include "data/GameData.h"
#include "platform/core/Fields.h"
#include "platform/format/NumberFormat.h"
#include "platform/ui/Text.h"

namespace ail {

AIL_REGISTER_COMPONENT(NumberDisplay, Behaviour) {
  f.Add("textFund", &NumberDisplay::textFund);
  f.Add("textDiamond", &NumberDisplay::textDiamond);
  f.Add("textFuel", &NumberDisplay::textFuel);
}

namespace {
constexpr float kChaseRate = 0.05f;
constexpr int64_t kSnapGap = 20;
constexpr int64_t kDiamondStepGap = 100;  // closer than this, diamonds move one at a time

void SetText(const Ref<ui::Text>& label, std::string text) {
  if (ui::Text* t = label.get()) t->text = std::move(text);
}
// Callers check that the two values differ first: equal ones would step down by one.
int64_t TowardsByOne(int64_t shown, int64_t saved) { return shown < saved ? shown + 1 : shown - 1; }
}  // namespace

// Going from 0 to 1000 shows 50 after one frame. A step that leaves a gap under 20 lands on the
// target at once, as truncation could otherwise hold a small rise still: 990 towards 1000 gives
// 990.5, cut back to 990.
int64_t NumberDisplay::Chase(int64_t shown, int64_t saved) {
  auto next = static_cast<int64_t>(static_cast<float>(saved - shown) * kChaseRate + static_cast<float>(shown));
  return std::llabs(saved - next) < kSnapGap ? saved : next;
}

void NumberDisplay::ShowFunds() { SetText(textFund, FormatNumber(funds, "#,##0")); }
void NumberDisplay::ShowDiamonds() { SetText(textDiamond, FormatNumber(diamonds, "#,##0")); }
void NumberDisplay::ShowFuel() {
  SetText(textFuel, FormatNumber(fuel, "#,##0") + "/" + FormatNumber(GameData::maxFuel, "#,##0"));
}

void NumberDisplay::OnCreate() {
  GameData::InitAndLoad();
  // Without a save the counters stay at 0 and the labels keep their text; if one appears later,
  // OnFrame rolls up from 0.
  if (!GameData::gameSave) return;
  funds = GameData::gameSave->funds;
  diamonds = GameData::gameSave->diamonds;
  fuel = GameData::gameSave->fuel;
  ShowFunds();
  ShowDiamonds();
  ShowFuel();
}

void NumberDisplay::OnFrame() {
  if (!GameData::gameSave) return;
  const GAMESAVE& save = *GameData::gameSave;
  if (funds != save.funds) {
    funds = Chase(funds, save.funds);
    ShowFunds();
  }
  if (diamonds != save.diamonds) {
    // A gap of 101 takes one proportional step of 5, and the remaining 96 then go one a frame.
    diamonds = std::llabs(save.diamonds - diamonds) > kDiamondStepGap ? Chase(diamonds, save.diamonds)
                                                                       : TowardsByOne(diamonds, save.diamonds);
    ShowDiamonds();
  }
  if (fuel != save.fuel) {
    fuel = static_cast<int32_t>(TowardsByOne(fuel, save.fuel));
    ShowFuel();
  }
}

}  // namespace ail
