// Distance roll-off, spatial blend, master volume and panning as handed to the device.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/null/NullAudioDevice.h"
#include "platform/audio/Rolloff.h"

namespace ail {
namespace {

// The expected gains fall in a straight line from 1 at min to 0 at max, and the blend then moves
// them from 1 towards that value. At 250.5 between 1 and 500 the roll-off is 249.5 / 499 = 0.5,
// and a blend of 0.5 gives 1 - 0.5 * 0.5 = 0.75.
TEST(Rolloff, LinearAndClampedBetweenMinAndMax) {
  struct Case {
    float distance, min, max, blend, gain;
  };
  const Case cases[] = {
      {0, 1, 500, 1, 1},       {1, 1, 500, 1, 1},     {250.5f, 1, 500, 1, 0.5f}, {500, 1, 500, 1, 0},
      {2000, 1, 500, 1, 0},    {75, 50, 100, 1, 0.5f},
      {250.5f, 1, 500, 0, 1},  // a 2D sound ignores distance
      {2000, 1, 500, 0.25f, 0.75f}, {250.5f, 1, 500, 0.5f, 0.75f},
      {10, 10, 10, 1, 1},      {10.5f, 10, 10, 1, 0},  // min = max: a hard edge
      {100, 1, 500, 3, SpatialGain(100, 1, 500, 1)},  // the blend is clamped
  };
  for (const Case& c : cases)
    EXPECT_NEAR(SpatialGain(c.distance, c.min, c.max, c.blend), c.gain, 1e-5f)
        << "distance " << c.distance << " min " << c.min << " max " << c.max << " blend " << c.blend;
}

// One listener and one looping source, already playing when a test begins. Tests move or change
// them and read back what the device was given.
class SpatialMixTest : public ::testing::Test {
 protected:
  SpatialMixTest() {
    auto null = std::make_unique<NullAudioDevice>();
    // The raw pointer must be taken before the move below empties the unique_ptr. The device then
    // lives as long as the audio system that received it.
    device = null.get();
    audio = engine.AddSystem(std::make_unique<AudioSystem>(std::move(null)));
    ears = engine.CreateObject("camera");
    ears->AddComponent<AudioListener>();
    speaker = engine.CreateObject("speaker");
    source = speaker->AddComponent<AudioSource>();
    // 1000 samples at 1000 Hz last one second. Looping keeps the voice alive however many updates
    // a test makes.
    source->clip = std::make_shared<AudioClip>("tone", 1000, std::vector<float>(1000, 0.1f));
    source->loop = true;
    source->spatialBlend = 1.0f;
    source->maxDistance = 1000.0f;
    source->volume = 0.8f;
    source->Play();
  }
  // Updates first, so that changes made since the last call are in the mix that is read. Voice 0
  // is the fixture's only source.
  const VoiceMix& Mix() {
    audio->Update(0.01f);
    return *device->Mix(0);
  }

  Engine engine;
  NullAudioDevice* device = nullptr;
  AudioSystem* audio = nullptr;
  GameObject* ears = nullptr;
  GameObject* speaker = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(SpatialMixTest, GainFollowsTheListenerDistanceVolumeAndMaster) {
  ears->transform().SetPosition({100, 0, 0});
  // The listener is 100 off the origin, so the distance is 500.5 only if measured between the two
  // objects. With a minimum distance of 1 that gives (1000 - 500.5) / 999 = 0.5.
  speaker->transform().SetPosition({100, 0, 500.5f});
  EXPECT_NEAR(Mix().gain, 0.8f * 0.5f, 1e-4f);
  EXPECT_NEAR(source->audibleGain(), 0.4f, 1e-4f);

  audio->SetMasterVolume(0.5f);
  EXPECT_NEAR(Mix().gain, 0.2f, 1e-4f);
  audio->SetMasterVolume(7.0f);  // clamped
  EXPECT_NEAR(Mix().gain, 0.4f, 1e-4f);

  source->mute = true;
  EXPECT_EQ(Mix().gain, 0.0f);
  source->mute = false;
  // Past maxDistance the gain is exactly 0, not a negative number from carrying the line on.
  speaker->transform().SetPosition({100, 0, 1200});
  EXPECT_EQ(Mix().gain, 0.0f);

  ears->SetActive(false);  // no listener: heard from the origin
  speaker->transform().SetPosition({0, 0, 500.5f});
  EXPECT_NEAR(Mix().gain, 0.4f, 1e-4f);
}

// Both components are added to inactive objects before the audio system exists and are switched on
// after it. The system must pick them up although it was not there when they were made.
TEST(AudioSystemLate, FindsSourcesAndListenersMadeBeforeIt) {
  Engine engine;
  GameObject* camera = engine.CreateObject("camera");
  camera->SetActive(false);
  camera->AddComponent<AudioListener>();
  GameObject* speaker = engine.CreateObject("speaker");
  speaker->SetActive(false);
  auto* source = speaker->AddComponent<AudioSource>();
  auto* audio = engine.AddSystem(AudioSystem::Create(/*silent=*/true));
  camera->SetActive(true);
  speaker->SetActive(true);
  EXPECT_TRUE(audio->listener());
  source->clip = std::make_shared<AudioClip>("c", 100, std::vector<float>(100));
  source->Play();
  // The clip is 100 samples at 100 Hz, one second long, so a two second update runs past its end.
  audio->Update(2.0f);
  EXPECT_FALSE(source->isPlaying());  // the system advanced it
}

TEST_F(SpatialMixTest, DirectionIsInTheListenersFrame) {
  speaker->transform().SetPosition({0, 0, 10});
  // Turned 90 degrees right (clockwise about y, looking down): +z now lies to the listener's left.
  ears->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  glm::vec3 d = Mix().direction;
  EXPECT_NEAR(d.x, -1.0f, 1e-4f);
  EXPECT_NEAR(d.z, 0.0f, 1e-4f);

  source->spatialBlend = 0.0f;  // a 2D sound stays in the middle
  d = Mix().direction;
  EXPECT_NEAR(d.z, 1.0f, 1e-4f);
  source->spatialBlend = 0.5f;  // half way: panned, less far
  d = Mix().direction;
  EXPECT_NEAR(glm::length(d), 1.0f, 1e-4f);
  // Half way between left (-1, 0, 0) and ahead (0, 0, 1) is (-0.5, 0, 0.5), which at unit length
  // is (-0.7071, 0, 0.7071).
  EXPECT_NEAR(d.x, -0.7071f, 1e-3f);

  source->pitch = 50.0f;  // the device gets a playable rate
  // The source may hold any pitch; 50 reaches the device as 10.
  EXPECT_EQ(Mix().pitch, 10.0f);
}

}  // namespace
}  // namespace ail
