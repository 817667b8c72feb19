// Pages, dialogs and offers of the shipped menu fade in when they open, and a finger that lands on
// them meanwhile reaches the button it lands on.
#include <gtest/gtest.h>

#include "HangarScene.h"
#include "platform/ui/Image.h"

namespace ail::test {
namespace {

class Transitions : public HangarScene {
 public:
  float Alpha(const std::string& path) {
    Transform* t = session->engine().Find("Canvas")->transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject().GetComponent<ui::Image>()->color.a : -1;
  }
};

TEST_F(Transitions, APageFadesInAndTakesTapsMeanwhile) {
  Start();
  Tap("Home/Row/Settings");
  Frames(1);
  const float during = Alpha("Settings/Panel");
  EXPECT_GT(during, 0.0f);
  EXPECT_LT(during, 0.9f);
  Tap("Settings/Panel/Credits");  // still fading in
  EXPECT_EQ(menu().menuID, menu_page::kCredits);
  Frames(10);
  Tap("Top/Back");
  Frames(10);
  EXPECT_EQ(menu().menuID, menu_page::kSettings);
  EXPECT_FLOAT_EQ(Alpha("Settings/Panel"), 0.94f) << "the panel's own opacity, once the fade is over";
}

TEST_F(Transitions, ADialogFadesInAndItsButtonsWorkAtOnce) {
  Start();
  Tap("Top/Fuel");
  EXPECT_LT(Alpha("Dialog"), 0.55f);
  Tap("Dialog/Box/Close");
  EXPECT_EQ(DialogSet(), 0);
  Tap("Top/Fuel");
  Frames(10);
  EXPECT_FLOAT_EQ(Alpha("Dialog"), 0.55f);
  EXPECT_FLOAT_EQ(Alpha("Dialog/Box"), 0.94f);
}

}  // namespace
}  // namespace ail::test
