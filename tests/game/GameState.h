#pragma once
// What a game-level determinism check compares, as raw bits: the pose and velocities of every body
// (position, rotation, velocity, angular velocity), every target's hit points and death, every
// bullet in flight, and the kill counters of the mission controller and the save. Objects are
// listed in creation order, so two runs of the same fight list them alike.
#include <cstdint>
#include <string>
#include <vector>

namespace ail {
class Engine;
class GameControl;
}  // namespace ail

namespace ail::test {

struct GameState {
  struct Entry {
    int object;         // index into `objects`, -1 for a counter of the mission
    const char* field;  // "position.x", "blood", "planeKills", ...
    uint32_t bits;      // a float's bits or an integer's low 32 bits
  };
  std::vector<std::string> objects;  // "name #k", k the object's rank among those recorded
  std::vector<Entry> entries;

  static GameState Capture(const Engine& engine, const GameControl& control);
  // FNV-1a over the field bits (and the number of entries), 64 bits.
  uint64_t Hash() const;
  // Empty when both hold the same bits; otherwise names the first field that differs.
  static std::string FirstDifference(const GameState& a, const GameState& b);
};

}  // namespace ail::test
