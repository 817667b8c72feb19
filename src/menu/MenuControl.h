#pragma once
// The menu scene's controller (scene 1). One class split over files by page:
//   MenuControl.cpp      creation, scene start, frame and step hooks, counters, fade, orbit
//   MenuNavigation.cpp   page groups, the dialog and its button sets, back, credits
//   MenuSettings.cpp     the settings page and its toggles
//   MenuStart.cpp        ButtonStart and the loading screen
//   MenuHangar*.cpp, MenuTheatres*.cpp, MenuRewards*.cpp   hangar, theatres and missions, rewards
// Buttons, toggles and sliders of the scene call its operations by name through MenuAction.
//
// Section index:
//   [STATE]     the fields that carry the menu's state
//   [SCENE]     scene objects the controller drives
//   [SHELL]     operations of the shell: hooks, navigation, settings, start
//   [HANGAR]    hangar, theatres and missions, fuel, rewards and statistics
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/HostListener.h"
#include "menu/MissionHandOver.h"
#include "menu/WidgetFade.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "scenery/MissionPics.h"

namespace ail {

class Airplane;
struct UPGRADEDATA;
class AudioClip;
class AudioSource;
class Camera;
class JSInterface;
class MenuMission;
class MenuText;
struct CubeMap;
struct ObjectTemplate;
namespace ui {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
struct Sprite;
}  // namespace ui

// Menu pages (`menuID`).
namespace menu_page {
inline constexpr int kHome = 0;
inline constexpr int kCampaigns = 1;
inline constexpr int kSurvival = 2;      // survival theatre carousel
inline constexpr int kFreeFlight = 3;    // free-flight theatre carousel
inline constexpr int kHangar = 4;        // visited from the home page
inline constexpr int kSettings = 5;
inline constexpr int kCredits = 6;
inline constexpr int kStats = 7;
inline constexpr int kMissions = 10;     // missions of a campaign
inline constexpr int kMissionHangar = 11;
inline constexpr int kSurvivalHangar = 21;
inline constexpr int kFreeFlightHangar = 31;
// Upgrade pages: 12, 22, 32 over hangars 11, 21, 31, and 42 over hangar 4.
}  // namespace menu_page

// Dialog button sets (`DialogButton`).
namespace menu_dialog {
inline constexpr int kBuy = 1, kDiamonds = 2, kFunds = 3, kFuel = 4, kQuit = 5, kOK = 6, kRate = 7,
                     kUnlock = 8, kReward = 9;
}  // namespace menu_dialog

// Menu sound clips (`PlaySound`).
namespace menu_clip {
inline constexpr int kClick = 0, kRefuse = 1, kStamp = 2, kReward = 3;
}  // namespace menu_clip

class MenuControl : public Behaviour, public HostListener, public MissionChoice {
  AIL_COMPONENT(MenuControl)

 public:
  // ============================== [STATE] ==============================
  static Ref<MenuControl> Instance;

  int menuID = 0;
  int menuBackID = 0;
  int gameMode = 0;  // game_mode:: codes; 30 while the hangar is visited from the home page
  int mapID = 0;     // theatre 0..5
  std::array<int, 3> missionID{0, 0, 0};  // chosen mission per campaign
  int missionPassed = 0;  // 1 while the first-completion reward sequence is pending
  int skyID = 0;
  int planeID = 0;  // aircraft on display and chosen for the mission
  std::array<float, 4> playerSpec{0, 0, 0, 0};  // effective specification handed to the mission
  int controlMode = 1;  // 1 touch stick, 0 tilt
  int invertY = 0;
  float volume_music = 0.6f;
  float volume_sound = 1.0f;  // the master volume of every sound, kept across scenes by the audio system
  int IGM = 0;  // 1: music during live missions
  int RPM = 1;  // 1: music during replays
  int tips_i = 0;  // next loading tip
  int64_t funds = 0, diamonds = 0;  // shown by the counters, chasing the save
  int fuel = 0;
  bool isFundPlay = false, isDiamPlay = false, isFuelPlay = false;  // counter sounds running
  int fadeDir = -1;    // -1 fading in, 1 fading out to the mission, 0 idle
  int fadeCount = 60;  // opacity = clamp(fadeCount / 60, 0, 1)
  int frameCount = 0;  // physics steps, 0..29
  int dir = 1;         // idle orbit direction of the display: 1, -1 or 0
  glm::vec2 orbitXY{0, 0};  // orbit rates (yaw, pitch), degrees per frame
  glm::vec2 lastXY{0, 0};   // last pointer position, canvas units
  bool dragPlane = false;
  bool dragScene = false;  // the theatre carousel is being dragged
  float dragSnap = 0;      // carousel position the scroll glides to, 0..1 in steps of 0.2
  int dragState = 0;       // 1 after a flick moved the carousel, until the scroll slows
  bool isEndCredit = false;  // credits opened by finishing a full campaign
  std::array<int, 3> campaignPercent{0, 0, 0};
  float totalPercent = 0;

