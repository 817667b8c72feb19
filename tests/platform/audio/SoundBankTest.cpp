// The synthesised sounds: every name yields a clean, audible clip; loops have no seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio/synth/SoundBank.h"
#include "platform/audio/synth/Synth.h"

namespace ail {
namespace {

// The clips are synthesised once for the whole suite and shared through a static map keyed by
// name. The tests only read them, so their order does not matter.
class SoundBankTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    clips = new std::map<std::string, std::shared_ptr<AudioClip>>();
    // A name that yields no clip is still stored, as a null pointer, so the first test reports it
    // by name instead of missing it.
    for (std::string_view name : SoundBank::Names()) (*clips)[std::string(name)] = SoundBank::Synthesize(name);
  }
  static void TearDownTestSuite() {
    delete clips;
    clips = nullptr;
  }
  // Biggest jump between neighbouring samples: {0, 0.2, -0.1} gives 0.3. Fewer than two samples
  // give 0.
  static float LargestStep(const std::vector<float>& s) {
    float largest = 0;
    for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return largest;
  }
  static std::map<std::string, std::shared_ptr<AudioClip>>* clips;
};
std::map<std::string, std::shared_ptr<AudioClip>>* SoundBankTest::clips = nullptr;

TEST_F(SoundBankTest, EveryClipIsCleanAndAudible) {
  ASSERT_GE(clips->size(), 17u);
  for (const auto& [name, clip] : *clips) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->sampleRate(), SoundBank::kSampleRate);
    EXPECT_GT(clip->length(), 0.04f);
    EXPECT_LT(clip->length(), 30.0f);
    float peak = 0, energy = 0;
    for (float s : clip->samples()) {
      // This has to come before the peak: std::max(peak, NaN) returns peak, so a NaN would slip
      // past the range checks below.
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::abs(s));
      energy += s * s;
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.3f);
    // The root mean square catches a clip that is silent but for a spike: a single sample of 1.0
    // among 40,000 has a fine peak but only 0.005 here.
    EXPECT_GT(std::sqrt(energy / static_cast<float>(clip->sampleCount())), 0.01f);
  }
}

TEST_F(SoundBankTest, LoopsJoinWithoutAClickAndOneShotsFadeOut) {
  for (const auto& [name, clip] : *clips) {
    SCOPED_TRACE(name);
    const std::vector<float>& s = clip->samples();
    if (SoundBank::IsLoop(name)) {
      // On repeat the last sample is followed by the first, so their difference is the step heard
      // at the join.
      float seam = std::abs(s.front() - s.back());
      EXPECT_LE(seam, LargestStep(s));  // no rougher than anywhere inside
      EXPECT_LT(seam, 0.2f);
    } else {
      EXPECT_LT(std::abs(s.back()), 0.05f);
    }
  }
  for (std::string_view loop : {"Sounds/engine", "Sounds/gun", "Sounds/burning", "Music/menu", "Music/battle"})
    EXPECT_TRUE(SoundBank::IsLoop(loop)) << loop;
  EXPECT_FALSE(SoundBank::IsLoop("Sounds/explosion"));
}

TEST_F(SoundBankTest, SameSoundEveryRun) {
  auto again = SoundBank::Synthesize("Sounds/explosion");
  // Exact equality is meant. The stored clip was made in a run through all the names, so state
  // carried from one sound to the next would show up here.
  EXPECT_EQ(again->samples(), clips->at("Sounds/explosion")->samples());
  EXPECT_NE(clips->at("Sounds/hit")->samples(), clips->at("Sounds/click")->samples());
}

TEST(SoundBank, AssetLibraryMakesClipsByName) {
  AssetLibrary assets;
  SoundBank::Install(assets);
  auto click = assets.Get<AudioClip>("Sounds/click");
  ASSERT_TRUE(click);
  EXPECT_EQ(assets.Get<AudioClip>("Sounds/click"), click);  // made once
  EXPECT_FALSE(assets.Get<AudioClip>("Sounds/kazoo"));
  EXPECT_EQ(assets.lastError(), "no sound named \"Sounds/kazoo\"");
  EXPECT_FALSE(SoundBank::Synthesize("Sounds/kazoo"));
}

TEST(Synth, CrossfadeLoopJoinsAnyShape) {
  std::vector<float> ramp(1100);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1100.0f - 0.5f;
  auto loop = synth::CrossfadeLoop(ramp, 100);
  ASSERT_EQ(loop.size(), 1000u);
  // Simply cutting the ramp at 1000 samples would join 0.408 to -0.5. The 100 extra samples are
  // used up by the fade, which is why 1100 go in and 1000 come out.
  EXPECT_LT(std::abs(loop.front() - loop.back()), 0.01f);  // was a jump of 0.9
  EXPECT_EQ(loop[500], ramp[500]);                          // the middle is untouched
}

TEST(Synth, NormalizeHitsThePeakAndRemovesOffset) {
  // The mean is 3, so the samples become {0, 2, -2, 0}, and scaling by 0.4 brings the peak to 0.8.
  // Below, mean holds the plain sum, which is zero exactly when the mean is.
  std::vector<float> s = {3.0f, 5.0f, 1.0f, 3.0f};
  synth::Normalize(s, 0.8f);
  float peak = 0, mean = 0;
  for (float v : s) {
    peak = std::max(peak, std::abs(v));
    mean += v;
  }
  EXPECT_NEAR(peak, 0.8f, 1e-5f);
  EXPECT_NEAR(mean, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace ail
