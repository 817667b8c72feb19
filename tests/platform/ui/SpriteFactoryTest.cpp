// The sprites content files name by "UI/..." are made on first use; each must have the size and the
// alpha shape its widgets are laid out for.
#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/ui/SpriteFactory.h"

namespace ail::ui::test {
namespace {

uint8_t Alpha(const Sprite& s, int x, int y) { return s.image->pixel(x, y)[3]; }
uint8_t Grey(const Sprite& s, int x, int y) { return s.image->pixel(x, y)[0]; }

// Opaque corners; clear corners; clear corners and centre; opaque corners, clear centre.
enum class Outline { Full, Round, Hollow, Frame };

struct SpriteCase {
  const char* name;
  int width, height;
  Outline outline;
};

const SpriteCase kSprites[] = {
    {"UI/white", 4, 4, Outline::Full},           {"UI/roundedRect", 64, 64, Outline::Round},
    {"UI/pill", 64, 64, Outline::Round},         {"UI/circle", 128, 128, Outline::Round},
    {"UI/ring", 128, 128, Outline::Hollow},      {"UI/softDisc", 64, 64, Outline::Round},
    {"UI/arrow", 64, 64, Outline::Round},        {"UI/diamond", 64, 64, Outline::Round},
    {"UI/chevron", 64, 64, Outline::Hollow},     {"UI/blipAircraft", 32, 32, Outline::Round},
    {"UI/blipShip", 32, 32, Outline::Round},     {"UI/blipDot", 16, 16, Outline::Round},
    {"UI/blipWaypoint", 32, 32, Outline::Round}, {"UI/blipLand", 32, 32, Outline::Hollow},
    {"UI/crosshair", 128, 128, Outline::Hollow}, {"UI/stickBase", 256, 256, Outline::Hollow},
    {"UI/stickNub", 128, 128, Outline::Round},   {"UI/throttleHandle", 96, 48, Outline::Round},
    {"UI/markerBox", 64, 64, Outline::Frame},   {"UI/markerFar", 64, 64, Outline::Hollow},
    {"UI/markerWaypoint", 64, 64, Outline::Round}, {"UI/leadMarker", 32, 32, Outline::Round},
    {"UI/radarGrid", 256, 256, Outline::Round},  {"UI/warning", 64, 64, Outline::Round},
    {"UI/bulletHole0", 256, 256, Outline::Round}, {"UI/bulletHole5", 256, 256, Outline::Round},
    {"UI/buttonGun", 128, 128, Outline::Round},  {"UI/buttonRockets", 128, 128, Outline::Round},
    {"UI/buttonTorpedo", 128, 128, Outline::Round}, {"UI/buttonBomb", 128, 128, Outline::Round},
    {"UI/buttonNone", 128, 128, Outline::Round}, {"UI/buttonGearUp", 128, 128, Outline::Round},
    {"UI/buttonGearDown", 128, 128, Outline::Round}, {"UI/buttonCamera", 128, 128, Outline::Round},
    {"UI/buttonPause", 128, 128, Outline::Round},
};

TEST(SpriteFactory, EveryNamedSpriteHasItsSizeAndOutline) {
  AssetLibrary assets;
  InstallGeneratedSprites(assets);
  for (const SpriteCase& c : kSprites) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<Sprite> s = assets.Get<Sprite>(c.name);
    ASSERT_TRUE(s && s->image);
    ASSERT_EQ(s->image->width, c.width);
    ASSERT_EQ(s->image->height, c.height);
    EXPECT_EQ(s->rect, glm::vec4(0, 0, c.width, c.height));
    int shown = 0;  // the radar grid is drawn at half opacity, the rest solid
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) shown += Alpha(*s, x, y) >= 120;
    EXPECT_GT(shown, c.width / 2) << "something is drawn";
    const uint8_t corner = Alpha(*s, 0, 0), centre = Alpha(*s, c.width / 2, c.height / 2);
    switch (c.outline) {
      case Outline::Full: EXPECT_EQ(corner, 255); break;
      case Outline::Round: EXPECT_EQ(corner, 0); break;
      case Outline::Hollow:
        EXPECT_EQ(corner, 0);
        EXPECT_LT(centre, 128) << "the middle is see-through";
        break;
      case Outline::Frame:
        EXPECT_EQ(corner, 255);
        EXPECT_EQ(centre, 0);
        break;
    }
  }
  EXPECT_EQ(assets.Get<Sprite>("UI/white"), assets.Get<Sprite>("UI/white"));
  std::string error;
  EXPECT_FALSE(assets.Get<Sprite>("UI/nothing", error));
  EXPECT_NE(error.find("UI/nothing"), std::string::npos) << error;
}