  // ============================== [SCENE] ==============================
  // Page groups.
  Ref<GameObject> canvasMain, canvasScene, canvasHanger, canvasCampaign, canvasMission, canvasSetting,
      canvasCredit, canvasStats;
  // The modal dialog and its ten button sets (buttonDialFuel and buttonDialFuelFull are set 4).
  Ref<GameObject> dialog;
  Ref<ui::RectTransform> dialogBox;
  float dialogHeight = 380, dialogHeightFuel = 440;  // the box's; the fuel offer's holds the tank and count-down
  Ref<ui::Text> dialogTitle, dialogDesc;
  std::string dialogText;  // what dialogDesc says when no notice covers it
  Ref<GameObject> buttonDialBuy, buttonDialDiam, buttonDialFund, buttonDialFuel, buttonDialFuelFull,
      buttonDialQuit, buttonDialOK, buttonDialRate, buttonDialUnlock, buttonDialReward;
  // Settings: the three tab panels (controls, audio, cloud), their tab toggles and the controls.
  std::vector<Ref<GameObject>> settingPanels;
  std::vector<Ref<ui::Toggle>> settingTabs;
  Ref<ui::Toggle> toggleTilt, toggleTouch, toggleInvertY, toggleIGM, toggleRPM;
  Ref<ui::Toggle> toggleEnglish, toggleChinese;
  Ref<ui::Slider> barVolume, barSound;
  Ref<ui::Text> textCloudStatus;
  // Counters and the fuel clock.
  Ref<ui::Text> textFund, textDiamond, textFuel, textFuelDial, textTime;
  Ref<ui::Text> textTitle;
  Ref<GameObject> backButton;  // the top bar's back button, hidden on the home page
  std::vector<Ref<ui::Text>> textPercent;  // [0..2] campaigns, [3] the total
  // Fade and loading screen.
  Ref<ui::Image> fadeImage;
  Ref<GameObject> loadingScreen;
  Ref<ui::Image> loadingPicture;
  std::vector<std::shared_ptr<ui::Sprite>> loadingPics;
  Ref<ui::Text> textTip;
  // Credits.
  Ref<ui::RectTransform> creditText;
  // Theatre carousel (pages 2 and 3).
  Ref<ui::ScrollRect> sceneScroll;
  // The aircraft display: set-up point, orbit pivot, camera point, menu camera.
  Ref<GameObject> initTrans, Orbit, camPos;
  Ref<Camera> menuCam;
  std::vector<std::shared_ptr<ObjectTemplate>> airplanes;  // by aircraft number, as missions fly them
  std::vector<Ref<GameObject>> tutorialHints;
  // Sounds: [0] clips, [1] the counting loop; music.
  Ref<AudioSource> sndMenu, sndCount, BGM;
  std::vector<std::shared_ptr<AudioClip>> clips;
  std::shared_ptr<CubeMap> cubeMap;  // the menu's sky; painted at creation when the scene brings none
  Ref<MenuText> menuText;
  Ref<JSInterface> jsInterface;

