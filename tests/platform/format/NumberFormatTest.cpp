// Number formats against known .NET outputs.
#include "platform/format/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ail {
namespace {

// Feeds FormatNumber tables of value, format and expected text, with separate tests for doubles,
// non-finite values, floats and integers. The argument type decides the precision: doubles round
// from 15 significant digits, floats from 7, and integers stay exact. For that reason the integer
// table has its own row type, as storing its values in a double would lose digits.
struct DoubleCase {
  double value;
  const char* format;
  const char* expected;
};

TEST(NumberFormat, DoublesWithCustomAndStandardFormats) {
  // A comma between digit places groups, but each trailing comma divides by 1000: 1234567890 with
  // two of them is 1234.56789, shown as 1,235. Rounding works on decimal digits, so 2.675,
  // slightly less in binary, still gives 2.68. A # drops an unneeded zero, which leaves nothing of
  // 0 in "#.##".
  const DoubleCase cases[] = {
      // Grouped whole numbers, rounding half away from zero, no "-0".
      {0, "#,##0", "0"}, {999, "#,##0", "999"}, {1000, "#,##0", "1,000"}, {-1234567, "#,##0", "-1,234,567"},
      {0.5, "#,##0", "1"}, {1.5, "#,##0", "2"}, {2.5, "#,##0", "3"}, {-2.5, "#,##0", "-3"},
      {-0.4, "#,##0", "0"}, {-0.0, "#,##0", "0"}, {0.49999, "#,##0", "0"}, {999.5, "#,##0", "1,000"},
      {1e21, "#,##0", "1,000,000,000,000,000,000,000"},
      {9223372036854775807.0, "#,##0", "9,223,372,036,854,780,000"},  // a double keeps 15 digits
      // One decimal.
      {1234.45, "#,##0.0", "1,234.5"}, {0, "#,##0.0", "0.0"}, {12.25, "#,##0.0", "12.3"},
      {1.45, "#,##0.0", "1.5"},  // 1.4499999999999999556 as binary, 1.45 to 15 digits
      {-0.04, "#,##0.0", "0.0"}, {-0.05, "#,##0.0", "-0.1"}, {1e-10, "#,##0.0", "0.0"},
      {1234567.89, "#,##0.0", "1,234,567.9"},
      // Other custom shapes.
      {2.675, "0.00", "2.68"}, {0.000123, "0.0000", "0.0001"}, {3.14159, "00.0", "03.1"}, {0, "#.##", ""},
      {1.5, "#.##", "1.5"}, {1.456, "#.##", "1.46"}, {1234567890, "#,##0,,", "1,235"}, {-1234, "'$'#,##0", "-$1,234"},
      {12, "0' km'", "12 km"}, {5, "\\#0", "#5"}, {123456, "0", "123456"}, {7, "000", "007"},
      // Standard formats.
      {1234.5, "N0", "1,235"}, {1234.5, "N", "1,234.50"}, {-0.04, "F1", "0.0"}, {2.5, "F0", "3"},
      {2.5, "D2", "03"}, {-4.5, "D2", "-05"},
      // General.
      {0.1, "", "0.1"}, {1e16, "", "1E+16"}, {-0.0, "", "0"}, {-12.5, "G", "-12.5"},
  };
  for (const DoubleCase& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormat, NonFiniteDoubles) {
  // Non-finite values ignore the pattern and give a fixed word.
  EXPECT_EQ(FormatNumber(std::nan(""), "#,##0"), "NaN");
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "#,##0.0"), "Infinity");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), ""), "-Infinity");
}

TEST(NumberFormat, FloatsRoundTheirOwnSevenDigits) {
  // 1234.45f is 1234.449951... in binary; to 7 digits it is 1234.450, which rounds up.
  EXPECT_EQ(FormatNumber(1234.45f, "#,##0.0"), "1,234.5");
  EXPECT_EQ(FormatNumber(0.1f, ""), "0.1");
  // Widened to double, 0.1f is about 0.10000000149, so nine decimals would end in 1 if the value
  // were not cut to seven digits first.
  EXPECT_EQ(FormatNumber(0.1f, "0.000000000"), "0.100000000");
  // A float cannot hold 16777217 and stores 16777216, which to seven digits is 16,777,220.
  EXPECT_EQ(FormatNumber(16777217.0f, "#,##0"), "16,777,220");
}

TEST(NumberFormat, IntegersAreExactAtAnySize) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
  // The lowest int64 has no positive counterpart, so plain negation would overflow. D25 counts
  // digits without the sign: six zeros and 19 digits. With a trailing comma 1499 is 1.499 and
  // gives 1, 1500 gives 2, and -499 rounds to 0 and loses its sign.
  const struct {
    int64_t value;
    const char* format;
    const char* expected;
  } cases[] = {
      {kMax, "#,##0", "9,223,372,036,854,775,807"}, {kMin, "#,##0", "-9,223,372,036,854,775,808"},
      {kMax, "D", "9223372036854775807"},          {kMin, "D25", "-0000009223372036854775808"},
      {kMax, "", "9223372036854775807"},           {kMax, "#,##0.0", "9,223,372,036,854,775,807.0"},
      {kMax, "N0", "9,223,372,036,854,775,807"},
      {5, "D2", "05"}, {-5, "D2", "-05"}, {123, "D2", "123"}, {0, "D2", "00"}, {42, "D5", "00042"}, {0, "D", "0"},
      {0, "#,##0", "0"}, {-1, "#,##0", "-1"}, {1234, "#,##0.0", "1,234.0"}, {20, "#,##0", "20"},
      {1499, "#,##0,", "1"}, {1500, "#,##0,", "2"}, {-1500, "#,##0,", "-2"}, {-499, "0,", "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
  EXPECT_EQ(FormatNumber(20, "#,##0"), "20");  // plain int
  EXPECT_EQ(FormatNumber(static_cast<uint16_t>(65535), "#,##0"), "65,535");
}

}  // namespace
}  // namespace ail
