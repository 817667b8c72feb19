#pragma once
// The clocks behaviours read. Physics steps are exactly 1/30 s of game time.
#include <cstdint>

namespace ail {

struct Time {
  static constexpr int kStepsPerSecond = 30;
  static constexpr float kStep = 1.0f / kStepsPerSecond;  // seconds per physics step
  float timeScale = 1.0f;
  float deltaTime = 0.0f;          // seconds: the frame's scaled time, or kStep inside a step
  float unscaledDeltaTime = 0.0f;  // seconds of wall time of this frame
  double time = 0.0;               // scaled game seconds since the engine started
  double fixedTime = 0.0;          // physics clock: steps run × kStep
  double realtimeSinceStartup = 0.0;
  uint64_t frameCount = 0;
  uint64_t stepCount = 0;          // physics steps run since the engine started
  bool inStep = false;             // true while behaviours' step hooks run
  int maxStepsPerFrame = 8;        // frames that would need more drop the excess time
  // Frame phase: the part of a step the accumulator holds after the frame's steps, 0 to 1: how far
  // past the last physics step the frame is, so smoothed bodies are shown that much further on.
  float stepFraction = 0.0f;
};

}  // namespace ail
