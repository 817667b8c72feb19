// The process-wide device and its memory-only stand-in.
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/device/TempDir.h"

namespace ail {
namespace {

TEST(Device, InstalledDeviceKeepsSettingsInItsDataDir) {
  InstallDevice(nullptr);
  EXPECT_TRUE(device().dataDir.empty());
  device().settings.SetInt("tips_i", 3);  // memory only: fine, nothing on disk
  EXPECT_EQ(device().settings.GetInt("tips_i"), 3);

  test::TempDir dir;
  InstallDevice(std::make_unique<Device>(dir.path()));
  EXPECT_EQ(device().dataDir, dir.path());
  EXPECT_FALSE(device().settings.HasKey("tips_i"));
  device().settings.SetInt("splash_i", 2);
  EXPECT_EQ(SettingsStore(dir / "settings.json").GetInt("splash_i"), 2);
  EXPECT_FALSE(device().systemLanguage.empty());

  InstallDevice(nullptr);  // back to a fresh stand-in
  EXPECT_TRUE(device().dataDir.empty());
  EXPECT_FALSE(device().settings.HasKey("tips_i"));

  InstallDevice(std::make_unique<Device>(std::filesystem::path()));  // no data dir: nothing on disk
  EXPECT_TRUE(device().settings.path().empty());
  InstallDevice(nullptr);
}

TEST(Device, OnlyWebLinksAreOpened) {
  for (const char* url : {"file:///etc/passwd", "/usr/bin/xterm", "", "javascript:alert(1)"}) {
    LogCapture log;
    Device::OpenUrlInBrowser(url);
    EXPECT_TRUE(log.Contains("device: not opening")) << url;
    EXPECT_TRUE(log.Contains("not a web link")) << url;
  }
}

}  // namespace
}  // namespace ail
