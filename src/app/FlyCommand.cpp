/*
 * Flies one aircraft on a test field, either headless for a set number of steps or in a window
 * under keyboard control. TakeFlyOptions takes its words out of the command line, and RunFly opens
 * the session, finds the aircraft, prepares the script and telemetry, starts the flight and runs
 * one of two loops. The status is 0 for a finished run, 1 for a failure while running, 2 for a
 * mistake in what was asked and 3 when a headless flight ends with the aircraft destroyed.
 */
#include "app/FlyCommand.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

#include "aircraft/Airplane.h"
#include "devtools/fly/ControlScript.h"
#include "devtools/fly/FlightSession.h"
#include "devtools/fly/Telemetry.h"
#include "devtools/fly/TelemetryRecorder.h"
#include "app/Session.h"
#include "content/ContentLoader.h"
#include "mission/GameControl.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Slider.h"

namespace ail::app {

namespace {
constexpr float kThrottleRate = 0.5f;    // slider travel per second with the throttle keys held
constexpr long long kTailSteps = 600;    // a scripted flight runs 20 s past its last line
constexpr double kDefaultSeconds = 60;   // an unscripted headless flight

// Returns `status` so that callers can log and return in one statement. The message is passed as
// an argument, not as the format, so braces in a path or name are printed as they are.
int Fail(int status, const std::string& message) {
  LogError("aileron", "{}", message);
  return status;
}

// A telemetry file that could not be written in full fails the run: a short CSV must not pass
// for a whole flight. Closes the file, so the last bytes reach it before the check.
bool FinishTelemetry(const FlyOptions& fly, std::ofstream& telemetry) {
  if (!fly.telemetry) return true;
  // close flushes what is still buffered and marks the stream as failed if that does not work, so
  // the test after it covers earlier writes and the last one.
  telemetry.close();
  if (telemetry) return true;
  Fail(1, "writing " + *fly.telemetry + " failed (the telemetry is incomplete)");
  return false;
}

// Keyboard and pointer: the stick is the touch stick (mouse) or the simulated tilt (arrows, W A S D);
// R / F (Page Up / Down) move the throttle slider, G the gear, Left Ctrl fires, B releases, C swaps
// tilt and touch stick, V changes the view.
void ReadKeys(GameControl& gc, Airplane& plane, float dt) {
  // The axis is subtracted, so a negative value raises the slider: at -1 and a dt of 0.02 it goes
  // from 0.5 to 0.51, and the full travel takes 2 seconds.
  if (ui::Slider* slider = gc.ui_throttle.get())
    slider->SetValue(std::clamp(slider->value() - Input::GetAxis("Throttle") * kThrottleRate * dt, 0.0f, 1.0f));
  // gearMove and bombdrop are only raised here, once per key press, and not lowered. gunOnTouch is
  // rewritten on every call, so letting go of the key ends it.
  if (Input::GetKeyDown(KeyCode::G)) plane.gearMove = true;
  if (Input::GetKeyDown(KeyCode::B)) plane.bombdrop = true;
  plane.gunOnTouch = Input::GetKey(KeyCode::LeftControl);
  if (Input::GetKeyDown(KeyCode::C)) gc.controlMode = 1 - gc.controlMode;
  if (Input::GetKeyDown(KeyCode::V)) gc.UICamera();
}
}  // namespace

// An empty result means two things: a mistake if `error` is set, or no --fly at all if it is not.
// `error` is not cleared here, so the caller must pass it in empty. `args` changes only on
// success, when the words used here are removed.
std::optional<FlyOptions> TakeFlyOptions(std::vector<std::string>& args, std::string& error) {
  FlyOptions fly;
  bool flying = false;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--air") {
      fly.air = true;
    } else if (a == "--deck") {
      fly.deck = true;
    } else if (a == "--fly" || a == "--controls" || a == "--telemetry") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + (a == "--fly" ? " needs an aircraft number or name" : " needs a path");
        return std::nullopt;
      }
      const std::string& v = args[++i];
      if (a == "--fly") fly.plane = v, flying = true;
      else (a == "--controls" ? fly.controls : fly.telemetry) = v;
    } else {
      rest.push_back(a);
    }
  }
  if (!flying) {
    // Without --fly, --telemetry is the mission's (TakeMissionOption).
    if (fly.air || fly.deck || fly.controls) error = "--air, --deck and --controls go with --fly";
    return std::nullopt;
  }
  if (fly.air && fly.deck) {
    error = "--air and --deck are two different starts: give one";
    return std::nullopt;
  }
  args = std::move(rest);
  return fly;
}

