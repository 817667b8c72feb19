// The mission HUD as the engine runs it: markers and blips built from the HUD kit's templates for
// the current objective's targets, moved every frame through a real camera on a laid-out canvas;
// flight data, the stall warning and the funds counter.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "director/MissionHud.h"
#include "director/MissionScene.h"
#include "mission/NumberDisplay.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace ail::test {
namespace {

namespace ot = objective_type;

// Adds a canvas, a camera and a HUD to the mission scene. A test fills `placed` and `startYaw`
// first, because StartHud builds the mission from them, and then reads the markers by the index of
// the target in `placed`.
class Hud : public MissionScene {
 public:
  // The objects of the hold objective's `targets`, each with its tag and position.
  struct Placed {
    const char* tag;
    glm::vec3 at;
  };
  std::vector<Placed> placed;
  float startYaw = 0;  // degrees: the player's heading at the start
  MissionHud* hud = nullptr;
  NumberDisplay* counter = nullptr;

  // Stores two callbacks, one that describes the mission and one that wires the controls, then
  // starts the scene. On return the hold objective is current and the HUD has run a frame with it.
  void StartHud() {
    engine.AddSystem(std::make_unique<ui::UiSystem>(nullptr));  // lays the canvas out at 1280 x 720
    describe = [this](Engine& e, Mission& m) {
      GameObject* start = Marker(e, m, "Start", kAirStart);
      start->transform().SetRotation(Euler({0, startYaw, 0}));
      m.objectives.push_back(PlaceInAir(start));
      // The very long hold keeps this objective, and so its targets and markers, current for the
      // whole test.
      Objective hold = Of(ot::kHold, 100000);
      for (const Placed& p : placed) {
        GameObject* t = Building(e, m, p.tag, p.at);
        // The HUD styles a target by this tag, so it is set on the object itself.
        t->tag = p.tag;
        // Targets are added in the order of `placed`; the tests rely on marker and blip i
        // belonging to entry i.
        hold.targets.emplace_back(t);
      }
      m.objectives.push_back(hold);
    };
    control = [this](GameControl& hub) {
      Engine& e = hub.engine();
      auto* view = camera->gameObject().AddComponent<Camera>();
      // Reaches past the farthest target used here, which is 10 km away.
      view->farClipPlane = 20000;
      // The camera sits at the player's start and looks along +z, so a target offset of (0, 0, d)
      // from kAirStart is dead ahead at distance d.
      camera->transform().SetPosition(kAirStart);
      GameObject* canvas = e.CreateObject("Controls");
      canvas->AddComponent<ui::Canvas>();
      auto* rt = canvas->AddComponent<ui::RectTransform>();
      // Anchors at opposite corners with no extra size stretch the root over the whole canvas.
      rt->anchorMin = {0, 0};
      rt->anchorMax = {1, 1};
      rt->sizeDelta = {0, 0};
      hub.canvasControl = canvas;
      GameObject* disc = e.CreateObject("Radar", &canvas->transform());
      disc->AddComponent<ui::RectTransform>();
      GameObject* cross = e.CreateObject("Cross", &canvas->transform());
      cross->AddComponent<ui::RectTransform>();
      hub.ui_BH.emplace_back(e.CreateObject("Hole", &canvas->transform())->AddComponent<ui::Image>());
      // Starts hidden, so a hole seen later was shown by a hit.
      hub.ui_BH[0]->gameObject().SetActive(false);
      GameObject* stall = e.CreateObject("Stall", &canvas->transform());
      stall->SetActive(false);

      hud = hub.gameObject().AddComponent<MissionHud>();
      hud->hud_target_pb = e.assets().Get<ObjectTemplate>("UI/TargetMarker");
      hud->radar_target_pb = e.assets().Get<ObjectTemplate>("UI/RadarBlip");
      // The HUD picks sprites by position in these lists, so the order must match its kSprite
      // constants.
      for (const char* s : {"UI/chevron", "UI/markerBox", "UI/markerFar", "UI/markerWaypoint"})
        hud->hud_sprites.push_back(e.assets().Get<ui::Sprite>(s));
      // The order gives the blip indices the tests use: 0 waypoint, 1 landing field, 2 aircraft, 3
      // ship, 4 dot.
      for (const char* s : {"UI/blipWaypoint", "UI/blipLand", "UI/blipAircraft", "UI/blipShip", "UI/blipDot"})
        hud->radar_sprites.push_back(e.assets().Get<ui::Sprite>(s));
      hud->radar = disc;
      hud->ui_stall = stall;
      hud->GUI_cross = cross->AddComponent<ui::Image>();

      GameData::InitAndLoad();
      // Set after the load, which would otherwise replace it, and before the counter exists, so
      // the counter starts at 1000.
      GameData::gameSave->funds = 1000;
      counter = e.CreateObject("Counters")->AddComponent<NumberDisplay>();
    };
    Start();
    // The first objective only places the player in the air. The extra frame after it lets the HUD
    // update for the hold targets.
    RunUntil([&] { return objective() >= 1; }, 10);
    Frame();
  }