  // ============================== [SHELL] ==============================
  void OnCreate() override;
  void OnSceneStart() override;
  void OnStep() override;
  void OnFrame() override;
  void OnRemoved() override;

  // HostListener: adverts and cloud answers (bodies with the fuel and reward pages).
  void HandleReward() override;
  void DialogNoFill() override;
  void DialogFill() override;
  void CloudButtons(int state) override;

  // MissionChoice: what the mission page's picture follows.
  int MenuPage() const override { return menuID; }
  int ChosenGameMode() const override { return gameMode; }
  int ChosenMissionIndex() const override {
    return gameMode >= 0 && gameMode < static_cast<int>(missionID.size()) ? missionID[static_cast<size_t>(gameMode)] : -1;
  }

  void PlaySound(int clip);
  // Line `entry` of the dynamic text table, or empty.
  std::string Dynamic(int entry) const;
  std::string StaticLine(int line) const;  // line `line` of the static table, or empty
  void SetTitle(int entry);  // -1 clears it

  // Navigation.
  void HideAllMenu();
  void DialogButton(int dial);
  void SetDialogHeight(float height);
  void SetDialogText(const std::string& text);  // the description, kept to show again after an advert notice
  void ShowDialog(int titleEntry, const std::string& description, int dial);
  void ButtonBack();
  void ButtonCancel();
  void ButtonYes();
  void ShowHome();
  void OpenPage(int page);   // the page a scene start opens ("MenuID")
  void ShowCampaignList();   // back to the campaign list
  void ShowHangarOf(int page);  // the hangar page `page` (4, 11, 21, 31) after an upgrade page
  void PutCarousel();           // carousel on `mapID`
  void ButtonCredit();
  void ButtonQuit();  // asks before leaving the game
  void ButtonQuitYes();

  // Settings.
  void ButtonSettings();
  void ToggleControl(bool isOn);
  void ToggleAudio(bool isOn);
  void ToggleCloud(bool isOn);
  void ToggleTilt(bool isOn);
  void ToggleTouch(bool isOn);
  void ToggleInvertY(bool isOn);
  void ToggleIGM(bool isOn);
  void ToggleRPM(bool isOn);
  void BarVolume(float value);
  void BarSound(float value);
  void ToggleEnglish(bool isOn);
  void ToggleChinese(bool isOn);
  void SetLanguage(std::string_view code);  // "en" or "zh"
  void ButtonCalibReset();
  void StoreSettings() const;
  void ShowSettings();  // the settings controls from the fields

  // The display aircraft's orbit.
  void DragBegin();
  void DragEnd();
  void SceneDragBegin();
  void SceneDragEnd();
  void ResetOrbit();

  // Timers, counters and fade.
  void UpdateTime();   // fuel clock, then deliveries and upgrades
  void UpdateFuelClock();
  void UpdateNumbers();
  void UpdateFade();
  void UpdatePercents(bool withTotal = false);  // campaign percentages and texts; `totalPercent` when asked
  void ShowCounters();

  // Mission start. CurrentChoice is what ButtonStart hands over (MissionHandOver.h).
  MenuChoice CurrentChoice() const;
  void ButtonStart();
  void StartFadeOut();
  void ShowLoadingScreen();
  void SaveMission() const;  // the hand-over file of the current choice
  void LoadMission();        // replays the last mission started

  // ============================== [HANGAR] ==============================
  // Hangar and upgrades; theatres, campaigns and missions; fuel, rewards and statistics.
  // The shell calls: InitPlane (scene start), ButtonScene, ButtonCampaigns, ButtonCampaign,
  // ButtonSurvival (scene start and back), UpdateMap (carousel snap), UpdateReward (mission page
  // frames), UpdateDeliveries (the rest of UpdateTime). It reads rewardState and rewardCount.
  int rewardState = 0;  // reward sequence stage; 0 none
  int rewardCount = 0;  // steps into the current reward stage

