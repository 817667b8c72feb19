// A tracer is drawn along the way its shot flies, turned about that line to face the camera; it
// stops where its shot appeared, is cut short near the camera and keeps a sane width on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Tracer.h"
#include "platform/render/null/NullBackend.h"

namespace ail {
namespace {

class TracerDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    auto b = std::make_unique<NullBackend>();
    backend = b.get();
    backend->RecordDraws(true);
    renderer = engine.AddSystem(std::make_unique<RenderSystem>(std::move(b)));
    camera = engine.CreateObject("Camera")->AddComponent<Camera>();  // at the origin, looking along +z
    camera->farClipPlane = 12000;
  }
  // A shot that appeared at `from` and has flown to `to`, carrying a tracer.
  Tracer* Shot(glm::vec3 from, glm::vec3 to) {
    GameObject* o = engine.CreateObject("Shot");
    o->SetActive(false);
    o->transform().SetPositionAndRotation(from, glm::quatLookAtLH(glm::normalize(to - from), {0, 1, 0}));
    Tracer* t = o->AddComponent<Tracer>();
    o->SetActive(true);
    o->transform().SetPosition(to);
    return t;
  }
  // The quad drawn last frame: tail left, tail right, head right, head left.
  std::vector<DynamicVertex> Quad() {
    renderer->Render(1.0f / 30.0f, 1.0f / 30.0f, 0.0f);
    if (backend->dynamicCallCount() != 1) return {};
    return backend->dynamicCalls()[0].vertices;
  }
  float Depth(const glm::vec3& p) const { return p.z; }
  float PixelsWide(const DynamicVertex& a, const DynamicVertex& b) const {
    const float metresPerPixel = 2.0f * std::tan(glm::radians(camera->fieldOfView) * 0.5f) / camera->pixelHeight;
    return glm::length(a.position - b.position) / (metresPerPixel * Depth(0.5f * (a.position + b.position)));
  }

  Engine engine;
  RenderSystem* renderer = nullptr;
  NullBackend* backend = nullptr;
  Camera* camera = nullptr;
};

TEST_F(TracerDrawing, LiesAlongItsFlightFacingTheCamera) {
  struct Case {
    const char* what;
    glm::vec3 from, to;
    float length;  // of the streak drawn
  };
  const Case cases[] = {
      {"crossing the view", {-60, 0, 100}, {40, 0, 100}, 30},
      {"climbing to the right", {-30, -30, 150}, {30, 30, 150}, 30},
      {"going away to the left", {0, -5, 100}, {-100, 5, 400}, 30},
      {"just fired: no further back than the muzzle", {0, -5, 100}, {10, -5, 100}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tracer* t = Shot(c.from, c.to);
    const std::vector<DynamicVertex> q = Quad();
    ASSERT_EQ(q.size(), 4u);
    const glm::vec3 tail = 0.5f * (q[0].position + q[1].position), head = 0.5f * (q[2].position + q[3].position);
    const glm::vec3 flight = glm::normalize(c.to - c.from);
    EXPECT_NEAR(glm::length(head - c.to), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(head - tail), c.length, 1e-2f);
    EXPECT_GT(glm::dot(glm::normalize(head - tail), flight), 0.9999f) << "the long axis is the flight path";
    // Across the flight and across the line of sight: the camera sees its full width.
    const glm::vec3 across = glm::normalize(q[3].position - q[2].position);
    EXPECT_NEAR(glm::dot(across, flight), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(across, glm::normalize(c.to)), 0.0f, 1e-4f);
    t->gameObject().SetActive(false);
  }
}

TEST_F(TracerDrawing, PassingTheCameraItIsCutShortAndNoWiderThanItsPixelLimit) {
  // Fired from beside the camera, 30 m of streak would reach back past it.
  const Tracer* t = Shot({1.0f, -0.6f, -40.0f}, {1.0f, -0.6f, 12.0f});
  const std::vector<DynamicVertex> q = Quad();
  ASSERT_EQ(q.size(), 4u);
  for (const DynamicVertex& v : q) EXPECT_GE(Depth(v.position), t->nearLimit - 1e-3f);
  EXPECT_LE(PixelsWide(q[0], q[1]), t->maxPixels + 1e-2f) << "the near end";
  EXPECT_LE(PixelsWide(q[2], q[3]), t->maxPixels + 1e-2f);
  // Wholly nearer than the limit: nothing at all.
  Shot({1.0f, -0.6f, -40.0f}, {1.0f, -0.6f, 2.0f});
  t->gameObject().SetActive(false);
  renderer->Render(1.0f / 30.0f, 1.0f / 30.0f, 0.0f);
  EXPECT_EQ(backend->dynamicCallCount(), 0u);
}

TEST_F(TracerDrawing, FarAwayItStaysVisiblyWideAndDimsInstead) {
  const Tracer* t = Shot({-100, 0, 3000}, {100, 0, 3000});
  const std::vector<DynamicVertex> q = Quad();
  ASSERT_EQ(q.size(), 4u);
  EXPECT_GE(PixelsWide(q[2], q[3]), t->minPixels - 1e-2f);
  // Widened by the pixel floor, dimmed by as much: the light it adds on screen stays the same.
  const float widened = glm::length(q[2].position - q[3].position) / t->width;
  EXPECT_GT(widened, 1.0f);
  EXPECT_NEAR(q[2].color.a * widened, t->color.a, 1e-3f);
}

}  // namespace
}  // namespace ail
