/*
 * Renders jingles and music loops from lists of notes into plain sample vectors. Each note is
 * synthesised on its own, by the instrument's branch in Note, and then mixed by Score into one
 * output at its beat. Music loops are tables of chords and step patterns that RenderLoop turns
 * into eight bars, while the jingles add their notes directly. The sums are not limited here, so
 * velocities set only the balance between the parts.
 */
#include "platform/audio/synth/Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/audio/synth/SoundBank.h"
#include "platform/audio/synth/Synth.h"

namespace ail::synth {
namespace {

using Kind = Biquad::Kind;
constexpr int kRate = SoundBank::kSampleRate;
constexpr float kDt = 1.0f / kRate;

// Order matters: Note treats Kick and everything after it as drums, so a new tuned voice belongs
// before Kick.
enum class Voice { Brass, Pad, Bass, Pluck, Bell, Kick, Snare, Hat };

// One note of `seconds` (drums ignore it), with its release tail, at velocity 0..1.
std::vector<float> Note(Voice voice, double midi, float seconds, float velocity, uint64_t seed) {
  const double hz = MidiToHz(midi);
  float tail = voice == Voice::Pad ? 0.8f : voice == Voice::Bell ? 1.2f : 0.3f;
  // Drums get only the 0.3 s tail, whatever length the caller asks for.
  if (voice >= Voice::Kick) seconds = 0.0f;
  std::vector<float> out(static_cast<size_t>((seconds + tail) * kRate));
  Noise noise(seed);
  // Brass, Pad, Bass and Pluck retune this filter at sample 0, before its first use; Snare and Hat
  // keep the setting given here.
  Biquad filter(voice == Voice::Hat ? Kind::HighPass : voice == Voice::Snare ? Kind::BandPass : Kind::LowPass,
                voice == Voice::Hat ? 7000.0f : voice == Voice::Snare ? 1800.0f : 2000.0f, 0.7f, kRate);
  // Summed sample by sample instead of computed as hz * t, so a changing pitch bends the wave
  // without a jump.
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    float s = 0;
    switch (voice) {
      case Voice::Brass: {
        double vibrato = 1.0 + 0.004 * std::min(t / 0.4f, 1.0f) * Sine(5.5 * t);
        phase += hz * vibrato * kDt;
        // The cutoff is a multiple of the note's pitch, so low and high notes keep a similar
        // colour. It is refreshed every 32 samples, not at each one.
        if (i % 32 == 0) filter.Set(static_cast<float>(hz) * (1.5f + 6.0f * AttackRelease(t, 0.04f, 0.05f, 0.3f)), 0.8f);
        s = filter.Process(Saw(phase) + Saw(phase * 1.003) + Saw(phase * 0.997)) * AttackRelease(t, 0.02f, seconds, 0.12f) / 2;
        break;
      }
      case Voice::Pad:
        phase += hz * kDt;
        if (i == 0) filter.Set(1100.0f, 0.6f);
        // The phase must not be wrapped to 0..1: the saw at half speed, an octave down, and the
        // two detuned ones would jump at each wrap.
        s = filter.Process(Saw(phase) + Saw(phase * 1.005) + Saw(phase * 0.995) + 0.5f * Saw(phase * 0.5)) *
            AttackRelease(t, 0.35f, seconds, 0.5f) / 3;
        break;
      case Voice::Bass:
        phase += hz * kDt;
        if (i == 0) filter.Set(500.0f, 0.9f);
        s = filter.Process(Triangle(phase) + 0.35f * Saw(phase)) * AttackRelease(t, 0.006f, 0.8f * seconds, 0.08f);
        break;
      case Voice::Pluck:
        phase += hz * kDt;
        if (i % 32 == 0) filter.Set(static_cast<float>(hz) * (1.0f + 8.0f * Decay(t, 0.08f)), 0.7f);
        // The envelope does not use the note's length, so a pluck fades the same way however long
        // it is written.
        s = filter.Process(Square(phase, 0.3f)) * AttackRelease(t, 0.003f, 0.0f, 0.25f) / 2;
        break;
      case Voice::Bell:
        // 2.76 and 5.4 are not whole multiples of the pitch, which gives the metallic colour;
        // these partials also have shorter decay times than the base tone.
        s = (Sine(hz * t) + 0.4f * Sine(2.76 * hz * t) * Decay(t, 0.12f) + 0.2f * Sine(5.4 * hz * t) * Decay(t, 0.05f)) *
            Decay(t, 0.4f) * std::min(t / 0.002f, 1.0f);
        break;
      case Voice::Kick:
        phase += (45.0 + 70.0 * Decay(t, 0.04f)) * kDt;
        s = 1.4f * Sine(phase) * Decay(t, 0.16f) + 0.3f * noise.Next() * Decay(t, 0.003f);
        break;
      case Voice::Snare:
        s = 1.2f * filter.Process(noise.Next()) * Decay(t, 0.09f) + 0.5f * Sine(190.0 * t) * Decay(t, 0.05f);
        break;
      case Voice::Hat:
        s = filter.Process(noise.Next()) * Decay(t, 0.025f);
        break;
    }
    out[i] = s * velocity;
  }
  return out;
}

// A tune on a beat grid. Loops wrap every note round the end; one-shots get room for the tails.
class Score {
 public:
  Score(float bpm, float beats, bool loop) : beat_(60.0f / bpm), loop_(loop) {
    // The longest tail in Note is the bell's 1.2 s, so 1.3 s holds it. A loop gets no extra time,
    // or it would repeat off the beat. RewardChime has 4 beats at 180 bpm, 1.33 s, and so lasts
    // 2.63 s.
    const float tail = loop ? 0.0f : 1.3f;
    out_.assign(static_cast<size_t>((beats * beat_ + tail) * kRate), 0.0f);
  }
  void Add(Voice voice, float atBeat, float beats, double midi, float velocity) {
    // A fresh seed for each note gives repeated drum hits different noise, while the same order of
    // Add calls gives the same seeds again.
    auto note = Note(voice, midi, beats * beat_, velocity, ++seed_);
    auto at = static_cast<int64_t>(std::lround(atBeat * beat_ * kRate));
    if (loop_) {
      MixWrapped(out_, note, at, 1.0f);
    } else {
      // Whatever runs past the end is dropped. A note placed before beat 0 would be lost whole,
      // because the cast makes its position huge and the loop ends at once.
      for (size_t i = 0; i < note.size() && static_cast<size_t>(at) + i < out_.size(); ++i) out_[static_cast<size_t>(at) + i] += note[i];
    }
  }
  // A bar of drums from a 16-step pattern ("x" loud, "o" soft, anything else a rest).
  void Drums(Voice voice, int bar, std::string_view pattern, float velocity) {
    // Step 6 of bar 2 lands on beat 4 * 2 + 0.25 * 6 = 9.5.
    for (size_t step = 0; step < pattern.size(); ++step) {
      if (pattern[step] == 'x' || pattern[step] == 'o')
        Add(voice, 4.0f * static_cast<float>(bar) + 0.25f * static_cast<float>(step), 0.25f, 0,
            pattern[step] == 'x' ? velocity : 0.5f * velocity);
    }
  }
  // Moves the samples out, so this must be the last call on a score.
  std::vector<float> Take() { return std::move(out_); }

