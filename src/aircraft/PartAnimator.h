#pragma once
// Plays named clips that move parts of a model: each track turns one part from one local Euler
// angle (degrees) to another between two times (seconds into the clip). Used for the landing gear
// ("Takeoff" retracts, "Land" extends) and the bomb bay ("Open", "Close"). Stepped with game time,
// so a clip's length in physics steps is exact.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace ail {

struct PartTrack {
  Ref<GameObject> part;
  glm::vec3 from{0.0f};  // local Euler degrees at `start`
  glm::vec3 to{0.0f};    // local Euler degrees at `end`
  float start = 0;       // seconds into the clip
  float end = 1;
};

struct PartClip {
  std::string name;
  float length = 2;  // seconds; the clip stops here
  std::vector<PartTrack> tracks;
};

class PartAnimator : public Behaviour {
  AIL_COMPONENT(PartAnimator)

 public:
  std::vector<PartClip> clips;

  // Starts the clip from its beginning; false for an unknown name.
  bool Play(std::string_view clip);
  // Moves the playing clip to `seconds` (stopping it at or past its end).
  void Seek(float seconds);
  bool isPlaying() const { return playing_ >= 0; }
  const PartClip* current() const { return current_ >= 0 ? &clips[static_cast<size_t>(current_)] : nullptr; }
  float time() const { return time_; }

  void Advance(float seconds);
  void OnStep() override;

 private:
  void Pose();
  int current_ = -1;  // the clip last played
  int playing_ = -1;  // the clip playing now, or -1
  float time_ = 0;
};

template <>
struct FieldCodec<PartTrack> {
  static bool Read(const nlohmann::json& j, PartTrack& out, FieldReadContext& ctx);
  static nlohmann::json Write(const PartTrack& v, const FieldWriteContext& ctx);
};
template <>
struct FieldCodec<PartClip> {
  static bool Read(const nlohmann::json& j, PartClip& out, FieldReadContext& ctx);
  static nlohmann::json Write(const PartClip& v, const FieldWriteContext& ctx);
};

}  // namespace ail
