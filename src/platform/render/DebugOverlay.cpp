/*
 * Keeps the last 90 frame times in a ring and, when visible, lays out a panel with three text
 * lines and a bar graph. Samples can be added while the overlay is hidden, so the graph is already
 * filled when it is shown. Drawing order matters: the panel goes first and the limit line last,
 * over the bars.
 */
#include "platform/render/DebugOverlay.h"

#include <algorithm>
#include <cstdio>

#include "platform/render/BitmapFont.h"

namespace ail {

void DebugOverlay::AddSample(float frameMs) {
  samples_[static_cast<size_t>(next_)] = frameMs;
  next_ = (next_ + 1) % kSamples;
}

void DebugOverlay::Build(DrawList2D& list, const RenderStats& stats) const {
  if (!visible) return;
  constexpr float kScale = 2.0f, kLine = 9 * kScale, kMargin = 8.0f;
  constexpr float kGraphHeight = 80.0f, kBar = 3.0f;
  constexpr uint32_t kPanel = 0xB0000000u, kText = 0xFFFFFFFFu, kBarColor = 0xFF40D0FFu, kLimit = 0xFF4040FFu;
  char lines[3][48];
  std::snprintf(lines[0], sizeof lines[0], "FRAME %.1f MS", stats.frameMs);
  std::snprintf(lines[1], sizeof lines[1], "DRAWS %d", stats.drawCalls);
  std::snprintf(lines[2], sizeof lines[2], "TRIS %lld", stats.triangles);
  const float width = kSamples * kBar + 2 * kMargin;
  // 286 by 158 pixels: 90 bars of 3 plus margins, and three 18-pixel lines plus the graph and
  // margins.
  BitmapFont::Rect(list, {0, 0}, {width, 3 * kLine + kGraphHeight + 3 * kMargin}, kPanel);
  for (int i = 0; i < 3; ++i) BitmapFont::Draw(list, {kMargin, kMargin + i * kLine}, lines[i], kScale, kText);
  // Bars oldest to newest, 2 px per millisecond, clipped at the graph's top.
  const float base = 3 * kLine + kGraphHeight + 2 * kMargin;
  for (int i = 0; i < kSamples; ++i) {
    // next_ is the slot to be overwritten next, so it holds the oldest sample.
    const float ms = samples_[static_cast<size_t>((next_ + i) % kSamples)];
    const float h = std::min(ms * 2.0f, kGraphHeight);
    // Slots not yet filled are 0 and draw nothing; bars reach the top at 40 ms. The missing pixel
    // of width is the gap between bars.
    if (h > 0) BitmapFont::Rect(list, {kMargin + i * kBar, base - h}, {kBar - 1.0f, h}, kBarColor);
  }
  // 33 ms at 2 pixels each is 66 above the base.
  BitmapFont::Rect(list, {kMargin, base - 66.0f}, {kSamples * kBar, 1.0f}, kLimit);
}

}  // namespace ail
