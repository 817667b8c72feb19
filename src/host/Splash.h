#pragma once
// The splash scene (scene 0): scales a phone's screen to the 1280 x 720
// class the game is drawn for, and loads the menu at once. While the menu loads, the splash
// picture of this start (the pictures take turns, "splash_i") fades out; after 300 frames the
// menu is loaded again from the home page, should the first load not have taken over.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {
namespace ui {
class Image;
struct Sprite;
}  // namespace ui

// The resolution a phone screen of w x h pixels is run at: wider than 16:9 and taller than 720
// becomes 720 high; narrower than 16:9 and wider than 1280 becomes 1280 wide; else unchanged.
glm::ivec2 SplashResolution(int w, int h);

class Splash : public Behaviour {
  AIL_COMPONENT(Splash)

 public:
  Ref<ui::Image> splash;
  std::vector<std::shared_ptr<ui::Sprite>> splashPics;
  Ref<ui::Image> fadeImage;
  int splash_i = 0;
  int splash_count = 0;  // frames shown
  int fadeDir = 0;
  int fadeCount = 60;

  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace ail
