/*
 * Plays the host's part on a desktop by turning requests into queued answers. Send, OpenVideo and
 * the cloud copy methods append to pending_, and the next Deliver hands the entries to the bridge
 * or runs their video callbacks, in the order queued. Nothing answers inside the request itself,
 * so callers see the same delayed replies a real host would give. The cloud copy is a plain file
 * that outlives the process.
 */
#include "host/SimulatedHost.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/device/Files.h"

namespace ail {
namespace {

constexpr size_t kMaxCloudBytes = 1 << 20;  // far above a save (8800 bytes)

// The visitor needs an overload for each alternative of HostArgument, or std::visit does not
// compile.
std::string ShortForm(const HostArgument& argument) {
  struct {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(double v) const { return fmt::format(" double {}", v); }
    std::string operator()(float v) const { return fmt::format(" float {}", v); }
    std::string operator()(std::span<const uint8_t> b) const { return fmt::format(" {} bytes", b.size()); }
  } format;
  return std::visit(format, argument);
}

}  // namespace

SimulatedHost::SimulatedHost(std::filesystem::path dataDir, bool noFill) : dataDir_(std::move(dataDir)), noFill_(noFill) {}

void SimulatedHost::Send(std::string_view message, const HostArgument& argument) {
  LogInfo("host", "{}{}", message, ShortForm(argument));
  if (message == "csShowReward") {
    pending_.push_back({noFill_ ? AnswerKind::NoFill : AnswerKind::Reward});
  } else if (message == "csSaveGame") {
    if (const auto* bytes = std::get_if<std::span<const uint8_t>>(&argument)) SaveCloudCopy(*bytes);
    else LogWarning("host", "csSaveGame without bytes");
  } else if (message == "csLoadGame") {
    LoadCloudCopy();
  }
}

void SimulatedHost::SaveCloudCopy(std::span<const uint8_t> bytes) {
  std::string error;
  // The empty check comes first, because without a directory cloudFile() would be a relative path
  // in the working directory.
  const bool written = !dataDir_.empty() && WriteFileAtomic(cloudFile(), bytes, &error);
  if (!written) LogWarning("host", "cloud copy not kept: {}", dataDir_.empty() ? "no data directory" : error);
  pending_.push_back({AnswerKind::CloudButtons, written ? cloud_state::kSaved : cloud_state::kFailed});
}

void SimulatedHost::LoadCloudCopy() {
  std::error_code ec;
  // The error code overload does not throw; a failed check counts as no copy and answers kEmpty.
  if (dataDir_.empty() || !std::filesystem::exists(cloudFile(), ec)) {
    pending_.push_back({AnswerKind::CloudButtons, cloud_state::kEmpty});
    return;
  }
  std::string error;
  std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(cloudFile(), kMaxCloudBytes, &error);
  if (!bytes) {
    LogWarning("host", "cloud copy unreadable: {}", error);
    pending_.push_back({AnswerKind::CloudButtons, cloud_state::kFailed});
    return;
  }
  // The data must go ahead of the result: the bridge reports a load as failed when it has just
  // refused the copy.
  pending_.push_back({AnswerKind::CloudToLocal, 0, std::move(*bytes)});
  pending_.push_back({AnswerKind::CloudButtons, cloud_state::kLoaded});
}

void SimulatedHost::ChangeState(int sceneState) { LogInfo("host", "changeState {}", sceneState); }

void SimulatedHost::OpenVideo(std::function<void()> onWatched) {
  LogInfo("host", "openVideo{}", noFill_ ? ": no video" : "");
  if (!noFill_) pending_.push_back({AnswerKind::Video, 0, {}, std::move(onWatched)});
}

void SimulatedHost::ShowTip(std::string_view text) { LogInfo("host", "showTip \"{}\"", text); }

std::string SimulatedHost::Channel() { return "overseas"; }

void SimulatedHost::OpenLink(const std::string& url) { LogInfo("host", "openLink \"{}\"", url); }

void SimulatedHost::Deliver(HostReceiver* bridge) {
  if (pending_.empty()) return;
  // Answers may ask the host again; those wait for the next frame.
  std::vector<Answer> due;
  // Swapping empties pending_ before any answer runs, so a callback that asks again appends to a
  // fresh vector instead of growing the one being walked.
  due.swap(pending_);
  for (Answer& a : due) {
    if (a.kind == AnswerKind::Video) {
      // Video callbacks do not need the bridge, so they run even in a scene without one.
      if (a.video) a.video();
      continue;
    }
    if (!bridge) continue;
    switch (a.kind) {
      case AnswerKind::Reward: bridge->jsHandleReward(); break;
      case AnswerKind::NoFill: bridge->jsHandleNoFill(); break;
      case AnswerKind::CloudToLocal: bridge->jsCloudToLocal(a.data); break;
      case AnswerKind::CloudButtons: bridge->jsCloudButtons(a.state); break;
      case AnswerKind::Video: break;
    }
  }
}

}  // namespace ail
