// The mission scene as it ships (assets/scenes/Mission.json), in a headless session stepped as the
// game runs it: its labels come from the static text table, and its pause canvas works under a
// finger.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/MissionCommand.h"
#include "aircraft/replay/PlaneControl.h"
#include "app/Session.h"
#include "data/GameData.h"
#include "data/SettingsKeys.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/TempDir.h"
#include "platform/input/InputScript.h"
#include "mission/MissionCamera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "text/GameText.h"

namespace ail::app {
namespace {

class ShippedMissionScene : public ::testing::Test {
 protected:
  // The session opens on an empty temporary folder before the save is loaded, and the mission
  // choice is written last, ready for the scene that Start loads. A failed assertion here makes
  // gtest skip the test body.
  void SetUp() override {
    GameData::gameSave.reset();
    Options o;
    o.headless = true;
    o.dataDir = dir_.path().string();
    std::string error;
    session_ = Session::Open(o, false, error);
    ASSERT_TRUE(session_) << error;
    GameData::InitAndLoad();
    WriteMissionChoice({.mode = 0, .index = 1});
  }
  // Loads the mission scene (as a replay of an empty recording with `replay`) and begins play.
  void Start(bool replay = false) {
    // The recording and the replay key must both be in place before LoadScene, since the scene
    // takes its replay state from them; isReplay below confirms it did. An empty recording is
    // enough, as no flight has to be re-flown.
    if (replay) {
      ASSERT_TRUE(WriteFileAtomic(dir_.path() / replay_file::kName, replay_file::Encode({})));
      keys::Set(device().settings, keys::kReplay, 1);
    }
    ASSERT_TRUE(engine().LoadScene(2));
    // The scene gets three frames to begin play before its GameControl is looked up and its state
    // read.
    Frames(3);
    gc = engine().FindObjectOfType<GameControl>();
    ASSERT_NE(gc, nullptr);
    ASSERT_EQ(gc->isReplay, replay ? 1 : 0);
  }
  // The session goes first, while the save it may still use exists. After this gc dangles, as the
  // engine that owned it is gone.
  void TearDown() override {
    session_.reset();
    GameData::gameSave.reset();
  }

  Engine& engine() { return session_->engine(); }
  void Frames(int n, InputScript* script = nullptr) {
    for (int k = 0; k < n; ++k) session_->RunHeadlessFrame(script);
  }
  // Plays `lines` (times relative to now) over the next `frames` frames.
  void Play(const std::string& lines, int frames) {
    // Script times count from engine start, so each line is shifted by the present time: with now
    // at 0.1, "0.01 key Escape down" becomes "0.1100 key Escape down".
    const double now = engine().time().realtimeSinceStartup;
    std::string text;
    double t = 0;
    std::string rest = lines;
    // The body sets at before the step expression reads it. A last line without a newline gives
    // npos, which empties rest and ends the loop. Every line needs a time, a space and an event:
    // stod throws on a blank one.
    for (size_t at; !rest.empty(); rest = at == std::string::npos ? "" : rest.substr(at + 1)) {
      at = rest.find('\n');
      const std::string line = rest.substr(0, at);
      const size_t space = line.find(' ');
      t = now + std::stod(line.substr(0, space));
      // substr(space) keeps the leading space, so the format string needs none between time and
      // event.
      text += fmt::format("{:.4f}{}\n", t, line.substr(space));
    }
    // The script lives for this call only: an event later than the last of the frames is never
    // played, so frames must reach past the last time in lines.
    InputScript script;
    std::string error;
    // A fatal assertion in a helper leaves only the helper; the test itself goes on after it.
    ASSERT_TRUE(InputScript::Parse(text, script, error)) << error;
    Frames(frames, &script);
  }
  // A finger lifted on the middle of `widget`, as a player taps it.
  void Tap(const GameObject& widget) {
    const auto* rt = widget.GetComponent<ui::RectTransform>();
    ASSERT_NE(rt, nullptr) << widget.name;
    // Corners 0 and 2 are taken as opposite ones, so their average is the middle: (100, 40) and
    // (300, 80) give (200, 60).
    const auto c = rt->ScreenCorners();
    const glm::vec2 mid = (c[0] + c[2]) * 0.5f;
    Play(fmt::format("0.01 touch 0 down {} {}\n0.05 touch 0 up", mid.x, mid.y), 4);
  }
  // The scene object at `path` below the root object `root`.
  GameObject& Find(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    EXPECT_NE(t, nullptr) << root.name << "/" << path;
    return t->gameObject();
  }

