/*
 * Brings a mission up when the scene is created and then runs its frame update. OnCreate() goes
 * from settings to mission template, sky and player aircraft, each step using what the one before
 * left on the hub, and ends by entering objective 0. A missing mission or aircraft stops it early
 * with `started_` still false, and then OnFrame() and OnStep() do nothing. The first frame calls
 * BeginPlay(), which moves the state from starting to playing; later frames handle keys and the
 * screen fade. The state shared with the physics step and the objectives lives on GameControl.
 */
#include "director/MissionDirector.h"

#include <filesystem>

#include "aircraft/Airplane.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/PhysicsLayers.h"
#include "data/SecondaryWeapon.h"
#include "data/SettingsKeys.h"
#include "host/JSInterface.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"
#include "mission/Mission.h"
#include "mission/MissionCamera.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/device/Device.h"
#include "platform/format/CompositeFormat.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenery/Sky.h"
#include "scenery/Theatre.h"
#include "text/GameText.h"

namespace ail {

AIL_REGISTER_COMPONENT(MissionDirector, Behaviour) {}

namespace {
// FadeStep() moves one step a frame, so a full fade lasts one second at 60 frames a second and
// longer at lower rates.
constexpr int kFadeSteps = 60;
// Rows of the hub's template-name table.
constexpr size_t kFreeFlightMaps = 3, kSurvivalMaps = 4, kTouchTraining = 5;
// Training missions 0 and 1 have a touch variant; later ones use the same template for both
// control modes.
constexpr int kTouchTrainingMissions = 2;

// An unset reference is passed over, so a scene may leave out a panel.
void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}

// Gives nullptr for a negative index or one past the end, so indexes from settings can be used
// directly. The pointer leads into the list and is good only while the list is unchanged.
template <class T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

// Looks the component up at each call and is null when the object has none. OnCreate() tests this
// once; the helpers it calls afterwards dereference the result without a test.
GameControl* MissionDirector::hub() const { return GetComponent<GameControl>(); }

Airplane* MissionDirector::player() const {
  GameControl* gc = hub();
  return gc ? gc->player.get() : nullptr;
}

// Gives an empty string when the hub or its text component is absent, so a label goes blank
// instead of failing.
std::string MissionDirector::Text(int line) const {
  GameControl* gc = hub();
  GameText* text = gc ? gc->gameText.get() : nullptr;
  return text ? text->Dynamic(line) : std::string();
}

// Picks a row of the hub's name table by mode and an entry by map or mission. A missing row or
// entry yields an empty string, which MakeMission() reports as a choice without a template.
std::string MissionDirector::TemplateName() const {
  const GameControl& gc = *hub();
  auto name = [&](size_t row, int index) -> std::string {
    const MAPSTRINGS* names = At(gc.mapStrings, static_cast<int>(row));
    const std::string* n = names ? At(names->names, index) : nullptr;
    return n ? *n : std::string();
  };
  const int mode = gc.gameMode;
  // Tested before the campaign rule so that touch control can replace the usual training row:
  // mission 1 with `controlMode` 1 reads row 5, entry 1, while mission 2 falls through to the
  // tests below.
  if (mode == game_mode::kTraining && gc.missionID[0] >= 0 && gc.missionID[0] < kTouchTrainingMissions &&
      gc.controlMode == 1)
    return name(kTouchTraining, gc.missionID[0]);
  if (mode == game_mode::kSurvival) return name(kSurvivalMaps, gc.mapID);
  if (mode == game_mode::kFreeFlight) return name(kFreeFlightMaps, gc.mapID);
  // For a campaign the mode number is itself the table row, and `missionID` holds a separate
  // mission choice for each such mode.
  if (game_mode::IsCampaign(mode)) return name(static_cast<size_t>(mode), gc.missionID[static_cast<size_t>(mode)]);
  return {};
}

// ---- start-up ---------------------------------------------------------------------------------

void MissionDirector::ReadSettings() {
  GameControl& gc = *hub();
  const SettingsStore& s = device().settings;
  // The field's present value is the fallback, so a key that was never stored leaves the scene's
  // own setting in place.
  auto keep = [&](std::string_view key, int& field) { field = s.GetInt(key, field); };
  keep(keys::kGameMode.name, gc.gameMode);
  keep(keys::kMapID.name, gc.mapID);
  for (size_t k = 0; k < gc.missionID.size(); ++k) gc.missionID[k] = keys::Get(s, keys::kMissionID[k], gc.missionID[k]);
  keep(keys::kSkyID.name, gc.skyID);
  keep(keys::kControlMode.name, gc.controlMode);
  keep(keys::kInvertY.name, gc.invertY);

  // 3 stays for a mode that is neither free flight nor a campaign. Free flight burns nothing, and
  // a campaign mission takes its own figure, or 0 when the data has no entry for it.
  gc.fuelcost = 3;  // survival
  if (gc.gameMode == game_mode::kFreeFlight) {
    gc.fuelcost = 0;
  } else if (game_mode::IsCampaign(gc.gameMode)) {
    const CAMPAIGNDATA* campaign = At(GameData::campaignData, gc.gameMode);
    const MISSIONDATA* m = campaign ? At(campaign->missionData, gc.missionID[static_cast<size_t>(gc.gameMode)]) : nullptr;
    gc.fuelcost = m ? m->fuel : 0;
  }
}

// Puts the mission on the hub. In a test scene no template is made and the Mission already
// standing there is used. False means start-up must stop, and the reason has been logged.
bool MissionDirector::MakeMission() {
  GameControl& gc = *hub();
  if (!gc.isTest) {
    const std::string name = TemplateName();
    if (name.empty()) {
      LogError("mission", "game mode {} (map {}, missions {}/{}/{}) names no mission template", gc.gameMode, gc.mapID,
               gc.missionID[0], gc.missionID[1], gc.missionID[2]);
      return false;
    }
    std::string error;
    auto tree = engine().assets().Get<ObjectTemplate>("Missions/" + name, error);
    if (!tree || !engine().Instantiate(*tree, nullptr, &error)) {
      LogError("mission", "mission template \"{}\" cannot be made: {}", name, error);
      return false;
    }
  }
  Mission* mission = engine().FindObjectOfType<Mission>();
  if (!mission) {
    LogError("mission", "the mission scene holds no Mission record");
    return false;
  }
  gc.mission = mission;
  // Translated texts replace the authored ones before Init() runs, and the hub takes the lists
  // after it, so the hub gets whatever Init() leaves in them.
  if (GameText* text = gc.gameText.get())
    if (auto translated = text->FindText(mission->texts)) mission->texts = translated;
  mission->Init();
  gc.objectives = mission->objectives;
  gc.survivalWaves = mission->survivalWaves;
  // CreatePlayer() and OnCreate() read objective 0 without a test and depend on this refusal.
  if (gc.objectives.empty()) {
    LogError("mission", "{}: the mission has no objectives", mission->gameObject().name);
    return false;
  }
  return true;
}

// The theatre's own sky variants when the mission stands in one, else the scene's list.
void MissionDirector::ApplySky() {
  // Survival and free flight use the sky chosen in the settings, other modes the mission's own. A
  // failure here is at most logged: the mission still starts, without that sky.
  GameControl& gc = *hub();
  const bool themed = gc.gameMode == game_mode::kSurvival || gc.gameMode == game_mode::kFreeFlight;
  const int id = themed ? gc.skyID : gc.mission->skyID;
  const Theatre* theatre = engine().FindObjectOfType<Theatre>();
  const auto& skies = theatre && !theatre->skies.empty() ? theatre->skies : gc.skies;
  const std::shared_ptr<ObjectTemplate>* sky = At(skies, id);
  if (!sky || !*sky) {
    if (!skies.empty()) LogWarning("mission", "no sky {} (the mission has {})", id, skies.size());
    return;
  }
  std::string error;
  GameObject* made = engine().Instantiate(**sky, nullptr, &error);
  gc.sky = made;
  Sky* settings = made ? made->GetComponent<Sky>() : nullptr;
  if (!settings) {
    LogWarning("mission", "sky {} has no Sky settings{}", id, error.empty() ? "" : ": " + error);
    return;
  }
  Behaviour* camera = gc.GameCam.get();
  if (auto* renderer = engine().system<RenderSystem>())
    settings->Apply(*renderer, camera ? camera->GetComponent<Camera>() : nullptr);
}

// Makes the chosen aircraft at objective 0's start and hands it to the hub. Needs a hub whose
// objective list is not empty, as MakeMission() leaves it.
bool MissionDirector::CreatePlayer() {
  GameControl& gc = *hub();
  const SettingsStore& s = device().settings;
  gc.playerID = s.GetInt(keys::kPlaneID.name, gc.playerID);
  const std::shared_ptr<ObjectTemplate>* plane = At(gc.airplanes, gc.playerID);
  GameObject* start = gc.objectives[0].initTrans.get();
  if (!plane || !*plane) {
    LogError("mission", "no aircraft {} (the scene has {})", gc.playerID, gc.airplanes.size());
    return false;
  }
  if (!start) {
    LogError("mission", "{}: objective 0 has no initTrans (the player's start)", gc.mission->gameObject().name);
    return false;
  }
  std::string error;
  GameObject* object =
      engine().Instantiate(**plane, start->transform().position(), start->transform().rotation(), nullptr, &error);
  Airplane* a = object ? object->GetComponent<Airplane>() : nullptr;
  if (!a) {
    LogError("mission", "aircraft {} cannot be made: {}", gc.playerID, error.empty() ? "no Airplane" : error);
    // Something was made but it is no aircraft; it is removed so that it does not stay in the
    // scene.
    if (object) engine().Destroy(object);
    return false;
  }
  // From here player() finds the aircraft, which entering the first objective relies on.
  gc.player = a;
  a->isAI = false;
  a->type = -1;
  a->GCtrl = &gc;
  // At most the first three colliders move to the player layer; unset entries are skipped.
  for (size_t k = 0; k < a->collisions.size() && k < 3; ++k)
    if (Collider* c = a->collisions[k].get()) c->gameObject().SetLayer(layer::kPlayer);
  a->isArcade = gc.isArcade;

  // Both empty choices hide the bomb button, but kUnarmed also hides the gun in
  // SetUpWeaponButtons(). Survival therefore keeps its gun and free flight does not.
  a->sec_weapon = gc.gameMode == game_mode::kSurvival     ? sec_weapon::kNone
                  : gc.gameMode == game_mode::kFreeFlight ? sec_weapon::kUnarmed
                                                          : gc.mission->sec_weapon;
  // The X key decides for both axes: without it a stored Y is ignored and both take their
  // defaults.
  if (s.HasKey(keys::kCalibX.name))
    gc.calibrate = {s.GetFloat(keys::kCalibX.name), keys::Get(s, keys::kCalibY)};
  else
    gc.calibrate = {keys::kCalibX.whenAbsent, keys::kCalibY.whenAbsent};
  a->calibrate = gc.calibrate;
  for (size_t k = 0; k < gc.playerSpec.size(); ++k) gc.playerSpec[k] = keys::Get(s, keys::kPlayerSpec[k], gc.playerSpec[k]);
  a->InitSpec(gc.playerSpec[0], gc.playerSpec[1], gc.playerSpec[2], gc.playerSpec[3]);
  return true;
}

// Fits the buttons to the aircraft's secondary weapon, so it must run after CreatePlayer() has
// chosen one. A weapon without an icon in the list keeps the button's present sprite.
void MissionDirector::SetUpWeaponButtons(Airplane& plane) {
  GameControl& gc = *hub();
  ui::Image* button = gc.ui_bomb ? gc.ui_bomb->GetComponent<ui::Image>() : nullptr;
  if (const auto* icon = At(gc.ui_icon, plane.sec_weapon); icon && button) button->sprite = *icon;
  if (ui::Text* label = gc.ui_weapon.get()) {
    // Rockets show how many are left at the start, a torpedo or bomb shows "1", and other weapons
    // leave the label empty.
    label->text = plane.sec_weapon == sec_weapon::kRockets                                         ? std::to_string(plane.rocketAmmo)
                  : plane.sec_weapon == sec_weapon::kTorpedo || plane.sec_weapon == sec_weapon::kBomb ? "1"
                                                                                                   : "";
  }
  const bool noSecondary = plane.sec_weapon == sec_weapon::kNone || plane.sec_weapon == sec_weapon::kUnarmed;
  if (ui::Button* b = gc.ui_bomb.get(); b && noSecondary) b->gameObject().SetActive(false);
  if (ui::RectTransform* gun = gc.ui_gun.get(); gun && plane.sec_weapon == sec_weapon::kUnarmed)
    gun->gameObject().SetActive(false);
  ui::Image* shown = gc.bombobject ? gc.bombobject->GetComponent<ui::Image>() : nullptr;
  // The card copies the button's sprite, so this must follow the icon choice above.
  if (shown && button) shown->sprite = button->sprite;
  // No ordnance to offer: the card would show the empty-slot sign.
  if (shown && noSecondary) shown->gameObject().SetActive(false);
}

void MissionDirector::OnCreate() {
  GameControl* gc = hub();
  if (!gc) {
    LogError("mission", "{}: the director needs the GameControl on its object", gameObject().name);
    return;
  }
  Show(gc->getjtpanel, false);
  if (JSInterface* bridge = JSInterface::Find(engine())) {
    gc->jsInterface = bridge;
    bridge->BindGameControl(*gc);  // host callbacks now reach this scene
  }
  // The order matters: ReadSettings() looks up the mission's fuel in this data, and MakeMission()
  // asks the text component for translations.
  GameData::InitAndLoad();
  ReadSettings();
  if (GameText* text = gc->gameText.get()) text->Init();
  if (!MakeMission()) return;
  ApplySky();
  if (!CreatePlayer()) return;
  Airplane& plane = *gc->player.get();
  const SettingsStore& s = device().settings;
  gc->isReplay = keys::Get(s, keys::kReplay);
  gc->volume_music = s.GetFloat(keys::kVolumeMusicInMission.name, gc->volume_music);
  gc->IGM = s.GetInt(keys::kIGM.name, gc->IGM);
  gc->RPM = s.GetInt(keys::kRPM.name, gc->RPM);

  // The camera is aimed at the player before objective 0 is entered, because a cinematic objective
  // replaces the target with its own subject.
  if (MissionCamera* cam = gc->camera()) {
    cam->target = &plane.gameObject();
    cam->ThirdCam = plane.ThirdCam;
    cam->FPCam = plane.FPCam;
    cam->homeCam = gc->mission->homeCam;
    cam->compCamDir = gc->mission->compCamDir;
  }
  // Set once mission and aircraft exist; until then the frame and physics updates return at once.
  started_ = true;
  gc->obj_index = 0;
  ObjInit(0);
  SetUpWeaponButtons(plane);
  plane.waypoint = {gc->objectives[0].initTrans};
  // Both canvases stay hidden until BeginPlay() shows the one that suits play or replay.
  Show(gc->canvasControl, false);
  Show(gc->canvasReplay, false);
  gc->gameState = game_state::kStarting;
  // Time scale and audio pause belong to the engine, not to this scene, so both are reset in case
  // they were left stopped.
  engine().time().timeScale = 1;
  if (AudioSystem* audio = engine().system<AudioSystem>()) audio->SetPaused(false);
  if (gc->controlMode == 1) gc->TouchInit();
}

// ---- begin play and the frame update -----------------------------------------------------------

void MissionDirector::BeginPlay() {
  GameControl& gc = *hub();
  const bool replay = gc.isReplay != 0;
  if (MissionCamera* cam = gc.camera()) {
    cam->SetCameraMode(0);
    cam->UICamMode = replay ? 2 : 0;
  }
  Show(gc.canvasControl, !replay);
  Show(gc.canvasReplay, replay);
  gc.gameState = game_state::kPlaying;
  for (const Ref<GameObject>* panel : {&gc.canvasPause, &gc.canvasResult, &gc.canvasSurvival, &gc.canvasDead, &gc.panelTop})
    Show(*panel, false);
  // The screen starts fully covered and clears over the next 60 frames.
  gc.fadeDir = -1;
  gc.fadeCount = kFadeSteps;
  gc.gameStartTime = static_cast<float>(engine().time().fixedTime);
  gc.planeKills = 0;
  gc.distance = 0;

  AudioSource* music = gc.BGM.get();
  // Replays obey the RPM setting and normal play IGM; a value other than 1 means no music.
  if (music && !gc.B.empty() && (replay ? gc.RPM : gc.IGM) == 1) {
    const int64_t starts = GameData::gameSave ? GameData::gameSave->missionStarts : 0;
    music->volume = gc.volume_music;
    music->loop = true;
    // The track rotates with the number of missions started: 7 starts and 3 tracks give 7 % 3 =
    // track 1.
    music->clip = gc.B[static_cast<size_t>(starts % static_cast<int64_t>(gc.B.size()))];
    if (music->volume > 0) music->Play();
  }
}

// Direction 1 covers the screen, -1 clears it and 0 is idle.
void MissionDirector::FadeStep() {
  GameControl& gc = *hub();
  if (gc.fadeDir == 0) return;
  gc.fadeCount += gc.fadeDir > 0 ? 1 : -1;
  ui::Image* fade = gc.fadeImage.get();
  // A fade to full cover is held here with its direction unchanged, so the screen stays covered
  // until something sets the direction to -1. A finished clearing instead goes idle and switches
  // the image off.
  if (gc.fadeDir > 0 && gc.fadeCount >= kFadeSteps) {
    gc.fadeCount = kFadeSteps;
  } else if (gc.fadeDir < 0 && gc.fadeCount <= 0) {
    gc.fadeCount = 0;
    gc.fadeDir = 0;
    if (fade) fade->gameObject().SetActive(false);
    return;
  }
  if (fade) {
    fade->gameObject().SetActive(true);
    // Count 15 gives an alpha of 0.25. The cast matters, since integer division would give 0 at
    // each count below 60.
    fade->color.a = static_cast<float>(gc.fadeCount) / kFadeSteps;
  }
}

// F10 keeps the next frame as "capture/ScreenshotNNNNN.png" in the data folder.
void MissionDirector::Screenshot() {
  GameControl& gc = *hub();
  RenderSystem* renderer = engine().system<RenderSystem>();
  const std::filesystem::path& data = device().dataDir;
  if (!renderer || data.empty()) return;
  std::error_code ec;
  // With an error code the call does not throw, and a folder that already exists is no error.
  std::filesystem::create_directories(data / "capture", ec);
  if (ec) {
    LogWarning("mission", "no screenshot: {} cannot be made ({})", (data / "capture").string(), ec.message());
    return;
  }
  // The counter is padded to five digits, so 7 gives "Screenshot00007.png", and it rises after
  // each request so the next shot gets a new name.
  renderer->RequestScreenshot((data / "capture" / ("Screenshot" + FormatComposite("{0:D5}", gc.updatecount) + ".png")).string());
  ++gc.updatecount;
}

void MissionDirector::OnFrame() {
  GameControl* gc = hub();
  if (!gc || !started_) return;
  if (!begun_) {
    begun_ = true;
    BeginPlay();
  }
  // Runs from 0 to 59 and wraps, so the test for 0 at the end of this method holds on one frame in
  // 60.
  gc->frameCount = (gc->frameCount + 1) % 60;
  if (Input::GetKeyDown(KeyCode::F10)) Screenshot();
  // Escape does nothing during a cinematic objective; with no current objective it still pauses.
  const Objective* o = gc->currentObjective();
  if (gc->gameState == game_state::kPlaying && !(o && o->type == objective_type::kCinematic) &&
      Input::GetKeyUp(KeyCode::Escape))
    gc->PauseGame();
  // Runs in each game state and counts frames, so a changed time scale does not slow the fade.
  FadeStep();
  if (gc->frameCount == 0 && gc->gameState > game_state::kPlaying) gc->UpdateTime();
}

}  // namespace ail
