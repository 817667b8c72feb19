// The same dogfight repeats bit for bit: twice in one process at every step, and in a fresh
// process (CTest runs each case as a program of its own) against a pinned hash of its final state.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "data/GameData.h"
#include "game/DogfightRun.h"

namespace ail::test {
namespace {

// The hash of the fight's state after kDogfightSteps steps. A change of the simulation made on
// purpose (flight model, weapons, templates, physics) changes it: re-pin by pasting the line that
// `test_game_determinism --print-dogfight-hash` prints.
constexpr uint64_t kPinnedDogfightHash = 0x53199a821cc4b58e;

TEST(DogfightDeterminism, TwoRunsInOneProcessAreBitIdenticalAtEveryStep) {
  std::string why;
  std::vector<GameState> first = RunDogfight(kDogfightSteps, why);
  ASSERT_EQ(first.size(), static_cast<size_t>(kDogfightSteps)) << why;
  std::vector<GameState> second = RunDogfight(kDogfightSteps, why);
  ASSERT_EQ(second.size(), first.size()) << why;
  for (size_t k = 0; k < first.size(); ++k) {
    std::string difference = GameState::FirstDifference(first[k], second[k]);
    ASSERT_TRUE(difference.empty()) << "the runs part at step " << k + 1 << ": " << difference;
  }
}

TEST(DogfightDeterminism, AFreshProcessMatchesThePinnedHash) {
  std::string why;
  std::vector<GameState> states = RunDogfight(kDogfightSteps, why);
  ASSERT_FALSE(states.empty()) << why;
  EXPECT_GT(GameData::gameSave->planeKills, 0) << "the player scores in the fight, so the counters are part of the hash";
  uint64_t hash = states.back().Hash();
  EXPECT_EQ(hash, kPinnedDogfightHash) << fmt::format(
      "the fight ends differently (hash {:#018x}). If the simulation changed on purpose, re-pin with "
      "`test_game_determinism --print-dogfight-hash`; if not, the first test names the first step and "
      "field where two runs part, should they part.",
      hash);
}

}  // namespace
}  // namespace ail::test
