#include "app/Session.h"

#include <chrono>
#include <cstdio>

#include "app/AllComponents.h"
#include "app/Startup.h"
#include "host/HostApp.h"
#include "host/HostSystem.h"
#include "host/LocalGamesService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/sdl/SdlInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/null/NullBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Window.h"

namespace ail::app {

Session::~Session() = default;

std::unique_ptr<Session> Session::Open(const Options& options, bool windowed, std::string& error) {
  RegisterAllComponents();
  std::unique_ptr<Session> s(new Session());
  if (!SetUpDevice(options, error)) return nullptr;
  std::unique_ptr<HostApp> hostApp = CreateHost(options.host.value_or("none"), device().dataDir, error);
  if (!hostApp) return nullptr;
  InstallHost(std::move(hostApp));
  InstallGamesService(std::make_unique<LocalGamesService>(device().dataDir));

  std::unique_ptr<RenderBackend> backend;
  if (windowed) {
    WindowOptions shape;
    // Multisampling off unless asked: on a software renderer 4 samples cost more than half the frame rate.
    shape.samples = options.msaa.value_or(0);
    if (options.window) {
      shape.width = options.window->x;
      shape.height = options.window->y;
    }
    s->window_ = Window::Open(shape, error);
    if (!s->window_) return nullptr;
    Window* window = s->window_.get();
    auto gl = GlBackend::Create([window] { return window->drawableSize(); }, window->isGles(), error);
    if (!gl) return nullptr;
    backend = std::move(gl);
    s->input_ = std::make_unique<SdlInput>();
    s->input_->Open();
    const glm::ivec2 size = window->drawableSize();
    s->input_->SetWindowSize(size.x, size.y);
    s->lastFrame_ = std::chrono::steady_clock::now();
  } else {
    backend = std::make_unique<NullBackend>();
  }

  Engine& e = s->engine_;
  s->physics_ = e.AddSystem(std::make_unique<PhysicsWorld>());
  s->audio_ = e.AddSystem(AudioSystem::Create(!windowed));
  s->ui_ = e.AddSystem(std::make_unique<ui::UiSystem>());
  if (!s->ui_->fontError().empty()) LogWarning("aileron", "{}", s->ui_->fontError());
  s->renderer_ = e.AddSystem(std::make_unique<RenderSystem>(std::move(backend)));
  if (Window* window = s->window_.get()) s->renderer_->SetPresenter([window] { window->SwapBuffers(); });
  e.AddSystem(std::make_unique<HostSystem>());
  Session* session = s.get();
  s->renderer_->AddOverlay([session](DrawList2D& list, glm::ivec2) {
    session->ui_->AddDebugLabels(session->engine_.debugGui());
    const DrawList2D& src = session->ui_->drawList();
    const auto base = static_cast<uint32_t>(list.vertices.size());
    const auto firstIndex = static_cast<uint32_t>(list.indices.size());
    list.vertices.insert(list.vertices.end(), src.vertices.begin(), src.vertices.end());
    for (uint32_t i : src.indices) list.indices.push_back(base + i);
    for (DrawBatch2D b : src.batches) {
      b.firstIndex += firstIndex;
      list.batches.push_back(b);
    }
  });
  if (!SetUpEngine(e, options, error)) return nullptr;
  return s;
}

bool Session::RunWindowFrame(InputScript* script, bool fixedStep) {
  const auto now = std::chrono::steady_clock::now();
  const float dt = fixedStep ? Time::kStep : std::chrono::duration<float>(now - lastFrame_).count();
  lastFrame_ = now;

  input_->BeginFrame();
  const WindowEvents events = window_->PollEvents([this](const SDL_Event& e) { input_->HandleEvent(e); });
  const glm::ivec2 size = window_->drawableSize();
  if (events.resized) input_->SetWindowSize(size.x, size.y);
  if (events.debugOverlayToggled) renderer_->debugOverlay().Toggle();
  if (script) script->PlayUntil(Input::state(), engine_.time().realtimeSinceStartup + dt);
  if (hands) hands(Input::state());
  input_->EndFrame(dt);

  // A closed window goes off the screen at once; shutting the rest down (the audio device above
  // all) may take a moment that the player should not watch.
  if (window_->closeRequested()) {
    window_->Hide();
    return false;
  }
  ui_->SetFrameInput(Input::touches(), glm::vec2(size));
  engine_.RunFrame(dt);
  if (device().quitRequested()) {
    window_->Hide();
    return false;
  }
  return true;
}

void Session::RunHeadlessFrame(InputScript* script) {
  Input::state().BeginFrame();
  if (script) script->PlayUntil(Input::state(), engine_.time().realtimeSinceStartup + Time::kStep);
  if (hands) hands(Input::state());
  Input::state().EndFrame(Time::kStep);
  // There is no window to measure, so the interface gets a fixed size, and touch positions mean
  // the same in every headless run.
  ui_->SetFrameInput(Input::touches(), glm::vec2(1280.0f, 720.0f));
  engine_.RunFrame(Time::kStep);
}

int RunWindowed(Session& session, const Options& options, InputScript* script) {
  const int frames = options.frames.value_or(60);
  // A screenshot run steps one physics step a frame, so frame N shows the same moment of the game
  // (and of an input script) however fast the machine draws.
  const bool fixedStep = options.screenshot.has_value();
  for (int frame = 0;; ++frame) {
    // Requested before the frame that is to be captured: with 60 frames that is frame 59, counting
    // from 0, and the result is checked once that frame has run.
    if (options.screenshot && frame == frames - 1) session.renderer().RequestScreenshot(*options.screenshot);
    // Closing the window early ends a screenshot run with status 0 as well.
    if (!session.RunWindowFrame(script, fixedStep)) return 0;
    if (options.screenshot && frame >= frames - 1) {
      const std::string& problem = session.renderer().screenshotError();
      if (!problem.empty()) {
        LogError("aileron", "screenshot: {}", problem);
        return 1;
      }
      std::printf("aileron: wrote %s after %d frames\n", options.screenshot->c_str(), frames);
      return 0;
    }
  }
}

}  // namespace ail::app
