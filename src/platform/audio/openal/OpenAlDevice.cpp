/*
 * Plays clips on a fixed pool of OpenAL sources made once with the device. A voice number is an
 * index into that pool: StartVoice takes one from the free list, the other calls act on it only
 * while it is marked used, and StopVoice gives it back. Samples are converted to 16 bits once per
 * clip and stay in a buffer cache until the device closes. The context must be current before the
 * device object is built, and libasound's messages are gathered while it opens.
 */
#include "platform/audio/openal/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/openal/AlsaMessages.h"
#include "platform/core/Log.h"

namespace ail {
namespace {

constexpr int kMaxVoices = 64;  // OpenAL Soft mixes 256; leave room for other users of the device
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 10.0f;

class OpenAlDevice : public AudioDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alDistanceModel(AL_NONE);  // gains come finished from the audio system
    alDopplerFactor(0.0f);
    alListenerf(AL_GAIN, 1.0f);
    sources_.resize(kMaxVoices, 0);
    alGenSources(kMaxVoices, sources_.data());
    if (alGetError() != AL_NO_ERROR) sources_.clear();  // the device still opens; voices are skipped
    used_.assign(sources_.size(), false);
    // Pushed from high to low, so voice 0 is handed out first. If no sources were made, the list
    // stays empty and StartVoice returns -1.
    for (int i = static_cast<int>(sources_.size()) - 1; i >= 0; --i) free_.push_back(i);
  }

  ~OpenAlDevice() override {
    // OpenAL refuses to delete a buffer that is attached to a source, so the sources go first, and
    // the context stays current until both are gone.
    if (!sources_.empty()) {
      for (ALuint s : sources_) alSourceStop(s);
      alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    }
    for (auto& entry : buffers_) alDeleteBuffers(1, &entry.second.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  const char* name() const override { return "OpenAL Soft"; }

  int StartVoice(const std::shared_ptr<const AudioClip>& clip, bool loop, float offsetSeconds,
                 const VoiceMix& mix) override {
    // The -1 can be passed on to the other voice calls, because Valid turns it down and they do
    // nothing.
    if (!clip || clip->sampleCount() == 0 || free_.empty()) return -1;
    ALuint buffer = BufferFor(clip);
    if (!buffer) return -1;
    int voice = free_.back();
    free_.pop_back();
    used_[static_cast<size_t>(voice)] = true;
    ALuint s = sources_[static_cast<size_t>(voice)];
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    // The position set in Apply is relative to the listener, so it acts as a direction and not as
    // a place in the world.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    Apply(s, mix, loop);
    alSourcef(s, AL_SEC_OFFSET, std::max(0.0f, offsetSeconds));
    alSourcePlay(s);
    return voice;
  }

  void UpdateVoice(int voice, const VoiceMix& mix, bool loop) override {
    if (Valid(voice)) Apply(sources_[static_cast<size_t>(voice)], mix, loop);
  }

  void PauseVoice(int voice, bool paused) override {
    if (!Valid(voice)) return;
    ALuint s = sources_[static_cast<size_t>(voice)];
    // alSourcePlay resumes a paused source where it stopped, but starts one that is already
    // playing from the beginning again.
    if (paused) alSourcePause(s);
    else alSourcePlay(s);
  }

  void SeekVoice(int voice, float seconds) override {
    if (Valid(voice)) alSourcef(sources_[static_cast<size_t>(voice)], AL_SEC_OFFSET, std::max(0.0f, seconds));
  }

  void StopVoice(int voice) override {
    if (!Valid(voice)) return;
    ALuint s = sources_[static_cast<size_t>(voice)];
    // The stop comes first because OpenAL does not let the buffer of a playing or paused source be
    // changed.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);
    used_[static_cast<size_t>(voice)] = false;
    free_.push_back(voice);
  }

 private:
  struct Buffer {
    std::shared_ptr<const AudioClip> clip;  // keeps the key alive as long as the buffer
    ALuint buffer = 0;
  };

  bool Valid(int voice) const {
    return voice >= 0 && static_cast<size_t>(voice) < used_.size() && used_[static_cast<size_t>(voice)];
  }

  static void Apply(ALuint s, const VoiceMix& mix, bool loop) {
    alSourcef(s, AL_GAIN, std::clamp(mix.gain, 0.0f, 1.0f));
    alSourcef(s, AL_PITCH, std::clamp(mix.pitch, kMinPitch, kMaxPitch));
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // OpenAL's listener looks down -z; the game's looks down +z.
    alSource3f(s, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
  }

  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto found = buffers_.find(clip.get());
    if (found != buffers_.end()) return found->second.buffer;
    std::vector<int16_t> pcm(clip->samples().size());
    // The clamp keeps louder samples from wrapping round to the other sign. 1.0 becomes 32767,
    // -1.0 becomes -32767, and 0.5 gives 16383.5, which rounds to 16384.
    std::transform(clip->samples().begin(), clip->samples().end(), pcm.begin(),
                   [](float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 clip->sampleRate());
    // A failed upload is not cached, so the next StartVoice with this clip tries again.
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers_.emplace(clip.get(), Buffer{clip, buffer});
    return buffer;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<ALuint> sources_;
  std::vector<int> free_;
  std::vector<bool> used_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
};

std::unique_ptr<AudioDevice> OpenDefaultDevice(std::string& error) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "no sound output device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    error = "the sound output device refused a context";
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // From here the object owns both handles and closes them in its destructor; the failure paths
  // above close them by hand.
  return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace

std::unique_ptr<AudioDevice> OpenOpenAlDevice(std::string& error) {
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);  // the caller says once what went wrong
  // Must exist before the device is opened and be emptied before it goes out of scope, since its
  // destructor drops the messages nobody took.
  AlsaMessages alsa;
  auto device = OpenDefaultDevice(error);
  // When a card exists and still nothing opened, libasound's lines say why. Without a card they
  // only say that there is none, which the caller's one line says better.
  const bool explain = !device && alsa.HasCard();
  for (const std::string& line : alsa.Take()) {
    if (explain) LogWarning("audio", "{}", line);
    else LogDebug("audio", "{}", line);
  }
  return device;
}

}  // namespace ail
