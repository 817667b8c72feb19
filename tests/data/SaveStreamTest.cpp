/*
 * Checks that a serialized save has a fixed byte length in both the current and the old layout.
 */
#include "data/SaveStream.h"

#include <gtest/gtest.h>

#include "SampleSave.h"

namespace ail {
namespace {

TEST(SaveStream, LengthsAreFixedByTheLayout) {
  EXPECT_EQ(SaveToStream(test::SampleSave(kCurrentLayout)).size(), kCurrentSaveBytes);
  EXPECT_EQ(SaveToStream(test::SampleSave(kOldLayout)).size(), kOldSaveBytes);
}

}  // namespace
}  // namespace ail
