// Written line breaks in loaded texts.
#include "platform/format/Newlines.h"

#include <gtest/gtest.h>

namespace ail {
namespace {

TEST(Newlines, BackslashNBecomesALineFeed) {
  const std::pair<const char*, const char*> cases[] = {
      {"Mission\\ncomplete", "Mission\ncomplete"},
      {"\\n\\n", "\n\n"},
      {"\\\\n", "\\\n"},  // only the backslash right before the n takes part
      {"end\\", "end\\"},
      {"no breaks, n\\t", "no breaks, n\\t"},
      {"", ""},
      {"\xe8\xae\xbe\\n\xe7\xbd\xae", "\xe8\xae\xbe\n\xe7\xbd\xae"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ExpandNewlines(text), expected) << text;
}

}  // namespace
}  // namespace ail