TEST(SpriteFactory, SlicedShapesKeepTheirCornersAsBorders) {
  AssetLibrary assets;
  InstallGeneratedSprites(assets);
  EXPECT_EQ(assets.Get<Sprite>("UI/roundedRect")->border, glm::vec4(16.0f));
  EXPECT_EQ(assets.Get<Sprite>("UI/pill")->border, glm::vec4(32.0f));
}

// A button face: a dark see-through plate inside a light rim, the white icon solid in the middle.
TEST(SpriteFactory, BadgesHaveADarkPlateALightRimAndASolidIcon) {
  for (Icon icon : {Icon::Gun, Icon::Rockets, Icon::Torpedo, Icon::Bomb, Icon::None, Icon::GearUp, Icon::GearDown,
                    Icon::Camera, Icon::Pause}) {
    SCOPED_TRACE(static_cast<int>(icon));
    auto badge = MakeBadge(icon, 128);
    // Between the rim (radius 57..62) and the icon (within 36): the plate.
    EXPECT_LT(Grey(*badge, 64, 64 - 48), 40);
    EXPECT_NEAR(Alpha(*badge, 64, 64 - 48), 128, 8);
    EXPECT_GT(Grey(*badge, 64, 64 - 60), 200);
    EXPECT_GT(Alpha(*badge, 64, 64 - 60), 200);
    int iconPixels = 0;
    for (int y = 28; y < 100; ++y)
      for (int x = 28; x < 100; ++x) iconPixels += Alpha(*badge, x, y) == 255 && Grey(*badge, x, y) == 255;
    EXPECT_GT(iconPixels, 200);
  }
  // Gear up and gear down must tell apart at a glance.
  auto up = MakeBadge(Icon::GearUp, 128), down = MakeBadge(Icon::GearDown, 128);
  int differing = 0;
  for (size_t i = 3; i < up->image->rgba.size(); i += 4) differing += up->image->rgba[i] != down->image->rgba[i];
  EXPECT_GT(differing, 1000);
}

// The throttle's scale lines up with its fill: the 0 % and 100 % ticks sit on the image's ends,
// 50 % in the middle, all long; the others are short.
TEST(SpriteFactory, ThrottleScaleTicksSpanTheTrack) {
  auto scale = MakeThrottleScale(32, 256);
  EXPECT_EQ(Alpha(*scale, 1, 0), 255);
  EXPECT_EQ(Alpha(*scale, 1, 255), 255);
  EXPECT_GT(Alpha(*scale, 1, 128), 100);
  EXPECT_EQ(Alpha(*scale, 30, 128 - 25), 255);  // 40 %: short, at the right edge
  EXPECT_EQ(Alpha(*scale, 1, 128 - 25), 0);
  EXPECT_EQ(Alpha(*scale, 30, 128 - 12), 0);    // between ticks
}

TEST(SpriteFactory, BulletHolesDifferBySeedAndRepeatForOne) {
  auto a = MakeBulletHole(64, 1), b = MakeBulletHole(64, 2), again = MakeBulletHole(64, 1);
  EXPECT_EQ(a->image->rgba, again->image->rgba);
  EXPECT_NE(a->image->rgba, b->image->rgba);
  EXPECT_LT(Grey(*a, 32, 32), 80) << "a dark hole in the middle";
}

}  // namespace
}  // namespace ail::ui::test
