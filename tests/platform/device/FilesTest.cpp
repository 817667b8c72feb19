// Atomic writes and bounded reads of whole files.
#include "platform/device/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/device/TempDir.h"

namespace ail {
namespace {

using test::ReadRaw;
using test::TempDir;
using test::WriteRaw;

// Exercises the whole-file helpers on real files in a TempDir, checking results with ReadRaw or
// ReadFileBytes. Counting directory entries after a write shows whether a temporary file stayed
// behind. Failures are provoked by a file size limit, by targets that cannot be written and by
// read limits, and must both report failure and fill the error string.
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Files, WriteReplacesTheFileAndLeavesNoTemporaryFile) {
  TempDir dir;
  const auto path = dir / "save.bin";
  std::string error;
  // The first content is the longer one, so writing over it without truncation would show as
  // "second longer content".
  ASSERT_TRUE(WriteFileAtomic(path, Bytes("first, longer content"), &error)) << error;
  ASSERT_TRUE(WriteTextFileAtomic(path, "second", &error)) << error;
  EXPECT_EQ(ReadRaw(path), "second");  // replaced, not overwritten in place
  EXPECT_EQ(dir.EntryCount(), 1u);
  const auto back = ReadFileBytes(path, 100, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, Bytes("second"));
}

TEST(Files, AFailedWriteKeepsTheOldFile) {
  TempDir dir;
  const auto path = dir / "save.bin";
  WriteRaw(path, "old");
  // Cap the file size so the write itself fails part way (root ignores permissions, not limits).
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. With the signal ignored, the write returns an error that
  // the code can handle.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit drops, to 16 bytes against the 4096 written, so it can be raised again
  // without privileges.
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool ok = WriteFileAtomic(path, std::vector<uint8_t>(4096, 'x'), &error);
  // The limit covers every file the process writes, so it is lifted before any expectation can
  // fail and return early or produce output.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(ok);
  EXPECT_NE(error.find("save.bin"), std::string::npos) << error;
  EXPECT_EQ(ReadRaw(path), "old");
  EXPECT_EQ(dir.EntryCount(), 1u) << "temporary file left behind";
}

TEST(Files, WritesThatCannotHappenSayWhy) {
  TempDir dir;
  std::filesystem::create_directory(dir / "taken");
  WriteRaw(dir / "taken" / "inside", "x");  // a non-empty directory cannot be renamed over
  const std::filesystem::path cases[] = {dir / "taken", dir / "missing" / "file", ""};
  for (const auto& path : cases) {
    std::string error;
    EXPECT_FALSE(WriteTextFileAtomic(path, "data", &error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
  EXPECT_EQ(ReadRaw(dir / "taken" / "inside"), "x");
  EXPECT_EQ(dir.EntryCount(), 1u) << "temporary file left behind";
}

TEST(Files, ReadsAreBoundedAndFailClearly) {
  TempDir dir;
  WriteRaw(dir / "ten", "0123456789");
  WriteRaw(dir / "empty", "");
  std::filesystem::create_directory(dir / "folder");
  struct Case {
    std::string name;
    size_t maxBytes;
    bool readable;
  };
  // The limit is inclusive: ten bytes pass at 10 and fail at 9. SIZE_MAX would catch a limit + 1
  // that wraps to 0. An empty file is a successful read of no bytes, even at limit 0, and differs
  // from a failed one.
  const Case cases[] = {
      {"ten", 10, true}, {"ten", 9, false}, {"ten", 0, false}, {"ten", SIZE_MAX, true},
      {"empty", 0, true}, {"missing", 100, false}, {"folder", 100, false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto bytes = ReadFileBytes(dir / c.name, c.maxBytes, &error);
    EXPECT_EQ(bytes.has_value(), c.readable) << c.name << " max " << c.maxBytes;
    EXPECT_EQ(error.empty(), c.readable) << c.name << ": " << error;
    if (bytes) {
      EXPECT_EQ(bytes->size(), c.name == "ten" ? 10u : 0u);
    }
  }
}

}  // namespace
}  // namespace ail
