#pragma once
// The fight every game-level test runs: three against three, head-on, guns only, through the real
// loop, with the same aircraft every time.
#include <gtest/gtest.h>

#include <vector>

#include "Dogfight.h"
#include "game/GameState.h"

namespace ail::test {

constexpr int kDogfightSteps = 600;  // 20 s: the first pass, the turn and the second pass
constexpr size_t kDogfightAircraft = 6;

inline ::testing::AssertionResult StageDogfight(dogfight::Dogfight& fight) {
  fight.StageHeadOn(kDogfightAircraft / 2, {4, 0, 2, 5, 1, 3});
  if (fight.planes.size() == kDogfightAircraft) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the fight has " << fight.planes.size() << " aircraft: "
                                       << fight.engine.assets().lastError();
}

// The state after each step of the fight; empty when it cannot be staged (`why` says why).
inline std::vector<GameState> RunDogfight(int steps, std::string& why) {
  dogfight::Dogfight fight;
  std::vector<GameState> states;
  if (::testing::AssertionResult staged = StageDogfight(fight); !staged) {
    why = staged.message();
    return states;
  }
  states.reserve(static_cast<size_t>(steps));
  for (int k = 0; k < steps; ++k) {
    fight.Step();
    states.push_back(GameState::Capture(fight.engine, *fight.control));
  }
  return states;
}

}  // namespace ail::test