  // ---- hangar and upgrades (MenuHangar.cpp, MenuHangarUpgrades.cpp) ----
  std::vector<int> hangerPlanes;     // aircraft numbers the hangar pages through
  int hanger_i = 0;                  // index into hangerPlanes of the aircraft shown
  std::array<float, 14> planePV{};   // power value per aircraft number, computed when shown
  Ref<Airplane> player;              // the display aircraft
  int64_t finishBD = 0;              // diamonds that finish the shown aircraft's delivery now
  int64_t finishUD = 0;              // diamonds that finish a running stage of the shown aircraft
  std::vector<Ref<GameObject>> dots;  // page dots, one per entry of hangerPlanes
  // Hangar scene objects.
  Ref<GameObject> groupAircraft, groupUpgrade;  // the aircraft view and the upgrade view
  Ref<ui::RectTransform> panelSpec;             // the specification bars, -215 on the hangar, 200 upgrading
  Ref<GameObject> panelStart, panelUpgrade, panelTraining, panelBuy, panelDelivery, panelInfo;
  std::array<Ref<GameObject>, 2> upgradeEnabled, upgradeDisabled;  // [0] start panel, [1] upgrade panel
  std::array<Ref<ui::RectTransform>, 4> uiSpec, uiDelta;           // value and next-stage bars
  std::array<Ref<ui::Text>, 4> textStage, textUTime, textUPrice, textUPriceGold, textUFPrice;
  std::array<Ref<ui::Button>, 4> buttonUpgradeBuy, buttonUpgradeBuyGold, buttonUpgradeFin;
  std::array<Ref<ui::Text>, 2> textStageTotal;  // stage totals of the start and upgrade-entry panels
  Ref<ui::Text> textPlanePrice;
  Ref<ui::Text> textModel, textPV, textMissionCost, textMissionPV, textDelivery, textFinishPrice;
  Ref<GameObject> buttonLeft, buttonRight;
  Ref<ui::RectTransform> hangerDots;  // parent of the page dots
  std::shared_ptr<ObjectTemplate> hangerDot;
  std::array<std::shared_ptr<ui::Sprite>, 3> dotSprite;  // not owned / locked, in delivery / open, owned / done

  void ButtonHanger();
  void ButtonScene(int sID);
  void InitPlane(int pID);
  void UpdateHanger();
  void ButtonLeft();
  void ButtonRight();
  void ButtonBuyPlane();
  void ButtonDialBuy();
  void ButtonBuyFin();
  void ButtonFreePlane();
  void getfreeplane();
  void ButtonUpgrade();
  void ButtonSpecs();
  void ButtonBuyUpgrade(int sID);
  void ButtonBuyUpgradeGold(int sID);
  void ButtonUpgradeFin(int sID);
  void UpdateDeliveries();  // the timer pass's deliveries and upgrade stages
  bool OnUpgradePage() const;  // pages 12, 22, 32, 42
  void ShowOwnedPanels();      // the panels of an owned aircraft, with its stage totals
  void ShowStageTotals();
  void ShowPower();            // the power value, against the mission's on campaign pages
  void ShowDisplayAircraft(int pID);
  void ResetHangarOrbit();
  void StartDelivery(int pID);  // bought or granted: in delivery from now
  void RefuseFunds();           // the not-enough-funds dialog with the refusal sound
  void RefuseDiamonds();

  // ---- theatres, campaigns and missions (MenuTheatres.cpp) ----
  bool freemode = false;  // the carousel is the free-flight one
  float missionX = 0;     // pointer x at the start of a swipe on the mission card
  std::vector<Ref<GameObject>> dotsMission, dotsScene;
  Ref<MenuMission> menuMission;
  Ref<GameObject> groupMissionLocked, groupMissionOpen, panelSceneLocked, panelSceneOpen;
  Ref<ui::Text> textUnlockPrice;
  Ref<ui::RectTransform> missionDots, sceneDots;  // parents of the dots
  std::shared_ptr<ObjectTemplate> sceneDot;
  std::vector<Ref<ui::Image>> imagesScene;  // the carousel's theatre pictures
  std::vector<std::shared_ptr<ui::Sprite>> picsScene;
  std::shared_ptr<ui::Sprite> picsLocked;
  std::vector<Ref<ui::Toggle>> toggleSky;

