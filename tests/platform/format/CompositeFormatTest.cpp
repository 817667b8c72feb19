// Composite format strings.
#include "platform/format/CompositeFormat.h"

#include <gtest/gtest.h>

namespace ail {
namespace {

// Checks FormatComposite on items made of an index, an optional width and an optional format.
// Arguments may have mixed types and appear in any order; broken items are copied through.
TEST(CompositeFormat, ItemsTakeTheirArgumentAndFormat) {
  EXPECT_EQ(FormatComposite("/capture/Screenshot{0:D5}.png", 42), "/capture/Screenshot00042.png");
  EXPECT_EQ(FormatComposite("{0:D2}:{1:D2}", 3, 7), "03:07");
  EXPECT_EQ(FormatComposite("{0:#,##0} km, {0:#,##0.0}", 1234.56), "1,235 km, 1,234.6");
  EXPECT_EQ(FormatComposite("{1}-{0}", std::string("a"), 2), "2-a");
  EXPECT_EQ(FormatComposite("{0} of {1}", 20, int64_t{9'000'000'000}), "20 of 9000000000");
  EXPECT_EQ(FormatComposite("{0:0.0}", 0.25f), "0.3");
  // A positive width aligns right, a negative one left. The format runs before the padding: 7
  // becomes 07, then fills four places.
  EXPECT_EQ(FormatComposite("[{0,5}][{0,-5}][{1, 4:D2}]", 42, 7), "[   42][42   ][  07]");
  EXPECT_EQ(FormatComposite("{{0}} {0}", "x"), "{0} x");
  EXPECT_EQ(FormatComposite("no items"), "no items");
}

TEST(CompositeFormat, MalformedItemsAreShownAsWritten) {
  // The only argument is 5, so indexes 1 and 2 are out of range.
  const std::pair<const char*, const char*> cases[] = {
      {"{2}", "{2}"}, {"{x}", "{x}"}, {"{0", "{0"}, {"a}b", "a}b"}, {"{}", "{}"},
      {"{0,}", "{0,}"}, {"{-1}", "{-1}"}, {"{99999999}", "{99999999}"}, {"{0}{1}", "5{1}"},
  };
  for (const auto& [format, expected] : cases) EXPECT_EQ(FormatComposite(format, 5), expected) << format;
}

}  // namespace
}  // namespace ail
