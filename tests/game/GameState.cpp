/*
 * Flattens a running fight into labelled 32-bit values, so that two runs can be compared bit for
 * bit or reduced to one number. Capture goes through the rigid bodies, the targets, the bullets
 * and last the kill counters, and a Recorder files each value under the object begun before it.
 * FirstDifference names the first place where two captures part, while Hash sees only the values.
 * Order is part of the result: both depend on the engine listing its objects in the same sequence.
 */
#include "game/GameState.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <fmt/format.h>

#include "data/GameData.h"
#include "mission/GameControl.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/Bullet.h"
#include "weapons/Target.h"

namespace ail::test {

namespace {

class Recorder {
 public:
  explicit Recorder(GameState& state) : state_(state) {}

  void Begin(const GameObject& object) {
    // The number is the position in the whole capture, so objects sharing a name stay distinct,
    // and one that is both a body and a target gets two labels.
    state_.objects.push_back(fmt::format("{} #{}", object.name, state_.objects.size()));
    current_ = static_cast<int>(state_.objects.size()) - 1;
  }
  // Copies the bits unrounded, so even 0.0 and -0.0 count as different.
  void Add(const char* field, float value) { Add(field, std::bit_cast<uint32_t>(value)); }
  // Keeps the low 32 bits: 4294967301 is recorded as 5.
  void Add(const char* field, int64_t value) { Add(field, static_cast<uint32_t>(value)); }
  void Add(const char* field, uint32_t bits) { state_.entries.push_back({current_, field, bits}); }
  void Add(const char* const (&names)[3], const glm::vec3& v) {
    for (int k = 0; k < 3; ++k) Add(names[k], v[k]);
  }
  void Counters() { current_ = -1; }

 private:
  GameState& state_;
  int current_ = -1;
};

}  // namespace

GameState GameState::Capture(const Engine& engine, const GameControl& control) {
  GameState state;
  Recorder r(state);
  std::vector<Rigidbody*> bodies;
  engine.FindObjectsOfType(bodies);
  for (const Rigidbody* body : bodies) {
    r.Begin(body->gameObject());
    r.Add({"position.x", "position.y", "position.z"}, body->transform().position());
    glm::quat q = body->transform().rotation();
    r.Add("rotation.w", q.w);
    r.Add({"rotation.x", "rotation.y", "rotation.z"}, glm::vec3(q.x, q.y, q.z));
    r.Add({"velocity.x", "velocity.y", "velocity.z"}, body->velocity());
    r.Add({"angularVelocity.x", "angularVelocity.y", "angularVelocity.z"}, body->angularVelocity());
  }
  std::vector<Target*> targets;
  engine.FindObjectsOfType(targets);
  for (const Target* target : targets) {
    r.Begin(target->gameObject());
    // The braces choose the int64_t overload; a plain int would be ambiguous between the three.
    r.Add("blood", int64_t{target->blood});
    r.Add("isDead", int64_t{target->isDead});
  }
  std::vector<Bullet*> bullets;
  engine.FindObjectsOfType(bullets);
  for (const Bullet* bullet : bullets) {
    r.Begin(bullet->gameObject());
    r.Add({"position.x", "position.y", "position.z"}, bullet->transform().position());
  }
  r.Counters();
  r.Add("controller planeKills", int64_t{control.planeKills});
  // Without a save these four entries are missing, which changes the entry count and so the hash.
  if (const auto& save = GameData::gameSave) {
    r.Add("save planeKills", save->planeKills);
    r.Add("save shipKills", save->shipKills);
    r.Add("save carKills", save->carKills);
    r.Add("save buildingKills", save->buildingKills);
  }
  return state;
}

// 64-bit FNV-1a, fed low byte first so that the machine's byte order does not matter. Names are
// left out, so renaming an object or a field keeps a pinned hash valid.
uint64_t GameState::Hash() const {
  uint64_t h = 14695981039346656037ull;
  auto mix = [&h](uint32_t word) {
    for (int k = 0; k < 4; ++k) {
      h ^= (word >> (8 * k)) & 0xffu;
      h *= 1099511628211ull;
    }
  };
  mix(static_cast<uint32_t>(entries.size()));
  for (const Entry& e : entries) mix(e.bits);
  return h;
}

std::string GameState::FirstDifference(const GameState& a, const GameState& b) {
  auto where = [](const GameState& s, const Entry& e) {
    return e.object < 0 ? std::string(e.field) : s.objects[static_cast<size_t>(e.object)] + " " + e.field;
  };
  size_t n = std::min(a.entries.size(), b.entries.size());
  for (size_t k = 0; k < n; ++k) {
    const Entry& x = a.entries[k];
    const Entry& y = b.entries[k];
    // Labels are compared before values, so an object added or lost is reported as such and not as
    // a puzzling change of bits.
    bool sameObject = (x.object < 0 && y.object < 0) ||
                      (x.object >= 0 && y.object >= 0 && a.objects[static_cast<size_t>(x.object)] == b.objects[static_cast<size_t>(y.object)]);
    if (!sameObject || std::string_view(x.field) != y.field)
      return fmt::format("entry {}: {} against {}", k, where(a, x), where(b, y));
    if (x.bits != y.bits) return fmt::format("{}: bits {:#010x} against {:#010x}", where(a, x), x.bits, y.bits);
  }
  // Reached when the shorter capture matches the start of the longer one. An empty result means
  // the two are identical.
  if (a.entries.size() != b.entries.size())
    return fmt::format("{} entries against {}", a.entries.size(), b.entries.size());
  return {};
}

}  // namespace ail::test
