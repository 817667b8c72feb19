#pragma once
// The game's window and its OpenGL context (3.3 core; OpenGL ES 3.0 where desktop GL is missing),
// multisampled where the display offers it, with vsync. F11 toggles full screen and F3 is reported for the debug overlay; every event is
// also handed to the caller (the input back end consumes them).
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace ail {

struct WindowOptions {
  std::string title = "Aileron";
  int width = 1280;   // pixels
  int height = 720;   // pixels
  bool fullscreen = false;
  bool vsync = true;
  int samples = 4;  // anti-aliasing samples per pixel asked for; 0 for none
};

// What PollEvents saw besides the events it handed on.
struct WindowEvents {
  bool closeRequested = false;
  bool resized = false;
  bool debugOverlayToggled = false;  // F3 went down
  bool escapePressed = false;        // the desktop's back key
};

class Window {
 public:
  // Null with `error` set when SDL or the GL context cannot start (no display, no GL).
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Reads every pending event, handles F11, resizes and close requests, and hands each event to
  // `handler` (may be empty).
  WindowEvents PollEvents(const std::function<void(const SDL_Event&)>& handler);
  void SwapBuffers();

  bool closeRequested() const { return closeRequested_; }
  void RequestClose() { closeRequested_ = true; }
  // Takes the window off the screen at once (closing: the rest of shutdown may take a while).
  void Hide();
  glm::ivec2 size() const;          // window units
  glm::ivec2 drawableSize() const;  // pixels of the GL surface (differs on high-DPI screens)
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  bool isGles() const { return gles_; }
  // Samples per pixel of the surface the display gave (0: it refused multisampling).
  int samples() const { return samples_; }
  const std::string& rendererName() const { return rendererName_; }
  SDL_Window* handle() const { return window_; }

 private:
  Window() = default;
  // Creates the window and its context with `samples` per pixel; false (nothing left open) when
  // the display or the driver refuses.
  bool OpenSurface(const WindowOptions& options, int samples, std::string& error);
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool closeRequested_ = false;
  bool fullscreen_ = false;
  bool gles_ = false;
  int samples_ = 0;
  std::string rendererName_;
};

}  // namespace ail
