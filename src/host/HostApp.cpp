/*
 * Holds the process-wide host and builds hosts by name. Game calls go through host() to whichever
 * one is installed, and an absent host fills the slot whenever no other does, so callers need no
 * null check. Installing comes first: a reference taken from host() earlier dies with the host it
 * names.
 */
#include "host/HostApp.h"

#include "host/SimulatedHost.h"
#include "platform/device/Device.h"

namespace ail {
namespace {

// A build without a host application: every call is skipped and nothing ever answers.
class AbsentHost : public HostApp {
 public:
  void Send(std::string_view, const HostArgument&) override {}
  void ChangeState(int) override {}
  void OpenVideo(std::function<void()>) override {}
  void ShowTip(std::string_view) override {}
  std::string Channel() override { return ""; }
  void Deliver(HostReceiver*) override {}
};

// Built on first use, so host() also works before the program has installed anything.
std::unique_ptr<HostApp>& Installed() {
  static std::unique_ptr<HostApp> installed = std::make_unique<AbsentHost>();
  return installed;
}

}  // namespace

// The absent host keeps this default, so links still open without a host application.
void HostApp::OpenLink(const std::string& url) { device().openUrl(url); }

HostApp& host() { return *Installed(); }

void InstallHost(std::unique_ptr<HostApp> host) {
  Installed() = host ? std::move(host) : std::make_unique<AbsentHost>();
}

bool IsHostName(std::string_view name) { return name == "none" || name == "sim" || name == "sim-nofill"; }

std::unique_ptr<HostApp> CreateHost(std::string_view name, const std::filesystem::path& dataDir, std::string& error) {
  if (name == "none") return std::make_unique<AbsentHost>();
  // These names must stay in step with IsHostName and kHostNames.
  if (name == "sim" || name == "sim-nofill") return std::make_unique<SimulatedHost>(dataDir, name == "sim-nofill");
  error = "unknown host \"" + std::string(name) + "\" (there are: " + kHostNames + ")";
  return nullptr;
}

}  // namespace ail
