// GoogleTest's main with every component type registered, as the game has them.
#include <gtest/gtest.h>

#include "app/AllComponents.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ail::RegisterAllComponents();
  return RUN_ALL_TESTS();
}
