#pragma once
// Every key the game keeps in the device's settings store, with its type and the value readers
// use when it is absent. The keys carry the menu's choice to the mission scene and keep small
// settings. Integers are 32-bit, floats single precision.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device/SettingsStore.h"

namespace ail::keys {

template <class T>
struct Key {
  std::string_view name;
  T whenAbsent;
};
// A key whose readers keep the value they already hold when it is absent.
template <class T>
struct KeptKey {
  std::string_view name;
};

inline constexpr Key<int32_t> kGameMode{"GameMode", 0};
inline constexpr Key<int32_t> kMapID{"MapID", 0};  // theatre 0 to 5
inline constexpr std::array<KeptKey<int32_t>, 3> kMissionID{{{"MissionID0"}, {"MissionID1"}, {"MissionID2"}}};
inline constexpr Key<int32_t> kSkyID{"SkyID", 0};
inline constexpr Key<int32_t> kPlaneID{"PlaneID", 0};
inline constexpr Key<int32_t> kSecWeapon{"SecWeapon", 0};  // written for campaign missions; nothing reads it
inline constexpr std::array<KeptKey<float>, 4> kPlayerSpec{{{"playerSpec0"}, {"playerSpec1"}, {"playerSpec2"}, {"playerSpec3"}}};
inline constexpr Key<int32_t> kReplay{"Replay", 0};                // 1: play the recorded flight back
inline constexpr Key<int32_t> kMissionPassed{"MissionPassed", 0};  // 1: the menu runs the reward sequence
inline constexpr Key<int32_t> kMenuID{"MenuID", 0};                // menu page to open
inline constexpr Key<int32_t> kControlMode{"ControlMode", 1};      // 1 touch stick, 0 tilt; set by the menu
inline constexpr Key<int32_t> kInvertY{"InvertY", 0};
inline constexpr Key<float> kVolumeMusicInMenu{"volume_music", 0.6f};     // 0 to 1
inline constexpr Key<float> kVolumeMusicInMission{"volume_music", 1.0f};  // the same key, read by the mission scene
inline constexpr Key<float> kVolumeSound{"volume_sound", 1.0f};  // 0 to 1: every sound, music included
inline constexpr Key<int32_t> kIGM{"IGM", 0};  // 1: music during live missions
inline constexpr Key<int32_t> kRPM{"RPM", 1};  // 1: music during replays
inline constexpr Key<int32_t> kTipsI{"tips_i", 0};
inline constexpr Key<float> kCalibX{"CalibX", -0.7071f};
inline constexpr Key<float> kCalibY{"CalibY", -0.7071f};
// "en" or "zh"; when absent the text component sets it from the host channel on first use.
inline constexpr Key<std::string_view> kLang{"lang", ""};
inline constexpr Key<int32_t> kSplashI{"splash_i", 0};

inline int32_t Get(const SettingsStore& s, Key<int32_t> k) { return s.GetInt(k.name, k.whenAbsent); }
inline float Get(const SettingsStore& s, Key<float> k) { return s.GetFloat(k.name, k.whenAbsent); }
inline std::string Get(const SettingsStore& s, Key<std::string_view> k) { return s.GetString(k.name, k.whenAbsent); }
inline int32_t Get(const SettingsStore& s, KeptKey<int32_t> k, int32_t current) { return s.GetInt(k.name, current); }
inline float Get(const SettingsStore& s, KeptKey<float> k, float current) { return s.GetFloat(k.name, current); }

inline void Set(SettingsStore& s, Key<int32_t> k, int32_t value) { s.SetInt(k.name, value); }
inline void Set(SettingsStore& s, Key<float> k, float value) { s.SetFloat(k.name, value); }
inline void Set(SettingsStore& s, Key<std::string_view> k, std::string_view value) { s.SetString(k.name, value); }
inline void Set(SettingsStore& s, KeptKey<int32_t> k, int32_t value) { s.SetInt(k.name, value); }
inline void Set(SettingsStore& s, KeptKey<float> k, float value) { s.SetFloat(k.name, value); }

}  // namespace ail::keys
