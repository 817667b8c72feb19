#include "platform/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/Log.h"
#include "platform/device/SystemLanguage.h"

extern char** environ;

namespace ail {

namespace {
std::unique_ptr<Device>& Installed() {
  static std::unique_ptr<Device> installed = std::make_unique<Device>();
  return installed;
}
}  // namespace

Device::Device(std::filesystem::path dataDirectory)
    : dataDir(std::move(dataDirectory)),
      settings(dataDir.empty() ? std::filesystem::path() : dataDir / "settings.json"),
      systemLanguage(SystemLanguage()) {}

void Device::OpenUrlInBrowser(const std::string& url) {
  // Only web links: anything else handed to xdg-open could start a local program.
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    LogWarning("device", "not opening \"{}\": not a web link", url);
    return;
  }
  char program[] = "xdg-open";
  std::string arg = url;
  char* argv[] = {program, arg.data(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    LogWarning("device", "cannot open \"{}\": xdg-open is not available", url);
    return;
  }
  // xdg-open hands the link to the browser and exits at once; reap it so no zombie is left.
  int status;
  waitpid(pid, &status, 0);
}

Device& device() { return *Installed(); }

void InstallDevice(std::unique_ptr<Device> device) {
  Installed() = device ? std::move(device) : std::make_unique<Device>();
}

}  // namespace ail
