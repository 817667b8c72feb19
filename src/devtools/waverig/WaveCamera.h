#pragma once
// The wave rig's camera: a chase view behind the boat (0) and a slowly orbiting view around it
// (1, the first shown); the view button (`UICamera`, or V on the keyboard) goes from one to the
// other. On creation it puts the rig's sky in force as the mission scene does.
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Camera;
class Sky;
namespace ui {
class Button;
}

class WaveCamera : public Behaviour {
  AIL_COMPONENT(WaveCamera)

 public:
  Ref<GameObject> target;     // the boat
  Ref<GameObject> rotateCam;  // the orbiting view's pivot
  glm::vec3 ThirdCam{0, 3.5f, -15};
  int UICamMode = 1;  // 1 orbiting, 0 chase
  bool CamSet = false;
  bool shake = false;
  glm::vec3 toV{0, 0, -1}, upV{0, 1, 0};
  glm::vec3 cross_ur{0.0f};
  Ref<Sky> sky;
  Ref<ui::Button> viewButton;

  void UICamera();

  void OnCreate() override;
  void OnSceneStart() override;
  void OnFrame() override;

 private:
  void ThirdPCamera(const GameObject& boat, bool setUp);
  void RotateCamera(const GameObject& boat, bool setUp);
  Camera* camera_ = nullptr;
};

}  // namespace ail
