#pragma once
// The test field with one aircraft and its mission camera, stepped by the engine as the game runs
// it: each Frame() is one rendered frame of `dt` seconds (a physics step falls due every 1/30 s).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "aircraft/Airplane.h"
#include "camera/CameraControl.h"
#include "content/ContentLoader.h"
#include "devtools/fly/FlightSession.h"
#include "mission/GameControl.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace ail::test {

struct CameraField {
  // Places aircraft `number` on the runway or in the air; the camera has not started yet, so
  // fields meant for its start (compCamDir) may still be set.
  void Place(int number, bool inAir) {
    const std::filesystem::path assets = std::filesystem::path(AILERON_SOURCE_DIR) / "assets";
    content::InstallLoaders(engine.assets(), assets);
    std::string error;
    ASSERT_TRUE(FlightSession::RegisterField(engine, assets, error)) << error;
    ASSERT_TRUE(session.Start(number, inAir, error)) << error;
    plane = session.plane();
    body = plane->body();
    camera = dynamic_cast<CameraControl*>(session.control()->GameCam.get());
    ASSERT_NE(camera, nullptr) << "the test field's camera is the mission camera";
    session.control()->frame_i = 90;  // past the opening hold
  }
  void Frame(float dt = Time::kStep, const ControlFrame& controls = {}) {
    session.Apply(controls);
    engine.RunFrame(dt);
  }
  void Frames(int n, float dt = Time::kStep) {
    for (int k = 0; k < n; ++k) Frame(dt);
  }
  Transform& view() const { return camera->transform(); }
  float fieldOfView() const { return camera->GetComponent<Camera>()->fieldOfView; }
  glm::vec3 aircraft() const { return plane->transform().position(); }

  Engine engine;
  FlightSession session{engine};
  Airplane* plane = nullptr;
  Rigidbody* body = nullptr;
  CameraControl* camera = nullptr;
};

}  // namespace ail::test
