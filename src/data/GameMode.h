#pragma once
// Codes of the game mode: the "GameMode" setting, GameControl::gameMode and the catalogue's
// per-campaign rows. Campaigns are numbered from 0 (the training campaign).

namespace ail::game_mode {

inline constexpr int kTraining = 0;     // campaign 0
inline constexpr int kCampaign1 = 1;
inline constexpr int kCampaign2 = 2;
inline constexpr int kSurvival = 10;
inline constexpr int kFreeFlight = 20;
inline constexpr int kHangarVisit = 30;

inline constexpr bool IsCampaign(int mode) { return mode >= kTraining && mode <= kCampaign2; }

}  // namespace ail::game_mode