  // Throws if the HUD built fewer markers than the test expects.
  GameObject* marker(size_t i) const { return hud->hud_targets.at(i).get(); }
  glm::vec2 at(const Ref<GameObject>& o) const { return o->GetComponent<ui::RectTransform>()->anchoredPosition; }
  const ui::Sprite* sprite(size_t i) const { return marker(i)->GetComponent<ui::Image>()->sprite.get(); }
  float rotation(size_t i) const { return marker(i)->transform().localEulerAngles().z; }
  // Returns null when the marker has no lead child, which is different from a lead child that is
  // present but inactive.
  GameObject* lead(size_t i) const {
    return marker(i)->transform().childCount() > MissionHud::kChildLead
               ? &marker(i)->transform().GetChild(MissionHud::kChildLead)->gameObject()
               : nullptr;
  }
};

TEST_F(Hud, ATargetBehindTheCameraSitsOnTheRimOppositeItsProjectionWithTheEdgeArrow) {
  placed = {{"DotR", kAirStart + glm::vec3(300, 200, -1000)}};
  StartHud();
  // With z at -1000 the perspective divide flips both signs: 300 / -1000 and 200 / -1000 land left
  // and below, and the marker must undo that.
  const glm::vec2 p = at(hud->hud_targets[0]);
  EXPECT_NEAR(glm::length(p), MissionHud::kRim, 1e-3f);
  // Behind, right and above: the projection falls left and below, the marker right and above.
  EXPECT_GT(p.x, 0);
  EXPECT_GT(p.y, 0);
  EXPECT_EQ(sprite(0), hud->hud_sprites[MissionHud::kSpriteEdge].get());
  // The angle from straight up. acos gives no sign, but the marker is on the right, so its
  // clockwise turn is a negative z rotation and the sum is zero. The remainder removes whole
  // turns, since Euler angles may read as 0 to 360.
  const float angle = glm::degrees(std::acos(p.y / MissionHud::kRim));
  EXPECT_NEAR(std::remainder(rotation(0) + angle, 360.0f), 0, 1e-2f);
  EXPECT_NEAR(marker(0)->GetComponent<ui::Image>()->color.a, 0.66f, 1e-6f);
}

TEST_F(Hud, AFarWaypointShowsTheFarWaypointSpriteTurnedAndAFarLandingFieldTheUprightNearBox) {
  // Both targets share one position, so any difference between their markers comes from the tag
  // alone.
  placed = {{"WP", kAirStart + glm::vec3(0, 0, 3000)}, {"Land", kAirStart + glm::vec3(0, 0, 3000)}};
  StartHud();
  EXPECT_EQ(sprite(0), hud->hud_sprites[MissionHud::kSpriteFarWaypoint].get());
  // The far waypoint sprite is turned by 45 degrees, while the landing field's box stays upright
  // at the same distance.
  EXPECT_NEAR(rotation(0), 45, 1e-3f);
  EXPECT_EQ(sprite(1), hud->hud_sprites[MissionHud::kSpriteNear].get());
  EXPECT_NEAR(std::remainder(rotation(1), 360.0f), 0, 1e-3f);
  EXPECT_LT(glm::length(at(hud->hud_targets[0])), 1.0f);  // dead ahead: the canvas centre
}

TEST_F(Hud, AnEnemyAircraftShowsALeadMarkerAt800MetresButNotAt1200) {
  // The two aircraft lie on either side of the lead range. The ground target is as near as the
  // first aircraft, so only its tag can explain a missing lead.
  placed = {{"AirR", kAirStart + glm::vec3(0, 0, 800)}, {"AirR", kAirStart + glm::vec3(0, 0, 1200)},
            {"DotR", kAirStart + glm::vec3(0, 0, 800)}};
  StartHud();
  ASSERT_NE(lead(0), nullptr);
  EXPECT_TRUE(lead(0)->activeSelf());
  ASSERT_NE(lead(1), nullptr);
  EXPECT_FALSE(lead(1)->activeSelf());
  EXPECT_EQ(lead(2), nullptr) << "only enemy aircraft keep the lead child";
}

TEST_F(Hud, ABlipTenKilometresEastSitsOnTheRadarRim) {
  // At 0.025 a metre the first ship would lie 250 units out and is pulled in to the rim, keeping
  // its direction; the second stays at its true 10.
  placed = {{"ShipR", kAirStart + glm::vec3(10000, 0, 0)}, {"ShipR", kAirStart + glm::vec3(400, 0, 0)}};
  StartHud();
  const glm::vec2 q = at(hud->radar_targets[0]);
  EXPECT_NEAR(glm::length(q), MissionHud::kRadarRim, 1e-3f);
  EXPECT_GT(q.x, 95);
  EXPECT_NEAR(at(hud->radar_targets[1]).x, 10, 0.01f);  // 400 m at 0.025 a metre, inside the rim
  EXPECT_EQ(hud->radar_targets[0]->GetComponent<ui::Image>()->sprite.get(), hud->radar_sprites[3].get());
}

// The blips turn with the disc, which turns with the player's heading: flying east, a target east
// of the player shows straight ahead (up).
TEST_F(Hud, TheRadarIsHeadingUp) {
  startYaw = 90;
  placed = {{"ShipR", kAirStart + glm::vec3(1000, 0, 0)}};
  StartHud();
  // Centre of an element in canvas space, with the rotation of its parents applied. The anchored
  // position would not show the disc's turn.
  auto centre = [](const Ref<GameObject>& o) {
    const auto* r = o->GetComponent<ui::RectTransform>();
    return glm::vec2(r->localToCanvas() * glm::vec3(0, 0, 1));
  };
  const glm::vec2 offset = centre(hud->radar_targets[0]) - centre(hud->radar);
  EXPECT_NEAR(offset.x, 0, 0.5f);
  // 1000 m at 0.025 a metre is 25 units, turned from the right of the disc to its top by the 90
  // degree heading.
  EXPECT_NEAR(offset.y, 25, 0.5f);
}

TEST_F(Hud, AHitOnThePlayerShowsABulletHoleThatFadesOverAHundredSteps) {
  StartHud();
  ui::Image* hole = gc->ui_BH[0].get();
  player()->Hit(1, nullptr);
  // Opacity drops by about 0.01 a step, so half is left after 50. The 52 that follow run just past
  // the hundredth, when the hole is switched off.
  Frames(50);
  ASSERT_TRUE(hole->gameObject().activeSelf());
  EXPECT_NEAR(hole->color.a, 0.5f, 0.02f);
  Frames(52);
  EXPECT_FALSE(hole->gameObject().activeSelf());
}

TEST_F(Hud, TheGunsightTurnsRedOnAnEnemyAircraftDeadAheadWithin300Metres) {
  // Both aircraft are in line with the sight, so killing the nearer one leaves a target that fails
  // on distance only.
  placed = {{"AirR", kAirStart + glm::vec3(0, 0, 250)}, {"AirR", kAirStart + glm::vec3(0, 0, 700)}};
  StartHud();
  EXPECT_EQ(glm::vec3(hud->GUI_cross->color), glm::vec3(1, 0, 0));
  Kill(hud->targets[0].get());
  // The sight's colour is worked out again each frame, so the kill shows only after another one.
  Frame();
  EXPECT_EQ(glm::vec3(hud->GUI_cross->color), glm::vec3(1, 1, 1)) << "the other is beyond 300 m";
}

// Each tag's look on a target 1 km ahead: marker and blip colours, the blip sprite, the health bars.
TEST_F(Hud, TagsChooseTheMarkerAndBlipStyle) {
  const glm::vec4 yellow{1, 0.9216f, 0.0157f, 1}, red{1, 0.25f, 0.25f, 0.66f}, green{0.25f, 1, 0.25f, 0.66f};
  // Expected look of one tag: marker and blip colours, the index into radar_sprites, and whether
  // the health bar child is active.
  struct Look {
    const char* tag;
    glm::vec4 marker, blip;
    size_t sprite;
    bool bars;
  };
  // In the unit tags the last letter sets the colour: R red, G green, W yellow. A bombR is red
  // too, but takes the waypoint blip and shows no health bar.
  const Look looks[] = {
      {"WP", yellow, yellow, 0, false},           {"Land", green, {0, 1, 0, 1}, 1, false},
      {"AirR", red, {1, 0, 0, 1}, 2, true},       {"ShipR", red, {1, 0, 0, 1}, 3, true},
      {"DotR", red, {1, 0, 0, 1}, 4, true},       {"AirG", green, {0, 1, 0, 1}, 2, true},
      {"ShipG", green, {0, 1, 0, 1}, 3, true},    {"DotG", green, {0, 1, 0, 1}, 4, true},
      {"bombR", {1, 0, 0, 0.66f}, {1, 0, 0, 1}, 0, false}, {"ShipW", yellow, yellow, 3, true},
      {"DotW", yellow, yellow, 4, true}};
  for (const Look& l : looks) placed.push_back({l.tag, kAirStart + glm::vec3(0, 0, 1000)});
  StartHud();
  for (size_t i = 0; i < std::size(looks); ++i) {
    const Look& l = looks[i];
    const glm::vec4 m = marker(i)->GetComponent<ui::Image>()->color;
    EXPECT_EQ(glm::vec3(m), glm::vec3(l.marker)) << l.tag;  // the alpha follows the distance
    EXPECT_EQ(hud->radar_targets[i]->GetComponent<ui::Image>()->color, l.blip) << l.tag;
    EXPECT_EQ(hud->radar_targets[i]->GetComponent<ui::Image>()->sprite, hud->radar_sprites[l.sprite]) << l.tag;
    GameObject* bar = &marker(i)->transform().GetChild(MissionHud::kChildBar)->gameObject();
    EXPECT_EQ(bar->activeSelf(), l.bars) << l.tag;
    // The bar takes the marker's colour; a hidden bar's colour is not checked.
    if (l.bars) {
      EXPECT_EQ(glm::vec3(bar->GetComponent<ui::Image>()->color), glm::vec3(l.marker)) << l.tag;
    }
  }
}

// The weapon switch cycles the secondary weapon and shows its buttons and ammunition.
TEST_F(Hud, TheWeaponSwitchCyclesTheSecondaryWeaponAndItsButtons) {
  StartHud();
  Engine& e = engine;
  GameObject* bomb = e.CreateObject("Bomb", &gc->canvasControl->transform());
  gc->ui_bomb = bomb->AddComponent<ui::Button>();
  gc->ui_gun = e.CreateObject("Gun", &gc->canvasControl->transform())->AddComponent<ui::RectTransform>();
  gc->ui_weapon = e.CreateObject("Ammo", &gc->canvasControl->transform())->AddComponent<ui::Text>();
  // The cycle starts from no secondary weapon, so the first switch must reach the rockets.
  player()->sec_weapon = sec_weapon::kNone;
  player()->rocketAmmo = 3;
  // The weapon expected after one more switch, whether the secondary button and the gun control
  // show, and the ammunition label.
  struct Row {
    int weapon;
    bool secondary, gun;
    const char* label;
  };
  // Rows follow the cycle and depend on each other. Rockets show their count of 3, while torpedo
  // and bomb show 1. Unarmed hides the gun as well, and kNone hides only the secondary button and
  // brings the cycle back to its start.
  const Row rows[] = {{sec_weapon::kRockets, true, true, "3"}, {sec_weapon::kTorpedo, true, true, "1"},
                      {sec_weapon::kBomb, true, true, "1"},    {sec_weapon::kUnarmed, false, false, ""},
                      {sec_weapon::kNone, false, true, ""}};
  for (const Row& r : rows) {
    // The switch changes the weapon; the frame after it brings the controls up to date.
    hud->UISwitch();
    Frame();
    EXPECT_EQ(player()->sec_weapon, r.weapon);
    EXPECT_EQ(bomb->activeSelf(), r.secondary) << r.weapon;
    EXPECT_EQ(gc->ui_gun->gameObject().activeSelf(), r.gun) << r.weapon;
    EXPECT_EQ(gc->ui_weapon->text, r.label) << r.weapon;
  }
}

TEST_F(Hud, TheStallWarningComesBelow60KnotsAndGoesAbove70OrBelow4Metres) {
  StartHud();
  Airplane* plane = player();
  plane->SetEnabled(false);  // the test sets the flight data the aircraft would compute
  struct Row {
    int knots;
    float height;
    bool shown;
  };
  // Rows run in order and carry the warning's state. 65 knots keeps whatever was shown: off after
  // 80, on after 59. Going down to 3 m clears the warning, and 65 knots at 5 m does not bring it
  // back, since only a speed below 60 raises it.
  const Row rows[] = {{80, 10, false}, {65, 10, false}, {59, 10, true}, {65, 10, true},
                      {71, 10, false}, {59, 10, true},  {59, 3, false}, {65, 5, false}};
  for (const Row& r : rows) {
    plane->knots = r.knots;
    plane->height = r.height;
    Frame();
    EXPECT_EQ(hud->ui_stall->activeSelf(), r.shown) << r.knots << " kt at " << r.height << " m";
  }
}

TEST_F(Hud, TheFundsCounterReachesTheSavedValueOnThe88thFrame) {
  StartHud();
  // Confirms the starting point, since the frame count below holds only for a gap of exactly 1000.
  ASSERT_EQ(counter->funds, 1000);
  GameData::gameSave->funds = 2000;
  const int frames = RunUntil([&] { return counter->funds == 2000; }, 200);
  // The exact count pins the counter's stepping, so a change to its speed or rounding shows here.
  EXPECT_EQ(frames, 88);
}

// Diamonds move 5 % of a gap above 100, else one a frame; fuel one unit a frame.
TEST_F(Hud, DiamondsAndFuelStepTowardsTheSave) {
  StartHud();
  // A reference to the live save, so these writes are what the counter sees on the next frame.
  GAMESAVE& save = *GameData::gameSave;
  counter->diamonds = 0;
  save.diamonds = 1000;
  counter->fuel = 2;
  save.fuel = 5;
  Frame();
  // The gap of 1000 is above 100, so one frame adds 5 %, which is 50.
  EXPECT_EQ(counter->diamonds, 50);
  EXPECT_EQ(counter->fuel, 3);
  counter->diamonds = 950;
  Frames(2);
  // From 950 the gap is only 50, so two frames add one each. Fuel meanwhile goes from 3 to 5 and
  // arrives exactly at the saved value.
  EXPECT_EQ(counter->diamonds, 952);
  EXPECT_EQ(counter->fuel, 5);
}

}  // namespace
}  // namespace ail::test
