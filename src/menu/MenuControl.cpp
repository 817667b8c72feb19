/*
 * Drives the menu scene: it restores the settings and the save's counters, then each frame moves
 * the aircraft's orbit, the shown numbers, the fades and the page that is open. OnCreate claims
 * the single instance and loads the save, which OnSceneStart needs before it picks the aircraft
 * and opens a page. From then on menuID decides which page updates run in OnFrame, while OnStep
 * keeps the counters that go by fixed steps. The shown funds, diamonds and fuel are copies that
 * trail the save, so spending or earning changes the save and the display catches up by itself.
 */
#include "menu/MenuControl.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <iterator>

#include "aircraft/Airplane.h"
#include "menu/PageWidgets.h"
#include "data/FuelClock.h"
#include "data/GameData.h"
#include "data/SettingsKeys.h"
#include "host/Constant.h"
#include "host/JSInterface.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/format/NumberFormat.h"
#include "platform/format/TimeSpanFormat.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/CubeMap.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "text/MenuText.h"

namespace ail {

using page::SetText;
using page::Show;

Ref<MenuControl> MenuControl::Instance;

AIL_REGISTER_COMPONENT(MenuControl, Behaviour) {
  // The strings are the field names that scene content uses, so renaming one here means changing
  // the scenes too.
  f.Add("missionID", &MenuControl::missionID);
  f.Add("playerSpec", &MenuControl::playerSpec);
  f.Add("canvasMain", &MenuControl::canvasMain);
  f.Add("canvasScene", &MenuControl::canvasScene);
  f.Add("canvasHanger", &MenuControl::canvasHanger);
  f.Add("canvasCampaign", &MenuControl::canvasCampaign);
  f.Add("canvasMission", &MenuControl::canvasMission);
  f.Add("canvasSetting", &MenuControl::canvasSetting);
  f.Add("canvasCredit", &MenuControl::canvasCredit);
  f.Add("canvasStats", &MenuControl::canvasStats);
  f.Add("dialog", &MenuControl::dialog);
  f.Add("dialogBox", &MenuControl::dialogBox);
  f.Add("dialogHeight", &MenuControl::dialogHeight);
  f.Add("dialogHeightFuel", &MenuControl::dialogHeightFuel);
  f.Add("dialogTitle", &MenuControl::dialogTitle);
  f.Add("dialogDesc", &MenuControl::dialogDesc);
  f.Add("buttonDialBuy", &MenuControl::buttonDialBuy);
  f.Add("buttonDialDiam", &MenuControl::buttonDialDiam);
  f.Add("buttonDialFund", &MenuControl::buttonDialFund);
  f.Add("buttonDialFuel", &MenuControl::buttonDialFuel);
  f.Add("buttonDialFuelFull", &MenuControl::buttonDialFuelFull);
  f.Add("buttonDialQuit", &MenuControl::buttonDialQuit);
  f.Add("buttonDialOK", &MenuControl::buttonDialOK);
  f.Add("buttonDialRate", &MenuControl::buttonDialRate);
  f.Add("buttonDialUnlock", &MenuControl::buttonDialUnlock);
  f.Add("buttonDialReward", &MenuControl::buttonDialReward);
  f.Add("settingPanels", &MenuControl::settingPanels);
  f.Add("settingTabs", &MenuControl::settingTabs);
  f.Add("toggleTilt", &MenuControl::toggleTilt);
  f.Add("toggleTouch", &MenuControl::toggleTouch);
  f.Add("toggleInvertY", &MenuControl::toggleInvertY);
  f.Add("toggleIGM", &MenuControl::toggleIGM);
  f.Add("toggleRPM", &MenuControl::toggleRPM);
  f.Add("toggleEnglish", &MenuControl::toggleEnglish);
  f.Add("toggleChinese", &MenuControl::toggleChinese);
  f.Add("barVolume", &MenuControl::barVolume);
  f.Add("barSound", &MenuControl::barSound);
  f.Add("textCloudStatus", &MenuControl::textCloudStatus);
  f.Add("textFund", &MenuControl::textFund);
  f.Add("textDiamond", &MenuControl::textDiamond);
  f.Add("textFuel", &MenuControl::textFuel);
  f.Add("textFuelDial", &MenuControl::textFuelDial);
  f.Add("textTime", &MenuControl::textTime);
  f.Add("textTitle", &MenuControl::textTitle);
  f.Add("backButton", &MenuControl::backButton);
  f.Add("textPercent", &MenuControl::textPercent);
  f.Add("fadeImage", &MenuControl::fadeImage);
  f.Add("loadingScreen", &MenuControl::loadingScreen);
  f.Add("loadingPicture", &MenuControl::loadingPicture);
  f.Add("loadingPics", &MenuControl::loadingPics);
  f.Add("textTip", &MenuControl::textTip);
  f.Add("creditText", &MenuControl::creditText);
  f.Add("sceneScroll", &MenuControl::sceneScroll);
  f.Add("initTrans", &MenuControl::initTrans);
  f.Add("Orbit", &MenuControl::Orbit);
  f.Add("camPos", &MenuControl::camPos);
  f.Add("menuCam", &MenuControl::menuCam);
  f.Add("airplanes", &MenuControl::airplanes);
  f.Add("tutorialHints", &MenuControl::tutorialHints);
  f.Add("sndMenu", &MenuControl::sndMenu);
  f.Add("sndCount", &MenuControl::sndCount);
  f.Add("BGM", &MenuControl::BGM);
  f.Add("clips", &MenuControl::clips);
  f.Add("menuText", &MenuControl::menuText);
  DescribeHangarFields(f);
}

namespace {
// The opening fade counts from 60 down to 0, one per frame. Leaving counts up through the same 60
// and on to kLoadingEnd, which leaves the loading screen up for 300 frames, about five seconds at
// 60 frames a second.
constexpr int kFadeSteps = 60;
constexpr int kLoadingEnd = 360;  // fade-out steps until the mission scene loads
constexpr int kMissionScene = 2;
constexpr float kHomePitch = 2, kHomeYaw = 150, kHomeDistance = 30;
constexpr int kTheatres = 6;

// The sky over the apron: a clear day, pale at the horizon, for the sky and the reflections.
std::shared_ptr<CubeMap> MenuSky() {
  const glm::vec4 zenith(0.30f, 0.48f, 0.76f, 1), horizon(0.74f, 0.82f, 0.9f, 1), ground(0.33f, 0.36f, 0.33f, 1);
  return std::make_shared<CubeMap>(CubeMap::FromFunction(32, [=](const glm::vec3& d) {
    // Below the horizon the blend is complete at d.y = -1/6, so the ground colour fills nearly all
    // of the lower half. This branch also keeps negative values away from pow, which would give
    // NaN.
    if (d.y < 0) return glm::mix(horizon, ground, std::min(1.0f, -d.y * 6));
    // An exponent below 1 leaves the pale band quickly: halfway up, at d.y = 0.5, the colour is
    // already about 66 percent zenith.
    return glm::mix(horizon, zenith, std::pow(d.y, 0.6f));
  }));
}

}  // namespace

// ---- creation and scene start -----------------------------------------------------------------

void MenuControl::OnCreate() {
  // A second controller leaves here before it touches the settings, the bridge or the save, so the
  // live one's state stays as it was.
  if (MenuControl* live = Instance.get(); live && live != this) {
    engine().Destroy(&gameObject());
    return;
  }
  Instance = this;
  Constant::changeState(SceneState::MainMenu);
  controlMode = 1;
  keys::Set(device().settings, keys::kControlMode, 1);
  if (JSInterface* bridge = JSInterface::Find(engine())) {
    // Binding also clears the mission's controller, so the host's answers now come to the menu.
    bridge->BindMenuControl(*this);
    jsInterface = bridge;
  }
  // Must run before anything reads gameSave or planeData, both here and in OnSceneStart. The save
  // may still be null afterwards, hence the checks throughout.
  GameData::InitAndLoad();
  if (GameData::gameSave && GameData::gameSave->missionStarts == 0)
    for (size_t k = 0; k < tutorialHints.size() && k < 2; ++k) Show(tutorialHints[k], true);
  if (RenderSystem* renderer = engine().system<RenderSystem>()) {
    renderer->environment().SetGlobalColor("GlobalColor", glm::vec4(1.0f));
    // The sky is generated only when no cube map is set yet.
    if (!cubeMap) cubeMap = MenuSky();
    renderer->environment().SetGlobalTexture("CubeMap", cubeMap);
  }
  // Starts the fade-in from a fully covered screen; UpdateFade switches the image off again at the
  // end.
  fadeDir = -1;
  fadeCount = kFadeSteps;
  if (ui::Image* fade = fadeImage.get()) fade->gameObject().SetActive(true);
}

void MenuControl::OnRemoved() {
  // A duplicate being removed must not clear the live controller's entry.
  if (Instance.get() == this) Instance = nullptr;
}

void MenuControl::OnSceneStart() {
  SettingsStore& s = device().settings;
  controlMode = 1;
  keys::Set(s, keys::kControlMode, 1);
  // The field's present value is the fallback, so a key missing from the settings leaves the
  // default in place.
  auto keep = [&](std::string_view key, int& field) { field = s.GetInt(key, field); };
  keep(keys::kGameMode.name, gameMode);
  keep(keys::kMapID.name, mapID);
  for (size_t k = 0; k < missionID.size(); ++k) missionID[k] = keys::Get(s, keys::kMissionID[k], missionID[k]);
  keep(keys::kMissionPassed.name, missionPassed);
  keep(keys::kSkyID.name, skyID);
  keep(keys::kMenuID.name, menuID);
  // The inner max keeps the upper bound at 0 when the aircraft table is empty, since std::clamp
  // needs its low bound not above its high one. With 12 aircraft a stored 40 becomes 11.
  planeID = std::clamp(keys::Get(s, keys::kPlaneID), 0, std::max(0, static_cast<int>(GameData::planeData.size()) - 1));
  volume_music = s.GetFloat(keys::kVolumeMusicInMenu.name, volume_music);
  keep(keys::kIGM.name, IGM);
  keep(keys::kRPM.name, RPM);
  keep(keys::kTipsI.name, tips_i);
  keep(keys::kControlMode.name, controlMode);
  keep(keys::kInvertY.name, invertY);
  // A settings file edited by hand or left by another version may hold anything.
  mapID = std::clamp(mapID, 0, kTheatres - 1);
  // Finiteness is tested first because std::clamp passes NaN straight through.
  volume_music = std::isfinite(volume_music) ? std::clamp(volume_music, 0.0f, 1.0f) : keys::kVolumeMusicInMenu.whenAbsent;
  volume_sound = keys::Get(s, keys::kVolumeSound);
  volume_sound = std::isfinite(volume_sound) ? std::clamp(volume_sound, 0.0f, 1.0f) : keys::kVolumeSound.whenAbsent;
  ShowSettings();

  InitPlane(planeID);
  // The stored page is good for one start only: menuID already holds it for OpenPage below, and
  // the next start finds 0 unless something stores another page.
  keys::Set(s, keys::kMenuID, 0);
  UpdatePercents(true);
  if (GameData::gameSave) {
    // Copying the save's values here stops UpdateNumbers from counting up from zero each time the
    // menu opens.
    funds = GameData::gameSave->funds;
    diamonds = GameData::gameSave->diamonds;
    fuel = GameData::gameSave->fuel;
  }
  ShowCounters();

  if (AudioSystem* audio = engine().system<AudioSystem>()) audio->SetPaused(false);
  ResetOrbit();
  // Needs mapID already clamped, since the scroll position is worked out from it.
  PutCarousel();
  HideAllMenu();
  if (AudioSource* music = BGM.get()) {
    music->volume = volume_music;
    music->loop = true;
    if (volume_music > 0) music->Play();
  }
  // Comes last, after HideAllMenu, so that only the wanted page is showing.
  OpenPage(menuID);
}

// ---- steps and frames -------------------------------------------------------------------------

void MenuControl::OnStep() {
  // Wraps to 0 once per second's worth of steps; OnFrame does its clock work on that value.
  frameCount = (frameCount + 1) % Time::kStepsPerSecond;
  // Time for the reward sequence passes only while the missions page is open and the sequence is
  // in states up to 3.
  if (menuID == menu_page::kMissions && rewardState <= 3) ++rewardCount;
  UpdateOffers();
}

void MenuControl::OnFrame() {
  // The back key is ignored while a reward sequence is under way, that is, in any state but 0.
  if (rewardState == 0 && Input::GetKeyUp(KeyCode::Escape)) ButtonBack();
  if (GameObject* back = backButton.get(); back && back->activeSelf() != (menuID != menu_page::kHome))
    back->SetActive(menuID != menu_page::kHome);
  UpdateOrbit();
  if (frameCount == 0) UpdateTime();
  UpdateNumbers();
  UpdateFade();
  if (menuID == menu_page::kSurvival || menuID == menu_page::kFreeFlight) UpdateCarouselSnap();
  if (menuID == menu_page::kCredits) UpdateCredits();
  if (menuID == menu_page::kMissions) UpdateReward();
  // Runs last so that a page or dialog opened earlier in the same frame starts its fade at once.
  UpdateTransitions();
}

void MenuControl::PlaySound(int clip) {
  AudioSource* source = sndMenu.get();
  // An index outside the clip list, or an empty slot in it, plays nothing.
  if (source && clip >= 0 && static_cast<size_t>(clip) < clips.size() && clips[static_cast<size_t>(clip)])
    source->PlayOneShot(clips[static_cast<size_t>(clip)]);
}

std::string MenuControl::Dynamic(int entry) const {
  const MenuText* text = menuText.get();
  return text ? text->Dynamic(entry) : std::string();
}

std::string MenuControl::StaticLine(int line) const {
  const MenuText* text = menuText.get();
  return text ? text->Static(line) : std::string();
}

// A negative entry clears the title.
void MenuControl::SetTitle(int entry) { SetText(textTitle, entry < 0 ? std::string() : Dynamic(entry)); }

// ---- the display aircraft's orbit ------------------------------------------------------------

void MenuControl::ResetOrbit() {
  if (GameObject* pivot = Orbit.get()) pivot->transform().SetLocalEulerAngles({kHomePitch, kHomeYaw, 0});
  if (GameObject* point = camPos.get()) point->transform().SetLocalPosition({0, 0, -kHomeDistance});
  dir = 1;
  orbitXY = {0, 0};
}

void MenuControl::DragBegin() { dragPlane = true; }
void MenuControl::DragEnd() { dragPlane = false; }
void MenuControl::SceneDragBegin() {
  dragScene = true;
  dragState = 0;
}
void MenuControl::SceneDragEnd() { dragScene = false; }

// Turns the pivot by the drag or the idle drift, then places the camera on it. The pivot must be
// updated first, because the camera takes its position from a point attached to it and looks back
// at it.
void MenuControl::UpdateOrbit() {
  const float dt = time().deltaTime;
  const auto touches = Input::touches();
  const bool down = !touches.empty();
  const glm::vec2 pointer = down ? touches[0].position : Input::mousePosition();
  // A new touch starts its movement from where it landed; otherwise the jump from the last pointer
  // position would spin the aircraft.
  if (down && !pointerWasDown_) lastXY = pointer;
  pointerWasDown_ = down;
  if (dragPlane) {
    const glm::vec2 target = 0.2f * (pointer - lastXY);
    // Covers 80 percent of the way to the target each frame, which smooths the drag. From rest, a
    // move of 10 pixels gives a target of 2 and a turn of 1.6 degrees in that frame.
    orbitXY += 0.8f * (target - orbitXY);
    // On the home page the idle drift carries on in the direction of the drag; on other pages a
    // drag ends the drift.
    dir = menuID == menu_page::kHome ? (orbitXY.x < 0 ? -1 : 1) : 0;
  } else {
    // Eases towards a drift of 10 degrees a second in direction dir, or to a stop when dir is 0,
    // so a released drag runs down gradually.
    orbitXY += 0.1f * (glm::vec2(10.0f * static_cast<float>(dir) * dt, 0.0f) - orbitXY);
  }
  lastXY = pointer;

  GameObject* pivot = Orbit.get();
  if (!pivot) return;
  Transform& t = pivot->transform();
  const Airplane* plane = player.get();
  glm::vec3 p = t.position();
  // Moves 2 percent of the remaining height each frame, so changing to an aircraft that stands
  // higher or lower does not jolt the view.
  if (plane) p.y += 0.02f * (plane->GroundOffset.y - p.y);
  t.SetPosition(p);
  glm::vec3 euler = t.localEulerAngles();
  // Brings angles above 180 back below zero before the clamp. Without it a pitch of 359, one
  // degree under level, would be clamped to 40 instead of 0.
  float pitch = euler.x > 180 ? euler.x - 360 : euler.x;
  euler.y += orbitXY.x;
  euler.x = std::clamp(pitch - orbitXY.y, 0.0f, 40.0f);
  t.SetLocalEulerAngles({euler.x, euler.y, 0});

  GameObject* point = camPos.get();
  if (!point) return;
  float wanted = 36;
  // Shorter chase distances bring the camera nearer: a ThirdCam.z of -16 gives 24. From 24 upwards
  // the distance stays at 36.
  if (plane && -plane->ThirdCam.z < 24) wanted = 1.5f * -plane->ThirdCam.z;
  glm::vec3 local = point->transform().localPosition();
  const float distance = -local.z;
  // The distance changes by at most one unit a second, so going from the home distance of 30 to 36
  // takes six seconds.
  local.z = -(distance + std::clamp(wanted - distance, -dt, dt));
  point->transform().SetLocalPosition(local);
  if (Camera* cam = menuCam.get()) {
    Transform& ct = cam->transform();
    ct.SetPosition(point->transform().position());
    ct.LookAt(t.position());
    if (menuID != menu_page::kHome && menuID != menu_page::kCredits) {
      glm::vec3 look = ct.eulerAngles();
      // The extra pitch has to follow LookAt, which sets the rotation anew each frame; it
      // therefore does not build up.
      look.x += 1.5f;
      ct.SetEulerAngles(look);
    }
  }
}

// ---- counters, timers, fade -------------------------------------------------------------------

void MenuControl::ShowCounters() {
  SetText(textFund, FormatNumber(funds, "#,##0"));
  SetText(textDiamond, FormatNumber(diamonds, "#,##0"));
  const std::string capacity = std::to_string(GameData::maxFuel);
  SetText(textFuel, std::to_string(fuel) + "/" + capacity);
  SetText(textFuelDial, "<color=brown><size=80>" + std::to_string(fuel) + "</size></color>/" + capacity);
}

void MenuControl::UpdateNumbers() {
  if (!GameData::gameSave) return;
  const GAMESAVE& save = *GameData::gameSave;
  bool changed = false;
  bool counting = false;
  if (funds != save.funds) {
    const int64_t gap = save.funds - funds;
    // Moves a twentieth of the gap per frame, so 1000 more funds start with a step of 50. Gaps
    // below 20 are closed at once, as the integer division would give 0 and the count would never
    // finish.
    funds = std::abs(gap) < 20 ? save.funds : funds + gap / 20;
    changed = counting = true;
  }
  if (diamonds != save.diamonds) {
    const int64_t gap = save.diamonds - diamonds;
    // Gaps over 100 shrink by a twentieth; smaller ones go one diamond at a time, so the last
    // stretch can be followed by eye.
    diamonds += std::abs(gap) > 100 ? gap / 20 : (gap > 0 ? 1 : -1);
    changed = counting = true;
  }
  if (fuel != save.fuel) {
    const bool rising = save.fuel > fuel;
    // One unit per frame, with the reward sound for each unit gained and none for units spent.
    fuel += rising ? 1 : -1;
    if (rising) PlaySound(menu_clip::kReward);
    changed = true;
  }
  isFuelPlay = fuel != save.fuel;
  if (counting != (isFundPlay || isDiamPlay)) {
    if (AudioSource* counter = sndCount.get()) {
      if (counting) {
        counter->loop = true;
        counter->Play();
      } else {
        counter->Stop();
      }
    }
  }
  isFundPlay = funds != save.funds;
  isDiamPlay = diamonds != save.diamonds;
  if (changed) ShowCounters();
}

void MenuControl::UpdateTime() {
  UpdateFuelClock();
  UpdateDeliveries();
}

void MenuControl::UpdateFuelClock() {
  if (!GameData::gameSave) return;
  const FuelClockReading clock = RunFuelClock(*GameData::gameSave, UtcNowTicks());
  // The reading counts past the due time, so its negative is the time still to wait.
  SetText(textTime, FormatHoursOfDay(-clock.overdue));
  // This runs about once a second, so the file is written only when the clock has altered the
  // save.
  if (clock.changed) GameData::SaveGame();
}

void MenuControl::UpdateFade() {
  if (fadeDir == 0) return;
  fadeCount += fadeDir;
  // The clamp matters when leaving, where fadeCount runs on to 360 while the image stays fully
  // opaque.
  if (ui::Image* fade = fadeImage.get()) fade->color.a = std::clamp(static_cast<float>(fadeCount) / kFadeSteps, 0.0f, 1.0f);
  if (fadeDir < 0) {
    if (fadeCount <= 0) {
      fadeDir = 0;
      if (ui::Image* fade = fadeImage.get()) fade->gameObject().SetActive(false);
    }
    return;
  }
  // An exact match shows the loading screen once, when the screen is fully covered. It relies on
  // fadeCount moving by one per frame.
  if (fadeCount == kFadeSteps) ShowLoadingScreen();
  if (fadeCount >= kLoadingEnd) {
    fadeDir = 0;
    engine().LoadScene(kMissionScene);
  }
}

// Works out each campaign's percentage from the save and, with withTotal, the overall one. The
// total goes into the save in memory; nothing is written to the file here.
void MenuControl::UpdatePercents(bool withTotal) {
  const size_t campaigns = std::min(campaignPercent.size(), GameData::campaignData.size());
  for (size_t c = 0; c < campaigns; ++c) {
    const size_t missions = GameData::campaignData[c].missionData.size();
    int done = 0;
    if (GameData::gameSave && c < GameData::gameSave->campaignSave.size())
      for (int32_t state : GameData::gameSave->campaignSave[c].missionState) done += state == 1 ? 1 : 0;
    // Each mission is worth a whole number of percent: with 20 missions and 7 done this gives 5 x
    // 7 = 35. A campaign without missions gives 0 rather than a division by zero.
    campaignPercent[c] = missions ? static_cast<int>(100 / missions) * done : 0;
    if (c < textPercent.size()) SetText(textPercent[c], std::to_string(campaignPercent[c]) + Dynamic(12));
  }
  if (!withTotal) return;
  // The first campaign weighs half as much as each of the others: 100, 50 and 0 percent make 20 +
  // 20 + 0 = 40.
  totalPercent = 0.2f * static_cast<float>(campaignPercent[0]) + 0.4f * static_cast<float>(campaignPercent[1]) +
                 0.4f * static_cast<float>(campaignPercent[2]);
  if (GameData::gameSave) GameData::gameSave->totalPercent = totalPercent;
  if (textPercent.size() > 3) SetText(textPercent[3], FormatNumber(static_cast<double>(totalPercent), "#,##0") + Dynamic(12));
}

// ---- transitions ------------------------------------------------------------------------------

GameObject* MenuControl::PageGroup(int page) const {
  switch (page) {
    case menu_page::kHome: return canvasMain.get();
    case menu_page::kCampaigns: return canvasCampaign.get();
    case menu_page::kSurvival:
    case menu_page::kFreeFlight: return canvasScene.get();
    case menu_page::kSettings: return canvasSetting.get();
    case menu_page::kCredits: return canvasCredit.get();
    case menu_page::kStats: return canvasStats.get();
    case menu_page::kMissions: return canvasMission.get();
    default: return canvasHanger.get();  // the hangars and their upgrade pages
  }
}

// Finds newly opened pages and dialogs by comparing with what was shown last frame, so the code
// that opens them need not start any animation.
void MenuControl::UpdateTransitions() {
  constexpr float kPageFade = 0.2f, kModalFade = 0.15f;  // seconds
  constexpr int kPopFrames = 9;
  constexpr float kPopFrom = 0.94f;
  const float dt = time().deltaTime;
  pageFade_.Update(dt);
  modalFade_.Update(dt);
  // A page that has just opened fades in; so does a dialog or an offer, its box growing into place.
  if (menuID != shownPage_) pageFade_.Start(PageGroup(menuID), kPageFade);
  shownPage_ = menuID;
  const Ref<GameObject>* modals[] = {&dialog, &getjtpanel, &getjbpanel, &getfjpanel};
  for (size_t k = 0; k < std::size(modals); ++k) {
    GameObject* layer = modals[k]->get();
    const bool shown = layer && layer->activeSelf();
    // Bit k of modalsShown_ remembers whether layer k was visible last frame. Only the change from
    // hidden to shown starts a fade, so an open dialog does not restart it every frame.
    const unsigned bit = 1u << k;
    if (shown && !(modalsShown_ & bit)) {
      modalFade_.Start(layer, kModalFade);
      // The first child is taken to be the dialog's box, so the box grows while the rest of the
      // layer only fades.
      popping_ = layer->transform().childCount() > 0 ? &layer->transform().GetChild(0)->gameObject() : nullptr;
      popFrame_ = 0;
    }
    modalsShown_ = shown ? modalsShown_ | bit : modalsShown_ & ~bit;
  }
  GameObject* target = popping_.get();
  if (!target || popFrame_ > kPopFrames) return;
  // Ease out: quick at first, settling on full size.
  const float t = static_cast<float>(popFrame_++) / kPopFrames;
  const float scale = kPopFrom + (1.0f - kPopFrom) * (1.0f - (1.0f - t) * (1.0f - t));
  target->transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

// ---- the theatre carousel and the credits -----------------------------------------------------

void MenuControl::PutCarousel() {
  // The theatres sit 0.2 apart on the 0..1 scroll range. The view starts one place further on, so
  // it slides into position: theatre 2 snaps to 0.4 and starts from 0.6.
  dragSnap = 0.2f * static_cast<float>(mapID);
  if (ui::ScrollRect* scroll = sceneScroll.get()) scroll->SetHorizontalNormalizedPosition(dragSnap + 0.2f);
}

void MenuControl::UpdateCarouselSnap() {
  ui::ScrollRect* scroll = sceneScroll.get();
  // The finger has control during a drag; snapping resumes after SceneDragEnd.
  if (!scroll || dragScene) return;
  const float position = scroll->horizontalNormalizedPosition();
  if (position < 0 || position > 1) return;
  const float speed = scroll->velocity.x;
  if (dragState == 1) {
    // A flick moves one theatre only. State 1 blocks another step until the speed drops below 500
    // or a new drag resets it.
    if (std::abs(speed) < 500) dragState = 0;
  } else if ((speed < -500 && dragSnap < 1) || (speed > 500 && dragSnap > 0)) {
    dragSnap += speed < 0 ? 0.2f : -0.2f;
    dragState = 1;
    // The small addition guards the truncation against rounding in the repeated 0.2 steps: a
    // product of 2.9999998 must still give theatre 3.
    mapID = static_cast<int>(dragSnap * 5 + 0.001f);
    UpdateMap();
  }
  // Capped at 1 so that a long frame lands on the target instead of passing it; uncapped, a frame
  // of 0.25 seconds would give 2.
  const float t = std::min(1.0f, 8 * time().deltaTime);
  scroll->SetHorizontalNormalizedPosition(position + t * (dragSnap - position));
}

void MenuControl::UpdateCredits() {
  ui::RectTransform* text = creditText.get();
  if (!text) return;
  const float dt = time().deltaTime;
  text->anchoredPosition.y += 60 * dt;
  // The text brightens by 0.5 a second up to 0.78, which takes about a second and a half from
  // fully clear.
  if (auto* label = text->gameObject().GetComponent<ui::Text>()) label->color.a = std::min(0.78f, label->color.a + 0.5f * dt);
  // At 60 units a second, a text starting at 0 reaches this height after about 36 seconds.
  if (text->anchoredPosition.y <= 2150) return;
  if (isEndCredit) {
    HideAllMenu();
    // Cleared so that credits opened later from the menu end like the back button instead of going
    // to the campaigns.
    isEndCredit = false;
    ButtonCampaigns();
  } else {
    ButtonBack();
  }
}

}  // namespace ail
