// The settings page: control mode, pitch inversion, sound and music, language and the tilt calibration. The
// values are stored when the page is left with back; the language applies at once.
#include "data/SettingsKeys.h"
#include "host/Constant.h"
#include "menu/MenuControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "text/LocalizationManager.h"
#include "text/MenuText.h"

namespace ail {

namespace {
constexpr int kSettingsTitle = 4, kCalibratedTitle = 42, kCalibratedText = 43;

// Sets the switch without calling its change handler, so filling in the page plays no click and
// writes no value back into the menu.
void SetToggle(const Ref<ui::Toggle>& toggle, bool on) {
  if (ui::Toggle* t = toggle.get()) t->SetIsOnWithoutNotify(on);
}
}  // namespace

void MenuControl::ButtonSettings() {
  Constant::changeState(SceneState::SkinMenu);
  if (GameObject* home = canvasMain.get()) home->SetActive(false);
  if (GameObject* page = canvasSetting.get()) page->SetActive(true);
  SetTitle(kSettingsTitle);
  // Clears the message of an earlier cloud transfer, which would otherwise greet the player on a
  // fresh visit.
  if (ui::Text* status = textCloudStatus.get()) status->text.clear();
  menuID = menu_page::kSettings;
  PlaySound(menu_clip::kClick);
  // SetIsOn is used here rather than the silent SetToggle, because panels are shown by tab
  // handlers such as ToggleControl.
  if (!settingTabs.empty())
    if (ui::Toggle* first = settingTabs[0].get()) first->SetIsOn(true);
}

// Brings the widgets in line with the menu's fields and applies both volumes to the audio. Values
// flow one way only, from fields to widgets, hence the setters that don't notify.
void MenuControl::ShowSettings() {
  SetToggle(toggleTouch, controlMode == 1);
  SetToggle(toggleTilt, controlMode == 0);
  SetToggle(toggleInvertY, invertY == 1);
  if (ui::Slider* bar = barVolume.get()) bar->SetValueWithoutNotify(volume_music);
  if (AudioSource* music = BGM.get()) music->volume = volume_music;
  if (ui::Slider* bar = barSound.get()) bar->SetValueWithoutNotify(volume_sound);
  if (AudioSystem* audio = engine().system<AudioSystem>()) audio->SetMasterVolume(volume_sound);
  SetToggle(toggleIGM, IGM == 1);
  SetToggle(toggleRPM, RPM == 1);
  const MenuText* text = menuText.get();
  // lang_i 1 is Chinese; any other value, or a missing menuText, shows the English switch as on.
  const bool chinese = text && text->lang_i == 1;
  SetToggle(toggleChinese, chinese);
  SetToggle(toggleEnglish, !chinese);
}

// Writes the fields that the handlers below change only in memory. Language and calibration are
// not among them, as SetLanguage and ButtonCalibReset deal with those at the press.
void MenuControl::StoreSettings() const {
  SettingsStore& s = device().settings;
  keys::Set(s, keys::kControlMode, controlMode);
  keys::Set(s, keys::kInvertY, invertY);
  keys::Set(s, keys::kVolumeMusicInMenu, volume_music);
  keys::Set(s, keys::kVolumeSound, volume_sound);
  keys::Set(s, keys::kIGM, IGM);
  keys::Set(s, keys::kRPM, RPM);
}

// Handles both directions of its tab: true shows the panel, false hides it. Panels are found by
// position, 0 for control, 1 for audio and 2 for cloud, so settingPanels must keep that order.
void MenuControl::ToggleControl(bool isOn) {
  PlaySound(menu_clip::kClick);
  if (!settingPanels.empty())
    if (GameObject* panel = settingPanels[0].get()) panel->SetActive(isOn);
}
void MenuControl::ToggleAudio(bool isOn) {
  PlaySound(menu_clip::kClick);
  if (settingPanels.size() > 1)
    if (GameObject* panel = settingPanels[1].get()) panel->SetActive(isOn);
}
void MenuControl::ToggleCloud(bool isOn) {
  PlaySound(menu_clip::kClick);
  if (settingPanels.size() > 2)
    if (GameObject* panel = settingPanels[2].get()) panel->SetActive(isOn);
}

// Reacts only to being switched on. Tilt and touch are a pair, and if the one going off also wrote
// controlMode, the result would depend on which handler ran last.
void MenuControl::ToggleTilt(bool isOn) {
  if (isOn) controlMode = 0;
}
void MenuControl::ToggleTouch(bool isOn) {
  if (isOn) controlMode = 1;
}
// Kept as 1 or 0 rather than bool, the form ShowSettings compares with and StoreSettings writes.
void MenuControl::ToggleInvertY(bool isOn) { invertY = isOn ? 1 : 0; }
void MenuControl::ToggleIGM(bool isOn) { IGM = isOn ? 1 : 0; }
void MenuControl::ToggleRPM(bool isOn) { RPM = isOn ? 1 : 0; }

void MenuControl::BarVolume(float value) {
  volume_music = value;
  if (AudioSource* music = BGM.get()) {
    music->volume = value;
    // Starts music that isn't running once the slider leaves zero. Dragging down to zero only
    // silences it; playback goes on.
    if (value > 0 && !music->isPlaying()) music->Play();
  }
}

// Goes to the audio system's master volume, whereas BarVolume sets the one music source.
void MenuControl::BarSound(float value) {
  volume_sound = value;
  if (AudioSystem* audio = engine().system<AudioSystem>()) audio->SetMasterVolume(value);
}

// The choice is the player's from now on: it is stored under "lang" and wins over the device's
// language at every later start.
void MenuControl::ToggleEnglish(bool isOn) {
  if (isOn) SetLanguage(LocalizationManager::english);
}
void MenuControl::ToggleChinese(bool isOn) {
  if (isOn) SetLanguage(LocalizationManager::chinese);
}

// The localization manager learns the code first, so the choice counts even when there is no
// menuText. After the texts are reloaded, the title and percentages are set again, as code fills
// them in. The title is always that of the settings, so this belongs to that page alone.
void MenuControl::SetLanguage(std::string_view code) {
  PlaySound(menu_clip::kClick);
  LocalizationManager::GetInstance(engine().assets()).setLang(code);
  MenuText* text = menuText.get();
  if (!text) return;
  text->Load(LanguageOfCode(code));
  SetTitle(kSettingsTitle);
  UpdatePercents();
}

void MenuControl::ButtonCalibReset() {
  SettingsStore& s = device().settings;
  // Goes back to the defaults held by the keys themselves, the same values a device with nothing
  // stored would use. They are written at once and don't wait for StoreSettings.
  keys::Set(s, keys::kCalibX, keys::kCalibX.whenAbsent);
  keys::Set(s, keys::kCalibY, keys::kCalibY.whenAbsent);
  PlaySound(menu_clip::kClick);
  ShowDialog(kCalibratedTitle, Dynamic(kCalibratedText), menu_dialog::kOK);
}

}  // namespace ail
