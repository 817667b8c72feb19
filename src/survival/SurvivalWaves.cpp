/*
 * Holds the survival waves as compact rows and expands them into the per-aircraft lists that a
 * mission uses. On creation the component replaces the wave list of the mission it refers to.
 * WaveClamp is separate arithmetic that maps an ever-growing wave number onto a record index.
 */
#include "survival/SurvivalWaves.h"

#include <algorithm>
#include <array>

#include "mission/Mission.h"
#include "platform/core/Fields.h"

namespace ail {

namespace {

// One wave of the standard table: every aircraft shares the template, specification and strength.
struct Row {
  int count;
  int planeID;
  // Unlisted entries are zero, which is also a real marker number, so `count` alone decides how
  // many are valid.
  std::array<int, 4> transID;  // the first `count` are used
  float planeSpec;
  float ai_strenth;
};

constexpr std::array<Row, 40> kTable{{
    {1, 0, {0}, 0.1f, 0.35f},          {1, 1, {1}, 0.1f, 0.35f},
    {1, 2, {2}, 0.15f, 0.35f},         {1, 3, {3}, 0.2f, 0.35f},
    {1, 4, {0}, 0.25f, 0.35f},         {2, 0, {1, 5}, 0.15f, 0.35f},
    {2, 1, {2, 6}, 0.2f, 0.35f},       {2, 2, {3, 7}, 0.25f, 0.35f},
    {2, 3, {0, 4}, 0.3f, 0.35f},       {2, 4, {1, 5}, 0.35f, 0.35f},
    {2, 5, {3, 1}, 0.35f, 0.4f},       {2, 6, {0, 2}, 0.4f, 0.4f},
    {2, 7, {1, 3}, 0.45f, 0.4f},       {2, 8, {2, 0}, 0.5f, 0.4f},
    {2, 9, {3, 1}, 0.5f, 0.4f},        {3, 0, {0, 1, 2}, 0.3f, 0.45f},
    {3, 1, {1, 2, 3}, 0.35f, 0.45f},   {3, 2, {2, 3, 0}, 0.4f, 0.45f},
    {3, 3, {3, 0, 1}, 0.45f, 0.45f},   {3, 4, {0, 1, 2}, 0.5f, 0.45f},
    {3, 5, {1, 2, 3}, 0.5f, 0.48f},    {3, 6, {2, 3, 0}, 0.5f, 0.48f},
    {3, 7, {3, 0, 1}, 0.5f, 0.48f},    {3, 8, {0, 1, 2}, 0.5f, 0.48f},
    {3, 9, {1, 2, 3}, 0.5f, 0.48f},    {4, 0, {2, 3, 0, 1}, 0.3f, 0.48f},
    {4, 1, {3, 0, 1, 2}, 0.35f, 0.48f}, {4, 2, {0, 1, 2, 3}, 0.4f, 0.48f},
    {4, 3, {1, 2, 3, 0}, 0.45f, 0.48f}, {4, 4, {2, 3, 0, 1}, 0.5f, 0.48f},
    {4, 5, {3, 0, 1, 2}, 0.5f, 0.48f}, {4, 6, {0, 1, 2, 3}, 0.5f, 0.48f},
    {4, 7, {1, 2, 3, 0}, 0.5f, 0.48f}, {4, 8, {2, 3, 0, 1}, 0.5f, 0.48f},
    {4, 9, {3, 0, 1, 2}, 0.5f, 0.48f}, {4, 0, {2, 3, 0, 1}, 0.5f, 0.48f},
    {4, 1, {3, 0, 1, 2}, 0.5f, 0.48f}, {4, 2, {0, 1, 2, 3}, 0.5f, 0.48f},
    {4, 3, {1, 2, 3, 0}, 0.5f, 0.48f}, {4, 4, {2, 3, 0, 1}, 0.5f, 0.48f},
}};

}  // namespace

AIL_REGISTER_COMPONENT(SurvivalWaves, Behaviour) { f.Add("mission", &SurvivalWaves::mission); }

std::vector<SurvivalWave> StandardSurvivalWaves() {
  std::vector<SurvivalWave> waves;
  waves.reserve(kTable.size());
  for (const Row& row : kTable) {
    const auto n = static_cast<size_t>(row.count);
    // The four lists must each hold `count` entries: {2, 5, {3, 1}, 0.35, 0.4} gives planeID {5,
    // 5}, transID {3, 1}, planeSpec {0.35, 0.35} and ai_strenth {0.4, 0.4}.
    waves.push_back({.enemyCount = row.count,
                     .planeID = std::vector<int>(n, row.planeID),
                     .transID = std::vector<int>(row.transID.begin(), row.transID.begin() + row.count),
                     .planeSpec = std::vector<float>(n, row.planeSpec),
                     .ai_strenth = std::vector<float>(n, row.ai_strenth)});
  }
  return waves;
}

int WaveClamp(int wave, int length, int repeat) {
  // An empty table has no index to give, so the wave number comes back unchanged; this also keeps
  // the clamp's bounds in order.
  if (wave < length || length <= 0) return wave;
  repeat = std::clamp(repeat, 1, length);
  // Takes off just enough whole cycles to land in the last `repeat` records. With length 40 and
  // repeat 10, wave 40 loses one cycle and gives 30, 49 gives 39, and 50 loses two and gives 30
  // again.
  return wave - repeat * ((wave + repeat - length) / repeat);
}

void SurvivalWaves::OnCreate() {
  if (Mission* m = mission.get()) m->survivalWaves = StandardSurvivalWaves();
}

}  // namespace ail