const char* FlyUsageText() {
  return "  --fly PLANE             fly aircraft PLANE (0..13 or its name) on the test field\n"
         "  --air                   with --fly: start in the air\n"
         "  --deck                  with --fly: start parked on the carrier's deck, under way\n"
         "  --controls FILE         with --fly --headless: the controls, one line per change\n"
         "  --telemetry FILE        with --fly: write one CSV line per physics step\n";
}

int RunFly(const Options& options, const FlyOptions& fly) {
  std::string error;
  const bool windowed = !options.headless;
  if (windowed && fly.controls) return Fail(2, "--controls needs --headless");
  auto session = Session::Open(options, windowed, error);
  if (!session) return Fail(1, error);
  Engine& engine = session->engine();
  // The lookup needs the engine, so a wrong aircraft name is noticed only after the session has
  // opened.
  const int number = FlightSession::FindPlane(engine, fly.plane);
  if (number < 0) return Fail(2, "no aircraft \"" + fly.plane + "\" (give 0 to 13 or a name such as Sparrow)");

  // Loaded before the telemetry file is opened, because opening empties that file; a faulty script
  // leaves earlier telemetry as it was.
  std::optional<ControlScript> script;
  if (fly.controls) {
    script = ControlScript::Load(*fly.controls, error);
    if (!script) return Fail(2, error);
  }
  std::ofstream telemetry;
  if (fly.telemetry) {
    telemetry.open(*fly.telemetry, std::ios::trunc);
    if (!telemetry) return Fail(1, "cannot write " + *fly.telemetry);
    telemetry << Telemetry::Header() << '\n';
  }

  FlightSession flight(engine);
  // The steps run in this order and stop at the first failure, so ParkOnDeck is reached only after
  // a successful Start.
  if (!FlightSession::RegisterField(engine, content::FindAssetsRoot(options.assets), error) ||
      !flight.Start(number, fly.air, error) || (fly.deck && !flight.ParkOnDeck(error)))
    return Fail(1, error);
  Airplane* plane = flight.plane();
  GameControl* gc = flight.control();
  if (fly.telemetry) {
    auto* recorder = engine.CreateObject("Telemetry")->AddComponent<TelemetryRecorder>();
    recorder->plane = plane;
    // The recorder writes through this pointer, so the stream must stay open until the last step;
    // FinishTelemetry closes it after the loops.
    recorder->out = &telemetry;
  }

  if (!windowed) {
    // Later lines override earlier ones: the default, then the script, then `steps`, then
    // `seconds`. A script whose last line is at step 900 runs for 1500 steps unless an option says
    // otherwise.
    long long steps = std::llround(kDefaultSeconds * Time::kStepsPerSecond);
    if (script && !script->lines().empty()) steps = script->lines().back().step + kTailSteps;
    if (options.steps) steps = *options.steps;
    if (options.seconds) steps = std::llround(*options.seconds * Time::kStepsPerSecond);
    float top = 0;
    for (long long step = 0; step < steps; ++step) {
      // Applied before the frame runs, so a script line for step 0 already counts in the first
      // one.
      if (script) flight.Apply(script->At(step));
      session->RunHeadlessFrame();
      top = std::max(top, plane->transform().position().y);
    }
    // Comes before the summary and the status 3, so incomplete telemetry gives 1 even when the
    // aircraft was destroyed.
    if (!FinishTelemetry(fly, telemetry)) return 1;
    std::printf("aileron: flew %s for %lld steps: highest %.0f m, now %d knots at %d feet, gear %d, %s\n",
                plane->gameObject().name.c_str(), steps, top, plane->knots, plane->feet, plane->gearState,
                plane->isDead ? "destroyed" : plane->grounded ? "on the ground" : "flying");
    return plane->isDead ? 3 : 0;
  }

  gc->controlMode = device().settings.GetInt("ControlMode", 0);
  const int frames = options.frames.value_or(60);
  for (int frame = 0;; ++frame) {
    // Asked for before the last frame is run, so that this frame is the one captured: with the
    // default of 60, frame 59. Without a screenshot the frame count is not used, and the loop goes
    // on until RunWindowFrame returns false.
    if (options.screenshot && frame == frames - 1) session->renderer().RequestScreenshot(*options.screenshot);
    if (!session->RunWindowFrame()) return FinishTelemetry(fly, telemetry) ? 0 : 1;
    // Read after the frame, so a key press takes effect from the next one.
    ReadKeys(*gc, *plane, engine.time().unscaledDeltaTime);
    if (options.screenshot && frame >= frames - 1) {
      const std::string& problem = session->renderer().screenshotError();
      if (!problem.empty()) return Fail(1, "screenshot: " + problem);
      return FinishTelemetry(fly, telemetry) ? 0 : 1;
    }
  }
}

}  // namespace ail::app
