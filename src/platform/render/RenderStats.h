#pragma once
// What the last frame cost: shown by the debug overlay, reported by the viewer.
namespace ail {

struct RenderStats {
  int drawCalls = 0;       // meshes, dynamic batches, sky and 2D lists handed to the back end
  long long triangles = 0;
  int cameras = 0;
  int culled = 0;          // renderers skipped by distance, layer or frustum
  float frameMs = 0.0f;    // wall time of the frame, smoothed over about 20 frames
};

}  // namespace ail
