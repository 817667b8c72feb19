#pragma once
// The F3 overlay: frame time, draw calls and triangles as text, and a graph of recent frame times
// (one bar per frame, a line at 33 ms), drawn in the top-left corner.
#include <array>
#include <glm/vec2.hpp>

#include "platform/render/DrawList2D.h"
#include "platform/render/RenderStats.h"

namespace ail {

class DebugOverlay {
 public:
  bool visible = false;
  void Toggle() { visible = !visible; }
  // Remembers the frame's time for the graph.
  void AddSample(float frameMs);
  void Build(DrawList2D& list, const RenderStats& stats) const;

 private:
  static constexpr int kSamples = 90;
  std::array<float, kSamples> samples_{};  // ms, ring buffer
  int next_ = 0;
};

}  // namespace ail
