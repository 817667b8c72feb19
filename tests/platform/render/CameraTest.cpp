// Projection in the left-handed world: what lands where on the viewport, and what is behind.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Engine.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"

namespace ail {
namespace {

class CameraProjection : public ::testing::Test {
 protected:
  Engine engine;
  Camera* camera = nullptr;
  void SetUp() override {
    GameObject* o = engine.CreateObject("Camera");
    o->transform().SetPosition({10, 20, 30});
    camera = o->AddComponent<Camera>();
    camera->fieldOfView = 60;
    camera->pixelWidth = 1280;
    camera->pixelHeight = 720;
  }
};

struct Case {
  const char* what;
  glm::vec3 offset;  // from the camera, world axes (the camera looks along +z)
  glm::vec3 expected;  // viewport x, y and depth; NAN where only the side matters
};

TEST_F(CameraProjection, LandsPointsWhereTheLeftHandedWorldPutsThem) {
  const float t = std::tan(glm::radians(30.0f));
  const Case cases[] = {
      {"straight ahead", {0, 0, 50}, {0.5f, 0.5f, 50}},
      {"right edge at the horizontal half-angle", {50 * t * 16 / 9, 0, 50}, {1.0f, 0.5f, 50}},
      {"top edge at the vertical half-angle", {0, 50 * t, 50}, {0.5f, 1.0f, 50}},
      {"left and below", {-10, -10, 50}, {NAN, NAN, 50}},
      {"straight behind", {0, 0, -50}, {0.5f, 0.5f, -50}},
  };
  const glm::vec3 origin = camera->transform().position();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::vec3 v = camera->WorldToViewportPoint(origin + c.offset);
    if (!std::isnan(c.expected.x)) {
      EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
    }
    if (!std::isnan(c.expected.y)) {
      EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
    }
    EXPECT_NEAR(v.z, c.expected.z, 1e-3f);
  }
  const glm::vec3 leftBelow = camera->WorldToViewportPoint(origin + glm::vec3(-10, -10, 50));
  EXPECT_LT(leftBelow.x, 0.5f);
  EXPECT_LT(leftBelow.y, 0.5f);
  const glm::vec3 screen = camera->WorldToScreenPoint(origin + glm::vec3(0, 0, 5));
  EXPECT_NEAR(screen.x, 640.0f, 1e-2f);
  EXPECT_NEAR(screen.y, 360.0f, 1e-2f);
}

TEST_F(CameraProjection, FollowsTheCamerasTurn) {
  // Yaw +90° turns the view from +z to +x (clockwise seen from above).
  camera->transform().SetRotation(Euler({0, 90, 0}));
  const glm::vec3 origin = camera->transform().position();
  const glm::vec3 ahead = camera->WorldToViewportPoint(origin + glm::vec3(100, 0, 0));
  EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
  EXPECT_NEAR(ahead.z, 100.0f, 1e-3f);
  EXPECT_LT(camera->WorldToViewportPoint(origin + glm::vec3(30, 0, 100)).x, 0.5f);  // old forward is now left
  EXPECT_LT(camera->WorldToViewportPoint(origin + glm::vec3(-100, 0, 0)).z, 0.0f);
  // Pitch down 30°: a point below the old horizon comes to the centre.
  camera->transform().SetRotation(Euler({30, 0, 0}));
  const glm::vec3 below = origin + glm::vec3(0, -std::sin(glm::radians(30.0f)), std::cos(glm::radians(30.0f))) * 80.0f;
  const glm::vec3 v = camera->WorldToViewportPoint(below);
  EXPECT_NEAR(v.x, 0.5f, 1e-4f);
  EXPECT_NEAR(v.y, 0.5f, 1e-4f);
  EXPECT_NEAR(v.z, 80.0f, 1e-3f);
}

TEST_F(CameraProjection, RaysAndWorldPointsInvertTheProjection) {
  camera->transform().SetRotation(Euler({-10, 25, 5}));
  for (glm::vec3 vp : {glm::vec3(0.5f, 0.5f, 10), glm::vec3(0.1f, 0.9f, 200), glm::vec3(0.8f, 0.3f, 3000)}) {
    const glm::vec3 world = camera->ViewportToWorldPoint(vp);
    const glm::vec3 back = camera->WorldToViewportPoint(world);
    EXPECT_NEAR(back.x, vp.x, 1e-3f);
    EXPECT_NEAR(back.y, vp.y, 1e-3f);
    EXPECT_NEAR(back.z, vp.z, vp.z * 1e-4f);
    const Ray ray = camera->ViewportPointToRay(vp);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    const glm::vec3 toWorld = glm::normalize(world - ray.origin);
    EXPECT_GT(glm::dot(toWorld, ray.direction), 0.99999f);
  }
  const Ray centre = camera->ViewportPointToRay({0.5f, 0.5f, 0});
  EXPECT_GT(glm::dot(centre.direction, camera->transform().forward()), 0.99999f);
}

TEST_F(CameraProjection, LayerCullDistancesDefaultToTheFarPlane) {
  camera->farClipPlane = 20000;
  camera->layerCullDistances[13] = 8000;
  camera->layerCullDistances[4] = 30000;  // beyond the far plane: the far plane wins
  EXPECT_EQ(camera->CullDistance(0), 20000);
  EXPECT_EQ(camera->CullDistance(13), 8000);
  EXPECT_EQ(camera->CullDistance(4), 20000);
  EXPECT_EQ(camera->CullDistance(99), 20000);
}

// A 0.3 m near plane with a 12 km far one leaves a 24-bit depth buffer metres apart at the far
// end of a runway; the projection keeps the near plane within 1/20000 of the far one.
TEST_F(CameraProjection, TheNearPlaneKeepsWithinTheDepthRatioOfTheFarPlane) {
  struct RatioCase {
    float nearPlane, farPlane, used;
  };
  const RatioCase cases[] = {{0.3f, 1000.0f, 0.3f}, {0.3f, 12000.0f, 0.6f}, {2.0f, 12000.0f, 2.0f}};
  for (const RatioCase& c : cases) {
    camera->nearClipPlane = c.nearPlane;
    camera->farClipPlane = c.farPlane;
    EXPECT_FLOAT_EQ(camera->depthNearPlane(), c.used) << c.nearPlane << " to " << c.farPlane;
    // The point on the view axis at the plane used lands at the near end of the depth range.
    const glm::vec4 clip = camera->projectionMatrix() * glm::vec4(0, 0, c.used, 1);
    EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace ail
