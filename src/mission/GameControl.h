#pragma once
// The mission scene's controller: the hub every actor holds in `GCtrl`. This holds the state the
// aircraft reads and writes each step (mission state, step counter, control settings, the
// throttle slider and gear icon, the distance flown, kill count) with the construction defaults,
// the failed mission's ending (its screens, statistics and the fuel clock), pause and quit. The
// director above the actors (MissionScript, set in `director`) runs the start-up and the
// objective state machine on these fields.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "host/HostListener.h"
#include "mission/MapStrings.h"
#include "mission/Objective.h"
#include "mission/SurvivalWave.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Airplane;
class AudioClip;
class AudioSource;
class GameText;
class JSInterface;
class Mission;
class MissionCamera;
class MissionScript;
struct ObjectTemplate;
class TouchStick;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
class Slider;
struct Sprite;
}  // namespace ui

class GameControl : public Behaviour, public HostListener {
  AIL_COMPONENT(GameControl)

 public:
  // ---- the menu's choice and control settings ----
  int gameMode = 0;      // game_mode:: codes
  int mapID = 0;
  int skyID = 0;
  int playerID = 0;
  int controlMode = 0;  // 0 tilt, 1 touch stick
  int invertY = 0;      // 1: pushing the stick up lowers the nose
  glm::vec2 calibrate{-0.7071f, -0.7071f};  // accelerometer (y, z) of the neutral attitude, in g
  int calibrateCount = 0;  // raised by each calibration; the player's aircraft then copies `calibrate`
  bool isArcade = true;  // copied into every aircraft the controller creates
  int isReplay = 0;
  std::array<int, 3> missionID{0, 0, 0};  // mission index per campaign
  std::array<float, 4> playerSpec{0, 0, 0, 0};  // the player aircraft's upgraded specification
  float volume_music = 1;
  int IGM = 0, RPM = 1;  // music during play, during replays
  int fuelcost = 0;
  bool isTest = false;   // the mission objects stand in the scene; no template is made
  Ref<GameText> gameText;

  // ---- scene data the start-up chooses from ----
  // [0..2] campaign missions, [3] free-flight maps, [4] survival maps, [5] the touch-stick
  // versions of the training campaign's first two missions.
  std::vector<MAPSTRINGS> mapStrings;
  std::vector<std::shared_ptr<ObjectTemplate>> skies;      // by sky id
  std::vector<std::shared_ptr<ObjectTemplate>> airplanes;  // by plane id
  Ref<Behaviour> director;  // the behaviour implementing MissionScript
  Ref<JSInterface> jsInterface;  // the host bridge, when the process has one

  // ---- mission state ----
  Ref<Airplane> player;
  Ref<Mission> mission;
  Ref<GameObject> sky;
  std::vector<Objective> objectives;  // the template's, copied at start-up
  std::vector<SurvivalWave> survivalWaves;
  int obj_index = 0;
  int waveClamp = 0;     // index into survivalWaves of the wave being fought
  int bossState = 0;
  int gameState = 0;     // game_state:: codes
  int64_t frame_i = 0;   // physics steps since the scene started, raised at the end of each step
  int planeKills = 0;
  int wave = 0;          // survival waves completed so far
  double distance = 0;   // sum of the player's forward speed per step, m/s; 30000 = 1 km
  float gameStartTime = 0;  // physics-clock seconds at scene start
  float gameEndTime = 0;    // mission duration once it has ended, s
  std::string failReason;   // the reason a failed mission was given
  float objectiveStartTime = 0;  // physics-clock seconds at the current objective's start
  int frameCount = 0;    // rendered frames, cycling 0..59
  int msgCountdown = 0;  // message timer, steps
  int msgCountUp = 0;    // steps since the message appeared
  int msg_i = 0;         // index in a message sequence
  int resultCount = 0;   // steps until the result panel shows
  int fadeDir = 0;       // -1 fading in, 1 out, 0 idle
  int fadeCount = 0;     // 0..60
  int updatecount = 0;   // screenshots taken

  // ---- widgets the aircraft reads or drives ----
  Ref<Behaviour> GameCam;        // the camera object's behaviour implementing MissionCamera
  Ref<TouchStick> ui_touchStick;
  Ref<ui::Slider> ui_throttle;   // 0..1
  Ref<ui::Image> ui_gear;
  Ref<ui::RectTransform> ui_gun;  // the fire button
  Ref<GameObject> panelCalib;     // the tilt calibration panel
  std::vector<std::shared_ptr<ui::Sprite>> ui_gearIcon;  // [0] gear up, [1] gear down
  Ref<GameObject> ui_eblood;     // enemy health bar: x scale = health fraction of the last enemy hit
  std::vector<Ref<ui::Image>> ui_BH;  // bullet-hole overlays, one per value of a target's hitcount
  Ref<ui::Button> ui_bomb;       // secondary-weapon button, not interactable while reloading
  Ref<ui::Image> ui_circle;      // reload circle, fill = steps left / 300
  Ref<ui::Text> ui_weapon;       // ammunition label
  Ref<GameObject> mark;          // bomb-aim marker
  Ref<ui::Text> ui_msg, ui_msgCine;  // headline / message line, cinematic caption
  Ref<GameObject> ui_letterH, ui_letterL;  // letterbox bars of cinematics
  std::vector<Ref<ui::Text>> textInfo;     // [0], [2] captions; [1], [3] their values
  Ref<ui::Text> textObjective;
  std::vector<std::shared_ptr<ui::Sprite>> ui_icon;  // secondary-weapon button sprite per sec_weapon
  Ref<ui::Image> fadeImage;      // full-screen fade
  Ref<GameObject> canvasPause, canvasResult, ui_result;
  Ref<GameObject> bombobject;    // shows the secondary weapon's sprite on the result screen
  Ref<AudioSource> sndDialog;    // played when a message or dialog shows
  std::vector<std::shared_ptr<AudioClip>> B;  // mission music

