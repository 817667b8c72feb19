#pragma once
// A stand-in for the mobile host application, for desktop demos and tests. It logs every message
// and publisher call it receives ("host" tag: the name and a short form of the argument) and
// answers at once, through the next Deliver:
//   csShowReward   a watched advert (jsHandleReward), or with noFill jsHandleNoFill
//   openVideo      the callback runs, or with noFill it never does
//   csSaveGame     the bytes become the cloud copy, the file "cloud-save.bin" of the data directory
//                  (written atomically); jsCloudButtons(1), or (3) when it cannot be written
//   csLoadGame     jsCloudToLocal(the cloud copy) and jsCloudButtons(2); jsCloudButtons(4) when
//                  there is none, (3) when it cannot be read
//   getChannel     "overseas"
//   OpenLink       nothing opens
// The file's contents are not checked here: the bridge refuses a bad copy, as it must refuse one
// from a real host.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "host/HostApp.h"

namespace ail {

class SimulatedHost : public HostApp {
 public:
  SimulatedHost(std::filesystem::path dataDir, bool noFill);

  void Send(std::string_view message, const HostArgument& argument) override;
  void ChangeState(int sceneState) override;
  void OpenVideo(std::function<void()> onWatched) override;
  void ShowTip(std::string_view text) override;
  std::string Channel() override;
  void OpenLink(const std::string& url) override;  // logged, not opened
  void Deliver(HostReceiver* bridge) override;

  std::filesystem::path cloudFile() const { return dataDir_ / "cloud-save.bin"; }

 private:
  enum class AnswerKind { Reward, NoFill, CloudToLocal, CloudButtons, Video };
  struct Answer {
    AnswerKind kind;
    int state = 0;                 // CloudButtons
    std::vector<uint8_t> data;     // CloudToLocal
    std::function<void()> video;   // Video
  };
  void SaveCloudCopy(std::span<const uint8_t> bytes);
  void LoadCloudCopy();

  std::filesystem::path dataDir_;
  bool noFill_;
  std::vector<Answer> pending_;
};

}  // namespace ail
