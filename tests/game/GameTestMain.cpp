// The shared test main (every component type registered), plus --print-dogfight-hash: prints the
// hash that DogfightDeterminismTest.cpp pins, to paste there after an intended change of the game.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string_view>

#include "app/AllComponents.h"
#include "game/DogfightRun.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ail::RegisterAllComponents();
  for (int k = 1; k < argc; ++k) {
    if (std::string_view(argv[k]) != "--print-dogfight-hash") continue;
    std::string why;
    std::vector<ail::test::GameState> states = ail::test::RunDogfight(ail::test::kDogfightSteps, why);
    if (states.empty()) {
      ail::LogError("test", "no dogfight: {}", why);
      return 1;
    }
    std::printf("constexpr uint64_t kPinnedDogfightHash = 0x%016" PRIx64 ";\n", states.back().Hash());
    return 0;
  }
  return RUN_ALL_TESTS();
}
