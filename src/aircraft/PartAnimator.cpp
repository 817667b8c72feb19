/*
 * Runs at most one clip at a time and turns the parts its tracks name. Play picks a clip and
 * resets the clock; after that OnStep, Advance and Seek move the clock by one physics step at a
 * time, and Pose turns the clock into part angles. The codecs at the end read and write `clips` as
 * JSON for the field registered below.
 */
#include "aircraft/PartAnimator.h"

#include <algorithm>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace ail {

AIL_REGISTER_COMPONENT(PartAnimator, Behaviour) { f.Add("clips", &PartAnimator::clips); }

bool PartAnimator::Play(std::string_view clip) {
  for (size_t k = 0; k < clips.size(); ++k) {
    if (clips[k].name != clip) continue;
    current_ = playing_ = static_cast<int>(k);
    time_ = 0;
    // Tracks that start later in the clip also snap to their `from` angle here, because Pose
    // clamps their progress to 0.
    Pose();
    return true;
  }
  return false;
}

void PartAnimator::Seek(float seconds) {
  if (playing_ < 0) return;
  time_ = seconds;
  Pose();
  // The stop comes after Pose, which indexes `clips` with playing_ and so needs it valid; this
  // order also gives the parts their final angles.
  if (time_ >= clips[static_cast<size_t>(playing_)].length) playing_ = -1;
}

void PartAnimator::Advance(float seconds) { Seek(time_ + seconds); }

void PartAnimator::OnStep() { Advance(Time::kStep); }

void PartAnimator::Pose() {
  const PartClip& clip = clips[static_cast<size_t>(playing_)];
  for (const PartTrack& track : clip.tracks) {
    GameObject* part = track.part.get();
    if (!part) continue;
    float span = track.end - track.start;
    // With start 0.5 and end 1.5, a clock of 0.75 gives 0.25. A track without a positive span
    // jumps to `to` at its start, which avoids dividing by zero.
    float u = span > 0 ? std::clamp((time_ - track.start) / span, 0.0f, 1.0f) : (time_ >= track.start ? 1.0f : 0.0f);
    part->transform().SetLocalEulerAngles(track.from + (track.to - track.from) * u);
  }
}

bool FieldCodec<PartTrack>::Read(const nlohmann::json& j, PartTrack& out, FieldReadContext& ctx) {
  if (!j.is_object()) {
    ctx.error = "expected a track {\"part\", \"from\", \"to\", \"start\", \"end\"}";
    return false;
  }
  // Filled on the side, so a failed read leaves `out` untouched; absent keys keep the struct's
  // defaults.
  PartTrack t;
  if (j.contains("part") && !FieldCodec<Ref<GameObject>>::Read(j["part"], t.part, ctx)) return false;
  if (j.contains("from") && !FieldCodec<glm::vec3>::Read(j["from"], t.from, ctx)) return false;
  if (j.contains("to") && !FieldCodec<glm::vec3>::Read(j["to"], t.to, ctx)) return false;
  if (j.contains("start") && !FieldCodec<float>::Read(j["start"], t.start, ctx)) return false;
  if (j.contains("end") && !FieldCodec<float>::Read(j["end"], t.end, ctx)) return false;
  out = t;
  return true;
}

nlohmann::json FieldCodec<PartTrack>::Write(const PartTrack& v, const FieldWriteContext& ctx) {
  return {{"part", FieldCodec<Ref<GameObject>>::Write(v.part, ctx)},
          {"from", FieldCodec<glm::vec3>::Write(v.from, ctx)},
          {"to", FieldCodec<glm::vec3>::Write(v.to, ctx)},
          {"start", v.start},
          {"end", v.end}};
}

bool FieldCodec<PartClip>::Read(const nlohmann::json& j, PartClip& out, FieldReadContext& ctx) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
    ctx.error = "expected a clip {\"name\", \"length\", \"tracks\"}";
    return false;
  }
  PartClip c;
  c.name = j["name"].get<std::string>();
  if (j.contains("length") && !FieldCodec<float>::Read(j["length"], c.length, ctx)) return false;
  if (j.contains("tracks") && !FieldCodec<std::vector<PartTrack>>::Read(j["tracks"], c.tracks, ctx)) return false;
  out = std::move(c);
  return true;
}

nlohmann::json FieldCodec<PartClip>::Write(const PartClip& v, const FieldWriteContext& ctx) {
  return {{"name", v.name}, {"length", v.length}, {"tracks", FieldCodec<std::vector<PartTrack>>::Write(v.tracks, ctx)}};
}

}  // namespace ail
