#pragma once
// The scene states the publisher bridge hears through Constant::changeState, for the host's own
// statistics and advert placement; a notification only. The names are the publisher's; the
// comments say when the game sends each. The publisher's enumeration goes on to 22; the game's
// own code never sends those.
namespace ail {

enum class SceneState : int {
  MainMenu = 1,          // the menu scene starts
  StartGame = 2,         // a mission starts, is retried or replayed
  GameOver = 3,          // the mission's end screen
  Pause = 4,             // the campaign pages
  Achievements = 5,      // survival theatres
  GameGuide = 6,         // free-flight theatres
  ShopMenu = 7,          // the hangar
  SkinMenu = 8,          // the settings page
  ChestMenu = 9,         // the statistics page
  PlayMenu = 10,         // theatre selection
  DifficultySelect = 11, // the mission is paused
};

}  // namespace ail
