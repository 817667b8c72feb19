// Sound leaving the program: WAV files and the OpenAL Soft device (through its file driver, so it
// runs on machines without sound hardware).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/openal/OpenAlDevice.h"
#include "platform/audio/WavWriter.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"

namespace ail {
namespace {

namespace fs = std::filesystem;

// Checks sound on its way out: a clip is encoded as WAV and its bytes read back, with Read32
// joining four bytes low byte first, and sources play through devices opened under a chosen OpenAL
// Soft setup. The two device tests each write a configuration file to a temporary directory and
// point ALSOFT_CONF and ALSOFT_DRIVERS at it before opening, replacing what an earlier test set.
// Between them, a further test fills a source's fields by name from JSON values.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

TEST(WavWriter, WritesPlayablePcm) {
  AudioClip clip("beep", 8000, {0.0f, 0.5f, -1.0f, 2.0f});
  std::vector<uint8_t> wav = EncodeWav(clip);
  // A 44-byte header, then four samples of two bytes each.
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(Read32(wav, 24), 8000u);  // sample rate
  EXPECT_EQ(Read32(wav, 40), 8u);     // data bytes
  // Samples follow the header low byte first; the cast to 16 bits brings back the sign, so the
  // bytes 01 80 read as -32767.
  auto sample = [&](int i) { return static_cast<int16_t>(wav[44 + 2 * i] | wav[45 + 2 * i] << 8); };
  // The scale is 32767 on both sides: 0.5 gives 16383.5, rounded up to 16384, and -1.0 gives
  // -32767 rather than -32768.
  EXPECT_EQ(sample(1), 16384);
  EXPECT_EQ(sample(2), -32767);
  EXPECT_EQ(sample(3), 32767);  // clamped

  fs::path dir = fs::temp_directory_path() / "aileron_wav_test";
  fs::create_directories(dir);
  std::string error;
  ASSERT_TRUE(WriteWav((dir / "beep.wav").string(), clip, error)) << error;
  EXPECT_EQ(fs::file_size(dir / "beep.wav"), wav.size());
  // The parent directory does not exist, so the write must fail and the error must name the file.
  EXPECT_FALSE(WriteWav((dir / "no" / "such" / "dir.wav").string(), clip, error));
  EXPECT_NE(error.find("dir.wav"), std::string::npos);
  fs::remove_all(dir);
}

TEST(AudioSourceFields, ContentFilesSetThemByName) {
  const ComponentType* type = ComponentRegistry::Find("AudioSource");
  ASSERT_TRUE(type);
  Engine engine;
  // The clip field is given as a name and looked up through ctx.assets, so the sounds must be
  // installed before the fields are read.
  SoundBank::Install(engine.assets());
  auto* source = engine.CreateObject("s")->AddComponent<AudioSource>();
  FieldReadContext ctx;
  ctx.assets = &engine.assets();
  const nlohmann::json values = {{"clip", "Sounds/click"}, {"volume", 0.4}, {"maxDistance", 1000},
                                 {"spatialBlend", 1}, {"loop", true}, {"playOnAwake", false}};
  for (const auto& [field, value] : values.items()) {
    const FieldInfo* info = type->FindField(field);
    ASSERT_TRUE(info) << field;
    EXPECT_TRUE(info->read(*source, value, ctx)) << field << ": " << ctx.error;
  }
  EXPECT_EQ(source->clip->name(), "Sounds/click");
  EXPECT_FLOAT_EQ(source->volume, 0.4f);
  EXPECT_FLOAT_EQ(source->maxDistance, 1000.0f);
  EXPECT_TRUE(source->loop);
  // A name the bank does not know makes the read return false.
  EXPECT_FALSE(type->FindField("clip")->read(*source, "Sounds/kazoo", ctx));
  EXPECT_TRUE(ComponentRegistry::Find("AudioListener"));
}

TEST(OpenAlDevice, PlaysThroughTheFileDriver) {
  fs::path dir = fs::temp_directory_path() / "aileron_openal_test";
  fs::create_directories(dir);
  std::ofstream(dir / "alsoft.conf") << "[general]\ndrivers = wave\n[wave]\nfile = " << (dir / "out.wav").string() << "\n";
  // The last argument, 1, replaces a value already in the environment. Both variables must be in
  // place before the device is opened below.
  setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  std::string error;
  auto device = OpenOpenAlDevice(error);
  if (!device) GTEST_SKIP() << "OpenAL Soft has no file driver here: " << error;
  EXPECT_STREQ(device->name(), "OpenAL Soft");
  {
    // The inner block destroys the engine, and with it the system and the device it took over,
    // before the output file is looked for.
    Engine engine;
    auto* audio = engine.AddSystem(std::make_unique<AudioSystem>(std::move(device)));
    auto* source = engine.CreateObject("s")->AddComponent<AudioSource>();
    source->clip = SoundBank::Synthesize("Sounds/click");
    source->Play();
    source->PlayOneShot(SoundBank::Synthesize("Sounds/hit"), 0.5f);
    audio->SetPaused(true);
    audio->SetPaused(false);
    source->SetTime(0.01f);
    audio->Update(0.02f);
    EXPECT_TRUE(source->isPlaying());
    // One-shots alone count as playing, so the false below means that both the click and the hit
    // have ended.
    audio->Update(1.0f);
    EXPECT_FALSE(source->isPlaying());
  }
  EXPECT_TRUE(fs::exists(dir / "out.wav"));
  fs::remove_all(dir);
}

// No device anywhere: a PCM name no machine has, so the open fails through libasound (where the
// system has it) on every machine. The player reads one line; libasound's own lines stay off the
// terminal.
TEST(AudioSystem, WithoutASoundDeviceSaysOneLineAndRunsSilently) {
  fs::path dir = fs::temp_directory_path() / "aileron_no_device_test";
  fs::create_directories(dir);
  std::ofstream(dir / "alsoft.conf") << "[general]\ndrivers = alsa\n[alsa]\ndevice = aileron-no-such-device\n";
  setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
  setenv("ALSOFT_DRIVERS", "alsa", 1);
  // Both captures start before Create, so they hold whatever opening the device says. The stderr
  // capture works on the file descriptor and so also catches lines a library prints by itself.
  LogCapture log;
  testing::internal::CaptureStderr();
  auto audio = AudioSystem::Create(/*silent=*/false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The failed open falls back to the silent device instead of returning no system.
  EXPECT_STREQ(audio->device().name(), "null");
  EXPECT_TRUE(log.Contains("audio: no sound output device; the game runs silently"));
  for (const std::string& line : log.lines())  // with a card, libasound's reasons come first
    EXPECT_TRUE(line.starts_with("audio: ALSA lib ") || line.starts_with("audio: no sound output device")) << line;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace ail
