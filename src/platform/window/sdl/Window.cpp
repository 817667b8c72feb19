#include "platform/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/window/sdl/LeakCheck.h"

namespace ail {

namespace {
// Mesa's software rasteriser starts a thread for every processor of the machine, even those this
// process may not run on, and overlaps its shading with this thread's sending of the next draws.
// Unless told otherwise it gets three quarters of the processors this process may use where there
// are four or more: the rest are left to this thread and the display server, and every flush wakes
// each of the rasteriser's threads (dearly, in a virtual machine). On 15 processors 11 threads ran
// a few per cent faster than 14, 7 a fifth slower. Read when the driver loads: before the first
// window.
void SizeSoftwareRasteriser() {
  cpu_set_t allowed;
  if (std::getenv("LP_NUM_THREADS") || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  const int cpus = CPU_COUNT(&allowed);
  setenv("LP_NUM_THREADS", std::to_string(cpus >= 4 ? cpus * 3 / 4 : std::max(cpus, 1)).c_str(), 0);
}

// Asks for a context of one kind; false when the driver refuses.
bool CreateContext(SDL_Window* window, bool gles, void*& context) {
  // SDL reads these attributes when the context is created, so they must be set before that call,
  // and all of them again for the second kind.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  context = SDL_GL_CreateContext(window);
  return context != nullptr;
}
}  // namespace

bool Window::OpenSurface(const WindowOptions& options, int samples, std::string& error) {
  // The sample count is part of the pixel format, which is settled with the window; that is why a
  // retry with other samples needs a new window.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
  uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  if (CreateContext(window_, false, context_)) return true;
  // The ES attempt reuses the window whose core context was refused.
  if (CreateContext(window_, true, context_)) {
    gles_ = true;
    return true;
  }
  error = std::string("no OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError();
  // Clearing the pointer as well lets Open call this again and keeps the destructor from
  // destroying the window twice.
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  return false;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  SizeSoftwareRasteriser();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  std::unique_ptr<Window> w(new Window());
  // A multisampled surface where the display offers one; edges stair-step without it, but the
  // game still runs.
  if (!w->OpenSurface(options, options.samples, error)) {
    if (options.samples <= 0) return nullptr;  // the destructor lets SDL go
    LogWarning("window", "no {}x multisampled surface ({}); drawing without anti-aliasing", options.samples, error);
    error.clear();
    if (!w->OpenSurface(options, 0, error)) return nullptr;
  }
  KeepGlDriverForLeakCheck();
  w->fullscreen_ = options.fullscreen;
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // What the surface really has, which may differ from what was asked.
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  w->samples_ = samples;
  // Adaptive vsync where offered, else plain vsync; software renderers may offer neither.
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  if (const auto* name = glGetString(GL_RENDERER)) w->rendererName_ = reinterpret_cast<const char*>(name);
  return w;
}

Window::~Window() {
  // The context goes before its window. After a failed Open both pointers are null and only the
  // subsystem is released.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // The last SDL user also lets SDL release its process-wide state (its D-Bus connection).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

WindowEvents Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
  WindowEvents seen;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      // The close request lives in the member, not in seen, so it stays set over later polls.
      case SDL_QUIT: closeRequested_ = true; break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) seen.resized = true;
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        break;
      case SDL_KEYDOWN:
        // A held F11 would otherwise flip full screen on every repeat. The break leaves only the
        // switch, so the handler still gets the repeated key.
        if (event.key.repeat) break;
        if (event.key.keysym.scancode == SDL_SCANCODE_F11) SetFullscreen(!fullscreen_);
        if (event.key.keysym.scancode == SDL_SCANCODE_F3) seen.debugOverlayToggled = true;
        if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) seen.escapePressed = true;
        break;
      default: break;
    }
    if (handler) handler(event);
  }
  // Copied after the loop, so a close asked for through RequestClose is reported too, even when no
  // event arrived.
  seen.closeRequested = closeRequested_;
  return seen;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void Window::Hide() { SDL_HideWindow(window_); }

glm::ivec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

void Window::SetFullscreen(bool on) {
  // The flag follows only a successful switch, so after a refusal the next F11 asks for the same
  // mode again.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

}  // namespace ail
