// Bounded random mutation of valid save streams (bit flips, truncations, length and id
// overwrites, splices, insertions): no input may crash, grow memory without bound, or change the
// save in force unless it is a complete, valid save.
#include <gtest/gtest.h>

#include <random>

#include "SampleSave.h"
#include "data/GameData.h"
#include "data/SaveStream.h"

namespace ail {
namespace {

std::vector<uint8_t> Mutate(const std::vector<uint8_t>& base, std::mt19937& rng) {
  std::vector<uint8_t> s = base;
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % std::max<size_t>(n, 1)); };
  const int edits = 1 + static_cast<int>(rng() % 3);
  for (int e = 0; e < edits && !s.empty(); ++e) {
    switch (rng() % 6) {
      case 0: s[pick(s.size())] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;  // bit flip
      case 1: s.resize(pick(s.size())); break;                                     // truncation
      case 2: {  // a 32-bit field (length, id, count) overwritten with an extreme value
        static const uint32_t extremes[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 50, 8800};
        size_t at = pick(s.size() - std::min<size_t>(s.size(), 3));
        uint32_t v = extremes[rng() % std::size(extremes)];
        for (size_t i = 0; i < 4 && at + i < s.size(); ++i) s[at + i] = static_cast<uint8_t>(v >> (8 * i));
        break;
      }
      case 3: {  // splice: a run of bytes copied from elsewhere in the stream
        size_t from = pick(s.size()), to = pick(s.size()), n = pick(64);
        for (size_t i = 0; i < n && from + i < s.size() && to + i < s.size(); ++i) s[to + i] = s[from + i];
        break;
      }
      case 4: s.insert(s.begin() + static_cast<std::ptrdiff_t>(pick(s.size())), static_cast<uint8_t>(rng())); break;
      case 5: s.erase(s.begin() + static_cast<std::ptrdiff_t>(pick(s.size()))); break;
    }
  }
  return s;
}

TEST(SaveFuzz, MutatedStreamsNeverBreakTheSaveInForce) {
  GameData::Init();
  const GAMESAVE inForce = *GameData::gameSave;
  const std::vector<uint8_t> seeds[] = {SaveToStream(test::SampleSave(kCurrentLayout)),
                                        SaveToStream(test::SampleSave(kOldLayout))};
  std::mt19937 rng(20240611);
  int accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::vector<uint8_t> bytes = Mutate(seeds[i % 2], rng);
    // Parse whatever the length, so edits that change it are still read deeply.
    for (const SaveLayout& layout : {kCurrentLayout, kOldLayout}) {
      std::optional<GAMESAVE> save = SaveFromStream(bytes, layout);
      ASSERT_TRUE(!save || CheckSave(*save, layout));
    }
    std::string why;
    if (GameData::BytesToGameSave(bytes, &why)) {
      ++accepted;  // a mutation that kept a valid save (a changed value): it must be a whole save
      ASSERT_TRUE(CheckSave(*GameData::gameSave, kCurrentLayout));
      GameData::gameSave = inForce;
    } else {
      ASSERT_EQ(*GameData::gameSave, inForce) << "iteration " << i << ": " << why;
    }
  }
  EXPECT_LT(accepted, 20000);
}

}  // namespace
}  // namespace ail
