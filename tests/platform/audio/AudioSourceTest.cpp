// Playback state of sources with the silent device: what game logic sees headless.
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/null/NullAudioDevice.h"

namespace ail {
namespace {

// Plays short clips through a system on the silent device and moves playback on by calling Update
// with a number of seconds, so no test waits for real time. Each test compares what the source
// reports, its position and whether it plays, with the voices the device holds, since a finished
// or stopped sound must give its voice back. One test goes through the engine's frames instead,
// and the last builds its own engine to tear it down.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    auto null = std::make_unique<NullAudioDevice>();
    // Taken before the move, which leaves null empty; the system owns the device from then on.
    device = null.get();
    audio = engine.AddSystem(std::make_unique<AudioSystem>(std::move(null)));
    object = engine.CreateObject("speaker");
    source = object->AddComponent<AudioSource>();
    source->playOnAwake = false;
    // halfSecond is ready here because member initialisers run before the constructor's body.
    source->clip = halfSecond;
  }
  static std::shared_ptr<AudioClip> Clip(float seconds) {
    // At 1000 samples a second, half a second is 500 samples.
    return std::make_shared<AudioClip>("test", 1000, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f));
  }

  Engine engine;
  NullAudioDevice* device = nullptr;
  AudioSystem* audio = nullptr;
  GameObject* object = nullptr;
  AudioSource* source = nullptr;
  std::shared_ptr<AudioClip> halfSecond = Clip(0.5f);
};

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthScaledByPitch) {
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(device->activeVoices(), 1);
  audio->Update(0.2f);
  EXPECT_NEAR(source->time(), 0.2f, 1e-5f);
  // Now at 0.49 s, just short of the end; the next update passes 0.5 s, which rewinds the position
  // and frees the voice.
  audio->Update(0.29f);
  EXPECT_TRUE(source->isPlaying());
  audio->Update(0.02f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_EQ(device->activeVoices(), 0);

  source->pitch = 2.0f;
  source->Play();
  // At pitch 2, 0.26 s covers 0.52 s of the clip, enough to end it.
  audio->Update(0.26f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopWrapsAndKeepsPlaying) {
  source->loop = true;
  source->Play();
  for (int i = 0; i < 3; ++i) audio->Update(0.3f);
  EXPECT_TRUE(source->isPlaying());
  // 0.9 s played, less one lap of 0.5 s.
  EXPECT_NEAR(source->time(), 0.4f, 1e-4f);
  source->loop = false;  // finishes the lap it is on
  // Reaches 0.45 s, still on the lap; the next 0.1 s crosses the end.
  audio->Update(0.05f);
  EXPECT_TRUE(source->isPlaying());
  audio->Update(0.1f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, GlobalPauseFreezesTimeButStillPlays) {
  source->Play();
  audio->Update(0.1f);
  audio->SetPaused(true);
  audio->Update(5.0f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.1f, 1e-5f);
  auto* other = engine.CreateObject("late")->AddComponent<AudioSource>();
  other->clip = halfSecond;
  other->Play();  // started during the pause: waits with the rest
  EXPECT_TRUE(device->IsVoicePaused(0));
  EXPECT_TRUE(device->IsVoicePaused(1));

  // Both go on from where they stood, so 0.2 s later the first is at 0.3 s and the late one at 0.2
  // s.
  audio->SetPaused(false);
  EXPECT_FALSE(device->IsVoicePaused(0));
  audio->Update(0.2f);
  EXPECT_NEAR(source->time(), 0.3f, 1e-5f);
  EXPECT_NEAR(other->time(), 0.2f, 1e-5f);
}

TEST_F(AudioSourceTest, LocalPauseStopsPlayingUntilUnPaused) {
  source->Play();
  audio->Update(0.1f);
  source->Pause();
  // Unlike the global pause, a source's own pause makes isPlaying false, though the position is
  // kept for UnPause.
  EXPECT_FALSE(source->isPlaying());
  audio->Update(1.0f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.1f, 1e-5f);
  source->Play();  // restarts from the beginning
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClip) {
  source->loop = true;
  source->Play();
  auto shortClip = Clip(0.1f);
  source->PlayOneShot(shortClip, 0.5f);
  EXPECT_EQ(device->activeVoices(), 2);
  audio->Update(0.15f);
  EXPECT_EQ(device->activeVoices(), 1);  // the one-shot is over, the loop goes on
  EXPECT_TRUE(source->isPlaying());

  source->Stop();
  // Six requests may hold no more than kMaxOneShots voices, counted with the main clip stopped so
  // that it adds none.
  for (int i = 0; i < 6; ++i) source->PlayOneShot(shortClip);
  EXPECT_TRUE(source->isPlaying());  // one-shots alone count as playing
  EXPECT_EQ(device->activeVoices(), AudioSource::kMaxOneShots);
  audio->Update(0.11f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(device->activeVoices(), 0);
}

TEST_F(AudioSourceTest, NewClipStopsTheOldOne) {
  source->loop = true;
  source->Play();
  source->clip = Clip(2.0f);
  // The old clip was looping and would have run on, so a free voice after this update is due to
  // the swap.
  audio->Update(0.01f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(device->activeVoices(), 0);
  source->clip = nullptr;
  source->Play();  // nothing to play
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ActivationPlaysOnAwakeAndDeactivationStops) {
  GameObject* hidden = engine.CreateObject("hidden");
  hidden->SetActive(false);
  auto* s = hidden->AddComponent<AudioSource>();
  s->clip = halfSecond;
  s->loop = true;
  s->Play();  // inactive objects make no sound
  EXPECT_FALSE(s->isPlaying());
  hidden->SetActive(true);  // playOnAwake is on by default
  EXPECT_TRUE(s->isPlaying());
  hidden->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(device->activeVoices(), 0);
}

TEST_F(AudioSourceTest, TheLoopDrivesPlaybackInRealTime) {
  source->Play();
  engine.time().timeScale = 0.0f;  // the game is paused, sound is not
  engine.RunFrame(0.25f);
  EXPECT_TRUE(source->isPlaying());
  // 0.51 s of frame time has now passed, though scaled time has stood still.
  engine.RunFrame(0.26f);
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();
  engine.Destroy(object);
  // A looping clip does not end by itself, so the count can reach zero here only through the
  // removal.
  engine.RunFrame(0.01f);
  EXPECT_EQ(device->activeVoices(), 0);  // removal frees the voice
}

TEST_F(AudioSourceTest, SeekingStaysInsideTheClip) {
  source->Play();
  source->SetTime(0.3f);
  EXPECT_NEAR(source->time(), 0.3f, 1e-6f);
  source->SetTime(9.0f);
  // A seek past the end is held below the clip's length, and one before the start lands on zero.
  EXPECT_LT(source->time(), 0.5f);
  source->SetTime(-1.0f);
  EXPECT_EQ(source->time(), 0.0f);
}

TEST(AudioSystemLifetime, SourcesOutliveTheSystemSafely) {
  auto engine = std::make_unique<Engine>();
  auto* audio = engine->AddSystem(AudioSystem::Create(/*silent=*/true));
  auto* source = engine->CreateObject("s")->AddComponent<AudioSource>();
  source->clip = std::make_shared<AudioClip>("c", 100, std::vector<float>(100));
  // Still playing when the engine goes, so the teardown meets a live voice.
  source->Play();
  EXPECT_STREQ(audio->device().name(), "null");
  engine.reset();  // removes the objects, then the system; nothing dangles under ASan
}

}  // namespace
}  // namespace ail
