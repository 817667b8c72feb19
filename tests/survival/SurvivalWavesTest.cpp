// The standard wave table, the rule that repeats its last waves, and a template that carries the
// table: the controller fights with it.
#include <gtest/gtest.h>

#include "director/MissionScene.h"
#include "survival/SurvivalWaves.h"

namespace ail::test {
namespace {

namespace ot = objective_type;

TEST(WaveClamp, RepeatsTheLastWavesOnceTheTableRunsOut) {
  struct Case {
    int wave, length, repeat, index;
  };
  for (const Case c : {
           Case{0, 40, 10, 0}, Case{39, 40, 10, 39},                     // inside the table
           Case{40, 40, 1, 39}, Case{41, 40, 1, 39}, Case{400, 40, 1, 39},  // the last wave for ever
           Case{40, 40, 10, 30}, Case{45, 40, 10, 35}, Case{49, 40, 10, 39}, Case{50, 40, 10, 30},
           Case{40, 40, 40, 0}, Case{79, 40, 40, 39}, Case{80, 40, 40, 0},  // the whole table again
           Case{10, 10, 3, 7}, Case{13, 10, 3, 7},
           Case{40, 40, 0, 39}, Case{40, 40, -5, 39}, Case{40, 40, 50, 0},  // out of range: the nearest
       }) {
    SCOPED_TRACE(testing::Message() << "wave " << c.wave << ", L " << c.length << ", R " << c.repeat);
    EXPECT_EQ(WaveClamp(c.wave, c.length, c.repeat), c.index);
  }
}

TEST(StandardSurvivalWaves, GrowsInSizeEquipmentAndKeennessAlongTheTable) {
  const std::vector<SurvivalWave> waves = StandardSurvivalWaves();
  ASSERT_EQ(waves.size(), 40u);
  for (size_t k = 0; k < waves.size(); ++k) {
    const SurvivalWave& w = waves[k];
    const int number = static_cast<int>(k) + 1;
    SCOPED_TRACE(number);
    const int count = number <= 5 ? 1 : number <= 15 ? 2 : number <= 25 ? 3 : 4;
    ASSERT_EQ(w.enemyCount, count);
    const auto n = static_cast<size_t>(count);
    ASSERT_EQ(w.planeID.size(), n);
    ASSERT_EQ(w.transID.size(), n);
    ASSERT_EQ(w.planeSpec.size(), n);
    ASSERT_EQ(w.ai_strenth.size(), n);
    const float keen = number <= 10 ? 0.35f : number <= 15 ? 0.4f : number <= 20 ? 0.45f : 0.48f;
    for (size_t i = 0; i < n; ++i) {
      EXPECT_EQ(w.planeID[i], w.planeID[0]);
      EXPECT_GE(w.planeID[i], 0);
      EXPECT_LE(w.planeID[i], 9);
      EXPECT_GE(w.transID[i], 0);
      EXPECT_LE(w.transID[i], 7);
      for (size_t j = 0; j < i; ++j) EXPECT_NE(w.transID[i], w.transID[j]) << "two aircraft on one marker";
      EXPECT_EQ(w.planeSpec[i], w.planeSpec[0]);
      EXPECT_GE(w.planeSpec[i], 0.1f);
      EXPECT_LE(w.planeSpec[i], 0.5f);
      EXPECT_EQ(w.ai_strenth[i], keen);
    }
  }
  // Each block of waves runs through the aircraft in order, better equipped as it goes.
  EXPECT_EQ(waves[4].planeID[0], 4);
  EXPECT_EQ(waves[25].planeID[0], 0);
  EXPECT_LT(waves[25].planeSpec[0], waves[34].planeSpec[0]);
  EXPECT_EQ(waves[0].planeSpec[0], 0.1f);
  EXPECT_EQ(waves[39].planeSpec[0], 0.5f);
  EXPECT_EQ(waves[4].transID[0], waves[0].transID[0]) << "wave 5 comes in where wave 1 did";
  EXPECT_EQ(waves[25].transID, (std::vector<int>{2, 3, 0, 1}));
}

// A Mission carrying SurvivalWaves is fought with the standard table, whatever it listed itself.
TEST_F(MissionScene, ATemplateCarryingTheStandardTableFightsItsFirstWave) {
  describe = [this](Engine& e, Mission& m) {
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart)));
    m.objectives.push_back(Of(ot::kSurvivalSpawn, 3));
    m.objectives.push_back(Of(ot::kSurvivalFight));
    m.survivalWaves.push_back({.enemyCount = 1, .planeID = {0}, .transID = {1}, .planeSpec = {0.9f}, .ai_strenth = {0}});
    for (int k = 0; k < 8; ++k)
      m.enemyTrans.emplace_back(Marker(e, m, "Spawn" + std::to_string(k), {200.0f * k, 600, 1500}));
    m.waveRepeat = 10;
    // As a template sets its fields before it wakes: the table is filled at creation.
    GameObject* table = Marker(e, m, "Table", {});
    table->SetActive(false);
    table->AddComponent<SurvivalWaves>()->mission = &m;
    table->SetActive(true);
  };
  control = [](GameControl& hub) {
    hub.gameMode = game_mode::kSurvival;
    for (int k = 1; k < 10; ++k) hub.airplanes.push_back(hub.airplanes[0]);
  };
  Start();
  ASSERT_EQ(gc->survivalWaves.size(), 40u);
  ASSERT_LT(RunUntil([&] { return objective() == 2; }, 20), 20);
  const std::vector<Ref<GameObject>>& wave = gc->objectives[2].enemy;
  ASSERT_EQ(wave.size(), 1u);
  auto* plane = wave[0]->GetComponent<Airplane>();
  EXPECT_FLOAT_EQ(plane->spec[0], 0.1f);
  EXPECT_EQ(plane->ai_state, ai_state::kChase);
  EXPECT_FLOAT_EQ(plane->ai_strenthR, 0.35f);
  EXPECT_EQ(plane->waypoint[0].get(), gc->mission->enemyTrans[0].get()) << "wave 1 comes in at marker 0";
}

}  // namespace
}  // namespace ail::test