  void ButtonCampaigns();
  void ButtonCampaign(int mID);
  void UpdateMission();
  void ButtonMissionL();
  void ButtonMissionR();
  void MissionDragBegin();
  void MissionDragEnd();
  void ButtonMission();
  void ButtonUnlockMission();
  void ButtonSurvival(int mode);
  void ButtonTheatre();  // the carousel's theatre in view: ButtonScene(mapID)
  void ToggleSky(int sID);
  void unlocklevel();
  void UpdateMap();

  // ---- fuel, rewards and statistics (MenuRewards.cpp, MenuRewardSequence.cpp) ----
  int missionsPassed = 0;  // completed missions of the current campaign, counted at state 1
  int rewardGold = 0, rewardPercent = 0;  // the diamond reward found at state 2
  std::array<Ref<ui::RectTransform>, 4> rewardHide;  // 0 and 1 slide in, 2 and 3 hidden meanwhile
  Ref<GameObject> imageCompleted;
  Ref<ui::Text> textRewardPercent, textRewardGold, textStats;
  Ref<ui::Image> imageRewardCampaign, imageSceneUnlocked;
  Ref<ui::Text> textSceneUnlocked;
  std::vector<int> sceneNameLines;  // per theatre: the static table's line of its name
  std::vector<std::shared_ptr<ui::Sprite>> picsCampaign;
  std::array<Ref<ui::Button>, 2> buttonCloud;  // cloud save, cloud load
  Ref<GameObject> getjtpanel, getjbpanel, getfjpanel;
  std::string storeLink, socialLink;

  void ButtonFuel();
  void ButtonRefill();
  void ShowRewardedAd();
  void ButtonFreeDiamonds();
  void ButtonFreeFunds();
  // After a watched rewarded video: the currency, the totals earned, the save and the notice.
  void PayForVideo(int64_t funds, int32_t diamonds, const char* notice);
  // The stage an upgrade of specification value `sID` would buy next; none past the last.
  const UPGRADEDATA* NextUpgradeStage(int sID);
  void ShowgetjtPane();
  void ShowgetjbPane();
  void ShowgetfjPane();
  void UpdateReward();
  void ButtonStats();
  void ButtonAchievement();
  void ButtonLeaderboard();
  void ButtonCloudSave();
  void ButtonCloudLoad();
  void ButtonCloudSaveUI();
  void ButtonRate();
  void ButtonFacebook();
  void OpenLink(const std::string& url) const;  // a web address from the scene, through the host
  std::string StatsText() const;
  int DecideReward();        // state 2 of the sequence; the next state
  bool UnlockTheatre();      // the theatre rule of `missionsPassed`, with its dialog; true on a match
  void EndRewardPending();   // missionPassed 0, also in the settings store
  void EndCampaignCheck();   // a finished campaign opens the campaign list or the credits
  Ref<GameObject> offerPending;  // the advert offer panel shown when offerSteps runs out
  int offerSteps = 0;
  void UpdateOffers();  // each physics step
  bool OfferShown() const;
  void CloseOffers();   // closed with the dialog, by its cross, a watched video or back

  // Fields of the pages above, listed from their files.
  static void DescribeHangarFields(FieldList<MenuControl>& f);
  // ---- end of [HANGAR] ----

 private:
  void BindControls();
  void UpdateOrbit();
  void UpdateCarouselSnap();
  void UpdateCredits();
  void UpdateTransitions();  // a page, dialog or offer that appears fades in
  void CloseDialog();        // what cancel and back do to an open dialog
  GameObject* PageGroup(int page) const;
  bool pointerWasDown_ = false;
  int shownPage_ = -1;
  unsigned modalsShown_ = 0;  // bits: the dialog and the three offers, as last seen
  WidgetFade pageFade_, modalFade_;
  Ref<GameObject> popping_;  // a dialog's box growing into place
  int popFrame_ = 0;
};

}  // namespace ail