  // ---- end screens ----
  Ref<GameObject> canvasControl, canvasReplay;  // hidden when the mission ends
  Ref<GameObject> canvasDead, canvasSurvival, panelTop, ui_msgbox, getjtpanel;
  Ref<ui::Text> ui_reason, textFail;
  Ref<ui::Text> textSuvivalTime, textSuvivalWaves, textSuvivalKills, textSuvivalReward;
  Ref<ui::Text> textTime, textFuelDial;  // the fuel clock: time to the next unit, fuel / capacity
  Ref<ui::Text> dialogDesc;              // the fuel dialog's text
  std::vector<std::shared_ptr<AudioClip>> C;  // end jingles: [0] success, [1] failure
  Ref<AudioSource> BGM;                       // music player

  // ---- mission outcome: the result screen, the end buttons, the fuel dialog (MissionOutcome) ----
  Ref<ui::Text> textMissionTime, textDistance, textReward, textBonus;  // the completed mission's figures
  // The end buttons, one of each kind per end screen (result, failure, survival).
  std::vector<Ref<ui::Button>> buttonFinish, buttonRetry, buttonReplay;
  Ref<GameObject> dialog;  // the fuel dialog
  Ref<ui::Text> dialogTitle;
  // The dialog's button groups: the refill and advert offers, the tank-full note, the OK button.
  Ref<GameObject> buttonDialFuel, buttonDialFuelFull, buttonDialOK;
  Ref<ui::Button> buttonRefill, buttonAdvert, buttonCancel;  // buttonDialOK's button also cancels
  // The offers of `getjtpanel`: diamonds for a watched video, and the ordnance card `bombobject`.
  Ref<ui::Button> buttonFreeDiamonds, buttonRewardBomb;

  // Shows bullet-hole overlay `index` (0..5) at full opacity.
  void InitBH(int index);

  float ThrottleSlider() const;  // the slider's value, 0 without a slider
  void ShowGearIcon(bool down);

  MissionCamera* camera() const;
  MissionScript* script() const;
  const Objective* currentObjective() const;
  Objective* currentObjective();

  // Enters objective `index` through the director (the caller has set `obj_index`).
  void ObjInit(int index);

  // The calibrate button: stores the accelerometer's current (y, z) reading as the neutral
  // attitude, in the settings store and (through `calibrateCount`, before its next control pass)
  // in the player's aircraft, then resumes play.
  void UICalibrate();
  // Touch-stick mode: moves the throttle slider, fire button and gear icon to the right-hand
  // side (canvas units), shows the stick and hides the tilt calibration.
  void TouchInit();
  // Pause key: toggles between playing (2) and frozen (10); the time scale and the audio follow.
  void PauseTime();
  // The view button: the camera steps to its next view.
  void UICamera();
  // The pause button and the back key: freezes play (2 -> 10) behind the pause canvas and tells
  // the publisher the scene is paused.
  void PauseGame();
  // Leaves the pause (10) for play (2), with the controls (or the replay canvas) shown again.
  void ResumeGame();
  // Quit to the menu from the pause canvas: the menu page to open, the distance flown into the
  // save, the achievements reported, then scene 1.
  void AbortGame();
  // Shows `text` on `label` with every backslash-n turned into a line break.
  static void ShowText(const Ref<ui::Text>& label, const std::string& text);

  // Ends the running mission as failed with the reason `msg`: end screen (the survival result in
  // mode 10), failure jingle, the player's aircraft flies on towards a point above it, and unless
  // this is a replay the statistics (and a survival run's reward) go into the save. Once only.
  void MissionFail(const std::string& msg);
  // The player's aircraft left the play area while the mission ran.
  void MissionFailOut();
  // Fuel regenerates in real time: credits the units due since the save's `fuelTime` (saving if
  // any) and shows the time to the next one and the fuel held.
  void UpdateTime();
  // Seconds as "mm:ss"; "--:--" from 61 minutes on.
  static std::string DisplayTime(float seconds);
  // The host's answers about adverts (through the bridge): a watched rewarded advert is one more
  // fuel unit while the tank is not full; the fuel dialog says whether an advert is available.
  void HandleReward() override;
  void DialogNoFill() override;
  void DialogFill() override;
  // Physics-clock seconds since the scene started.
  float MissionClock() const;
  // The end screen's offer panel `getjtpanel` shows a second from now.
  void ShowgetjtPane();
  // The player's aircraft flies on under its end-of-mission control towards objective 0's start
  // point, moved to a spot at least 1000 m above where it is now.
  void MoveEndFlightPoint();
  // The step every way out of a mission shares: the fade image opaque, the host's banner hidden
  // and an interstitial asked for, the distance flown into the save (not in a replay), the save
  // written and the achievements reported (not in a replay).
  void LeaveMission();
  // The player's aircraft's object; the aircraft type is defined above this layer, so code here
  // and in the targets compares and reads the player by its object.
  GameObject* playerObject() const;

  // The start rule: the first controller created in a process builds the catalogue and loads the
  // save (GameData::InitAndLoad).
  void OnCreate() override;
  void OnStep() override;

 private:
  bool PlayerIsDead() const;

  int jtPanelCountdown_ = 0;  // steps until the end screen's offer panel shows
};

}  // namespace ail
