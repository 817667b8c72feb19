// End to end: the player's aircraft, flown by scripted touch controls with real physics, strafes
// a row of fuel tanks with the shipped bullet and target templates and destroys every one; the
// save's building kills rise by as many, and nothing else is credited.
#include <gtest/gtest.h>

#include <filesystem>

#include "aircraft/Airplane.h"
#include "devtools/fly/FlightSession.h"
#include "content/ContentLoader.h"
#include "data/GameData.h"
#include "mission/GameControl.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/core/Engine.h"
#include "weapons/Target.h"

namespace ail::test {
namespace {

TEST(WeaponsStrafe, AScriptedStrafingRunDestroysARowOfTargetsAndCountsTheKills) {
  Engine engine;
  const auto assets = std::filesystem::path(AILERON_SOURCE_DIR) / "assets";
  content::InstallLoaders(engine.assets(), assets);
  SoundBank::Install(engine.assets());
  FlightSession session(engine);
  std::string error;
  ASSERT_TRUE(FlightSession::RegisterField(engine, assets, error)) << error;
  ASSERT_TRUE(session.Start(4, true, error)) << error;
  GameData::gameSave = GAMESAVE{};
  GameData::gameSave->buildingKills = 7;
  Airplane* plane = session.plane();
  plane->bullet = engine.assets().Get<ObjectTemplate>("Weapons/Bullet");
  ASSERT_NE(plane->bullet, nullptr) << engine.assets().lastError();
  session.control()->frame_i = 90;  // past the opening hold

  auto tank = engine.assets().Get<ObjectTemplate>("Targets/FuelTank");
  ASSERT_NE(tank, nullptr) << engine.assets().lastError();
  std::vector<Ref<Target>> row;
  glm::vec3 start = plane->transform().position();
  for (int k = 0; k < 4; ++k) {
    // 20 x 48 m, reaching well below the flight path: the aircraft sinks slowly with neutral stick.
    GameObject* o = engine.Instantiate(*tank, start + glm::vec3(0, -36, 500 + 300 * k), glm::quat(1, 0, 0, 0));
    ASSERT_NE(o, nullptr);
    o->transform().SetLocalScale({2, 6, 1});
    row.push_back(o->GetComponent<Target>());
  }

  ControlFrame cruise{.throttle = 0.6f};
  ControlFrame firing{.throttle = 0.6f, .fire = true};
  int steps = 0;
  auto standing = [&] {
    int n = 0;
    for (auto& t : row) n += t && !t->isDead;
    return n;
  };
  for (; steps < 30; ++steps) session.Step(cruise);
  for (; steps < 900 && standing() > 0 && !plane->isDead; ++steps) session.Step(firing);

  EXPECT_FALSE(plane->isDead) << "the wrecks' colliders are off, so the aircraft flies through";
  EXPECT_EQ(standing(), 0) << "after " << steps << " steps";
  EXPECT_EQ(GameData::gameSave->buildingKills, 11);
  EXPECT_EQ(GameData::gameSave->planeKills, 0);
  EXPECT_EQ(session.control()->planeKills, 0) << "tanks are not aircraft";
  GameData::gameSave.reset();
}

}  // namespace
}  // namespace ail::test
