// Choosing and creating the data directory.
#include "platform/device/DataDir.h"

#include <gtest/gtest.h>

#include "platform/device/EnvGuard.h"
#include "platform/device/TempDir.h"

namespace ail {
namespace {

// Runs ResolveDataDir against controlled environment variables and real folders. The fixture
// clears the three variables and makes a temp directory before each test; members are destroyed in
// reverse order, so the directory goes first and the variables come back last. The tests then pass
// an optional flag and check the returned path, the folder on disk or the error text.
class DataDirTest : public ::testing::Test {
 protected:
  test::EnvGuard env{{"AILERON_DATA_DIR", "XDG_DATA_HOME", "HOME"}};
  test::TempDir dir;
};

TEST_F(DataDirTest, TheMostSpecificSourceWinsAndTheFolderIsCreated) {
  struct Case {
    const char* what;
    std::optional<std::string> flag;
    const char* aileron;
    const char* xdg;
    const char* home;
    std::string expected;  // below the temp dir
  };
  const Case cases[] = {
      {"flag first", "flag", "env", "xdg", "home", "flag"},
      {"then AILERON_DATA_DIR", std::nullopt, "env", "xdg", "home", "env"},
      {"then XDG_DATA_HOME", std::nullopt, "", "xdg", "home", "xdg/aileron"},
      {"then HOME", std::nullopt, nullptr, "", "home", "home/.local/share/aileron"},
      {"trailing separator dropped", "deep/er/", nullptr, nullptr, nullptr, "deep/er"},
  };
  for (const Case& c : cases) {
    // Null and "" both stay empty here, while "env" becomes <temp>/env. An empty variable is thus
    // really set to "" in the third case, and must be passed over like a missing one.
    auto under = [&](const char* v) { return v && *v ? (dir.path() / v).string() : std::string(v ? v : ""); };
    // Each case sets or unsets all three variables, so nothing carries over from the case before.
    for (auto [name, value] : {std::pair{"AILERON_DATA_DIR", c.aileron}, {"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}}) {
      if (value) env.Set(name, under(value));
      else ::unsetenv(name);
    }
    std::string error;
    const auto got = ResolveDataDir(c.flag ? std::optional(under(c.flag->c_str())) : std::nullopt, &error);
    EXPECT_EQ(got, dir.path() / c.expected) << c.what << ": " << error;
    EXPECT_TRUE(std::filesystem::is_directory(got)) << c.what;
  }
}

TEST_F(DataDirTest, RelativeFlagsBecomeAbsolute) {
  const auto got = ResolveDataDir("relative-" + dir.path().filename().string());
  EXPECT_TRUE(got.is_absolute()) << got;
  EXPECT_EQ(got, std::filesystem::current_path() / ("relative-" + dir.path().filename().string()));
  // This folder lies in the working directory, outside the temp dir, so the fixture would not
  // remove it.
  std::filesystem::remove(got);
}

TEST_F(DataDirTest, UnusableChoicesGiveAnEmptyPathAndAReason) {
  test::WriteRaw(dir / "file", "x");
  struct Case {
    const char* what;
    std::optional<std::string> flag;
  };
  // An empty flag is refused rather than treated as absent. The fixture has unset the variables,
  // so the last case has no source left.
  const Case cases[] = {
      {"a file in the way", (dir / "file").string()},
      {"below a file", (dir / "file" / "sub").string()},
      {"empty flag", ""},
      {"nothing set", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(ResolveDataDir(c.flag, &error), std::filesystem::path()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace ail
