#pragma once

namespace ail {

// Registers every module's component types by name, so content files can name them. The game
// (Session), the tests (tests/support/TestMain.cpp) and the benchmarks call it before anything
// loads content; calling it again does nothing.
void RegisterAllComponents();

}  // namespace ail