 private:
  float beat_;  // seconds
  bool loop_;
  uint64_t seed_ = 100;
  std::vector<float> out_;
};

struct Chord {
  int root;                  // MIDI note of the bass
  std::array<int, 3> tones;  // offsets above the root
};
constexpr std::array<int, 3> kMajor = {0, 4, 7};
constexpr std::array<int, 3> kMinor = {0, 3, 7};

// Pads, bass and an arpeggio over one chord a bar, plus drum patterns.
struct Arrangement {
  float bpm;
  std::array<Chord, 8> bars;
  std::string_view bassRhythm;  // 16 steps, "x" plays the root, "o" the fifth
  std::array<int, 8> arpeggio;  // chord-tone indices per eighth (3 = the root an octave up), -1 rest
  Voice lead;
  std::string_view kick, snare, hat;
};

std::vector<float> RenderLoop(const Arrangement& a) {
  // 32 beats are eight bars of four; this number, the loop below and the size of bars must change
  // together.
  Score score(a.bpm, 32.0f, /*loop=*/true);
  for (int bar = 0; bar < 8; ++bar) {
    const Chord& c = a.bars[static_cast<size_t>(bar)];
    const float start = 4.0f * static_cast<float>(bar);
    // Pads lie one octave above the chord's root and the lead two, which keeps both clear of the
    // bass. Root 48 with a major chord gives pads at 60, 64 and 67.
    for (int tone : c.tones) score.Add(Voice::Pad, start, 3.6f, c.root + 12 + tone, 0.22f);
    for (size_t step = 0; step < a.bassRhythm.size(); ++step) {
      char s = a.bassRhythm[step];
      // Seven semitones make the fifth in major and minor alike, so the chord's tones are not
      // needed here.
      if (s == 'x' || s == 'o') score.Add(Voice::Bass, start + 0.25f * static_cast<float>(step), 0.45f, c.root + (s == 'o' ? 7 : 0), 0.5f);
    }
    for (size_t k = 0; k < a.arpeggio.size(); ++k) {
      int index = a.arpeggio[k];
      if (index < 0) continue;
      // For a minor chord on 45, index 1 plays 45 + 24 + 3 = 72 and index 3 plays 45 + 24 + 12 =
      // 81. An index above 3 would read past the three tones.
      int offset = index == 3 ? 12 : c.tones[static_cast<size_t>(index)];
      // The lead is louder in bars 3 and 7, counted from 0, the last of each group of four.
      score.Add(a.lead, start + 0.5f * static_cast<float>(k), 0.4f, c.root + 24 + offset, bar % 4 == 3 ? 0.3f : 0.24f);
    }
    score.Drums(Voice::Kick, bar, a.kick, 0.6f);
    score.Drums(Voice::Snare, bar, a.snare, 0.35f);
    score.Drums(Voice::Hat, bar, a.hat, 0.2f);
  }
  return score.Take();
}

}  // namespace

