/*
 * Picks a splash picture and fades its fadeImage while the menu scene is being loaded. OnCreate
 * fits a phone's screen size first and then asks for the menu; OnFrame runs on splash_count alone,
 * which chooses the picture in the first frame, starts the fade at 60 and asks for the menu again
 * at 300.
 */
#include "host/Splash.h"

#include <algorithm>

#include "data/SettingsKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"

namespace ail {

AIL_REGISTER_COMPONENT(Splash, Behaviour) {
  f.Add("splash", &Splash::splash);
  f.Add("splashPics", &Splash::splashPics);
  f.Add("fadeImage", &Splash::fadeImage);
  f.Add("fadeCount", &Splash::fadeCount);
}

namespace {
constexpr float kWide = 1.7778f;  // 16:9
constexpr int kFadeStart = 60, kMenuAgain = 300, kFadeSteps = 60;
constexpr int kMenuScene = 1;
}  // namespace

glm::ivec2 SplashResolution(int w, int h) {
  if (w <= 0 || h <= 0) return {w, h};
  const float ratio = static_cast<float>(w) / static_cast<float>(h);
  // 1920 / 1080 is just under kWide, so an exact 16:9 screen comes here and becomes 1280 x 720. A
  // 2400 x 1080 one takes the next branch to 1600 x 720.
  if (ratio < kWide && w > 1280) return {1280, static_cast<int>(static_cast<int64_t>(h) * 1280 / w)};
  if (ratio > kWide && h > 720) return {static_cast<int>(static_cast<int64_t>(w) * 720 / h), 720};
  return {w, h};
}

void Splash::OnCreate() {
  Device& d = device();
  if (!d.desktop) {
    const glm::ivec2 size = SplashResolution(d.screenWidth, d.screenHeight);
    d.screenWidth = size.x;
    d.screenHeight = size.y;
  }
  engine().LoadScene(kMenuScene);
}

void Splash::OnFrame() {
  if (splash_count == 0) {
    SettingsStore& s = device().settings;
    splash_i = keys::Get(s, keys::kSplashI);
    // The stored index can lie outside the present picture list.
    if (splash_i < 0 || static_cast<size_t>(splash_i) >= splashPics.size()) splash_i = 0;
    if (ui::Image* picture = splash.get(); picture && !splashPics.empty())
      picture->sprite = splashPics[static_cast<size_t>(splash_i)];
    keys::Set(s, keys::kSplashI, splashPics.empty() ? 0 : (splash_i + 1) % static_cast<int>(splashPics.size()));
    fadeDir = 0;
    fadeCount = kFadeSteps;
    if (ui::Image* fade = fadeImage.get()) fade->color.a = 1;
  }
  ++splash_count;
  // Two a frame, from 60, brings fadeCount to 0 at frame 89.
  if (splash_count == kFadeStart) fadeDir = -2;
  if (fadeDir != 0) {
    fadeCount = std::max(0, fadeCount + fadeDir);
    if (ui::Image* fade = fadeImage.get()) fade->color.a = std::clamp(static_cast<float>(fadeCount) / kFadeSteps, 0.0f, 1.0f);
    if (fadeCount == 0) fadeDir = 0;
  }
  if (splash_count == kMenuAgain) {
    keys::Set(device().settings, keys::kMenuID, 0);
    engine().LoadScene(kMenuScene);
  }
}

}  // namespace ail
