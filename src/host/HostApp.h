#pragma once
// The host application around the game (adverts, cloud copy of the save, scene states) and its
// publisher bridge, as one narrow interface: a mobile back end implements these few calls over
// its own messaging and queues the host's answers for Deliver.
//
// One per process, like the device: the program installs one at start (--host); until then, and
// in a desktop build, host() is the absent host, which skips every call and never answers.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace ail {

// The one argument a message to the host may carry: none, a double, a float or bytes.
using HostArgument = std::variant<std::monostate, double, float, std::span<const uint8_t>>;

// What the host calls back on the bridge object (JSInterface); always on the game thread.
// The results of a cloud operation (jsCloudButtons): each shows its line of the menu's texts.
namespace cloud_state {
inline constexpr int kSaved = 1, kLoaded = 2, kEmpty = 3, kFailed = 4;
}  // namespace cloud_state

class HostReceiver {
 public:
  virtual ~HostReceiver() = default;
  virtual void jsHandleReward() = 0;  // a rewarded advert was watched to the end
  virtual void jsHandleNoFill() = 0;  // no advert is available
  virtual void jsHandleFill() = 0;    // an advert is available
  virtual void jsCloudToLocal(std::span<const uint8_t> data) = 0;  // the cloud copy of the save
  virtual void jsCloudButtons(int state) = 0;                      // a cloud operation ended
};

class HostApp {
 public:
  virtual ~HostApp() = default;
  // A named message to the host-side receiver of the bridge object. The bytes of an argument are
  // only borrowed for the call.
  virtual void Send(std::string_view message, const HostArgument& argument) = 0;

  // ---- the publisher bridge (Constant) ----
  virtual void ChangeState(int sceneState) = 0;
  // Plays a rewarded video; `onWatched` runs once, from Deliver, if and only if it was watched.
  virtual void OpenVideo(std::function<void()> onWatched) = 0;
  virtual void ShowTip(std::string_view text) = 0;  // a short toast
  virtual std::string Channel() = 0;                // the distribution channel's name
  // Opens a web page (the store's, the game's social page) outside the game; the callers hand on
  // only http(s) addresses. Without a host app around the game: the device's browser.
  virtual void OpenLink(const std::string& url);

  // Hands every answer that arrived since the last call to `bridge` (null when the scene has no
  // bridge object: the answers are dropped) and runs the due video callbacks. Called once a frame
  // on the game thread (HostSystem); an answer queued during the call waits for the next one.
  virtual void Deliver(HostReceiver* bridge) = 0;
};

HostApp& host();
// Replaces the process-wide host; nullptr restores the absent one.
void InstallHost(std::unique_ptr<HostApp> host);

// The hosts a desktop run can choose: "none" (the absent host), "sim" (answers every advert
// request with a watched advert) and "sim-nofill" (never has an advert); the simulated ones keep
// the cloud copy in `dataDir`. Null with `error` set for another name.
std::unique_ptr<HostApp> CreateHost(std::string_view name, const std::filesystem::path& dataDir,
                                    std::string& error);
bool IsHostName(std::string_view name);
constexpr const char* kHostNames = "none, sim, sim-nofill";

}  // namespace ail