  // Declared before session_, so the folder is destroyed after the session that writes to it, even
  // without TearDown.
  test::TempDir dir_;
  std::unique_ptr<Session> session_;
  // Borrowed from the engine and set by Start; it must not be used once the mission scene has been
  // left.
  GameControl* gc = nullptr;
};

TEST_F(ShippedMissionScene, EveryLabelOfTheScreensShowsItsLineOfTheStaticTable) {
  Start();
  const GameText* text = engine().FindObjectOfType<GameText>();
  ASSERT_NE(text, nullptr);
  ASSERT_FALSE(text->uiTexts.empty());
  // uiTexts and tarrStatic run in parallel, label k showing line k, so this must hold before the
  // loop indexes the table. Spare lines at its end are allowed.
  ASSERT_GE(text->tarrStatic.size(), text->uiTexts.size()) << "the table is shorter than the widget list";
  for (size_t k = 0; k < text->uiTexts.size(); ++k) {
    const ui::Text* label = text->uiTexts[k].get();
    ASSERT_NE(label, nullptr) << "label " << k << " names no text widget";
    EXPECT_FALSE(label->text.empty()) << label->gameObject().name << " (line " << k << ")";
    EXPECT_EQ(label->text, text->tarrStatic[k]);
  }
  // The loop only compares labels with the table and would pass in any language; this pins one
  // real word.
  EXPECT_EQ(Find(*gc->canvasResult, "Panel/Finish/Label").GetComponent<ui::Text>()->text, "Finish") << "the device reads English";
}

TEST_F(ShippedMissionScene, TheBackKeyPausesAndThePauseCanvasButtonsResumeAndQuit) {
  Start();
  ASSERT_EQ(gc->gameState, game_state::kPlaying);
  Play("0.01 key Escape down\n0.05 key Escape up", 3);
  ASSERT_EQ(gc->gameState, game_state::kPaused);
  GameObject& pause = *gc->canvasPause;
  EXPECT_TRUE(pause.activeInHierarchy());
  EXPECT_TRUE(gc->panelCalib->activeInHierarchy()) << "tilt control offers the calibration";

  Tap(Find(pause, "Panel/Resume"));
  EXPECT_EQ(gc->gameState, game_state::kPlaying);
  EXPECT_FALSE(pause.activeSelf());

  // Pausing again also shows that resuming left the back key working.
  Play("0.01 key Escape down\n0.05 key Escape up", 3);
  ASSERT_EQ(gc->gameState, game_state::kPaused);
  Tap(Find(pause, "Panel/Quit"));
  // The scene change is given two more frames after the tap. From here only the engine is asked,
  // not gc, whose scene is gone.
  Frames(2);
  EXPECT_EQ(engine().activeSceneIndex(), 1) << "quit leaves for the menu";
}

TEST_F(ShippedMissionScene, AReplayShowsItsCanvasWhoseButtonsHoldPlayAndChangeTheView) {
  Start(true);
  GameObject& canvas = *gc->canvasReplay;
  EXPECT_TRUE(canvas.activeInHierarchy());
  EXPECT_FALSE(gc->canvasControl->activeSelf()) << "no flying controls in a replay";
  // The starting view is read rather than assumed: the test needs only that the tap changes it.
  const int view = gc->camera()->UICamMode;
  Tap(Find(canvas, "View"));
  EXPECT_NE(gc->camera()->UICamMode, view);
  const auto* play = Find(canvas, "Play").GetComponent<ui::Image>();
  // A copy taken before the tap, so that the button's later sprites can be compared with it:
  // different while held, the same again once playing.
  const auto playing = play->sprite;
  Tap(Find(canvas, "Play"));
  EXPECT_EQ(gc->gameState, game_state::kPaused);
  EXPECT_NE(play->sprite, playing) << "the button now offers to play on";
  Tap(Find(canvas, "Play"));
  EXPECT_EQ(gc->gameState, game_state::kPlaying);
  EXPECT_EQ(play->sprite, playing);
}

}  // namespace
}  // namespace ail::app