std::vector<float> RewardChime() {
  Score score(180, 4, false);
  const std::array<int, 4> notes = {84, 88, 91, 96};  // C6 E6 G6 C7
  // A quarter beat at 180 bpm is 83 ms, so each bell is still ringing when the next one starts.
  for (size_t i = 0; i < notes.size(); ++i) score.Add(Voice::Bell, 0.25f * static_cast<float>(i), 1.0f, notes[i], 0.7f);
  return score.Take();
}

std::vector<float> SuccessJingle() {
  // The tune ends at beat 6; the seventh beat and the added 1.3 s leave room for the final chord
  // to die away.
  Score score(140, 7, false);
  struct N {
    float beat, beats;
    int midi;
  };
  for (N n : {N{0, 0.5f, 67}, N{0.5f, 0.5f, 72}, N{1, 0.5f, 76}, N{1.5f, 1, 79}, N{2.5f, 0.5f, 76}, N{3, 3, 79}})
    score.Add(Voice::Brass, n.beat, n.beats * 0.9f, n.midi, 0.6f);
  // Pads, bass and the louder kick land on beat 3, together with the tune's last long note.
  for (int tone : {60, 64, 67, 72}) score.Add(Voice::Pad, 3, 3, tone, 0.3f);
  score.Add(Voice::Bass, 3, 3, 48, 0.6f);
  score.Add(Voice::Kick, 0, 0, 0, 0.7f);
  score.Add(Voice::Snare, 2.5f, 0, 0, 0.4f);
  score.Add(Voice::Kick, 3, 0, 0, 0.8f);
  return score.Take();
}

std::vector<float> FailureJingle() {
  Score score(90, 6, false);
  struct N {
    float beat, beats;
    int midi;
  };
  // The notes are written an octave above where they sound: 67 plays as 55, and the line sinks by
  // semitones to 52.
  for (N n : {N{0, 1, 67}, N{1, 1, 66}, N{2, 1, 65}, N{3, 3, 64}}) score.Add(Voice::Brass, n.beat, n.beats * 0.92f, n.midi - 12, 0.6f);
  for (int tone : {48, 51, 55}) score.Add(Voice::Pad, 3, 3, tone, 0.3f);
  score.Add(Voice::Bass, 3, 3, 36, 0.6f);
  score.Add(Voice::Kick, 3, 0, 0, 0.6f);
  return score.Take();
}

std::vector<float> MenuMusic() {  // calm, C major
  const Arrangement a{84,
                      {{{48, kMajor}, {45, kMinor}, {41, kMajor}, {43, kMajor}, {48, kMajor}, {45, kMinor}, {41, kMajor}, {43, kMajor}}},
                      "x.......o.......",
                      {0, 1, 2, 3, 2, 1, 0, -1},
                      Voice::Bell,
                      "x...............",
                      "................",
                      "..o...o...o...o."};
  return RenderLoop(a);
}

std::vector<float> PatrolMusic() {  // a march in D minor
  // The loud snare strokes on steps 4 and 12 fall on the second and fourth beats; the soft ones
  // lead on to the next.
  const Arrangement a{112,
                      {{{38, kMinor}, {46, kMajor}, {41, kMajor}, {36, kMajor}, {38, kMinor}, {46, kMajor}, {43, kMinor}, {45, kMajor}}},
                      "x.o.x.o.x.o.x.oo",
                      {0, -1, 2, 1, 3, -1, 2, 1},
                      Voice::Brass,
                      "x.......x.......",
                      "....x.o.....x.oo",
                      "o.o.o.o.o.o.o.o."};
  return RenderLoop(a);
}

std::vector<float> BattleMusic() {  // driving, E minor
  // 32 beats at 132 bpm last about 14.5 s, against 22.9 s for the menu's 84 bpm.
  const Arrangement a{132,
                      {{{40, kMinor}, {36, kMajor}, {38, kMajor}, {35, kMajor}, {40, kMinor}, {36, kMajor}, {43, kMajor}, {35, kMajor}}},
                      "xxoxxxoxxxoxxxox",
                      {0, 1, 2, 3, 2, 3, 1, 2},
                      Voice::Pluck,
                      "x...x...x...x...",
                      "....x.......x..o",
                      "xoxoxoxoxoxoxoxo"};
  return RenderLoop(a);
}

}  // namespace ail::synth
