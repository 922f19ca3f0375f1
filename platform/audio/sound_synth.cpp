/*
 * Builds clips by adding enveloped sine partials, and for taps a little noise, into a float
 * buffer, then scaling the sum to a chosen peak. A clip function sizes the buffer, fills in its
 * Notes, mixes them with AddNote and passes the buffer to Finish. Because Finish rescales,
 * amplitudes matter only relative to one another within a clip. The functions share no changing
 * state, so a clip comes out the same each time.
 */
#include "platform/audio/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/resources.h"

namespace cb::SoundSynth {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kRate = kSampleRate;

struct Partial {
  // Multiplies the note's frequency; the product has to stay below 22050 Hz, half the sample rate,
  // or the partial aliases to a false pitch.
  double ratio;
  double amp;
};

// One note: attack ramp, exponential decay, and a release ramp that reaches zero exactly at its end.
struct Note {
  double start = 0;
  double duration = 0.1;
  double freq = 440;
  double endFreq = 0;  // glide target; 0 keeps the pitch
  double amp = 1;
  double attack = 0.002;
  double decay = 0;  // per second
  double release = 0.01;
  double vibratoHz = 0;
  double vibratoDepth = 0;  // fraction of the frequency
  std::vector<Partial> partials{{1, 1}};
};

std::vector<float> Buffer(double seconds) { return std::vector<float>(static_cast<size_t>(std::lround(seconds * kRate)), 0.f); }

// The two ramps are multiplied, so they may overlap in a short note. With duration 0.1 and release
// 0.01, t = 0.095 gives r = 0.005 / 0.01 = 0.5.
double Envelope(const Note& n, double t) {
  double a = n.attack > 0 ? std::min(1.0, t / n.attack) : 1.0;
  double r = n.release > 0 ? std::min(1.0, (n.duration - t) / n.release) : 1.0;
  return std::max(0.0, a * r);
}

// Adds to what buf already holds, so notes may overlap; whatever falls beyond the buffer is cut.
// Start and duration must not be negative, since both become unsigned counts.
void AddNote(std::vector<float>& buf, const Note& n) {
  auto first = static_cast<size_t>(std::lround(n.start * kRate));
  auto count = static_cast<size_t>(n.duration * kRate);
  if (first >= buf.size()) return;
  count = std::min(count, buf.size() - first);
  bool steady = n.endFreq <= 0 && n.vibratoDepth <= 0;
  // Decay becomes one multiplication per sample. PickUpTap's 55 over 0.09 s leaves exp(-4.95),
  // about 0.7 percent of the amplitude.
  double decayStep = std::exp(-n.decay / kRate), decayGain = 1;
  for (const Partial& p : n.partials) {
    // Steady pitches turn a phasor instead of calling sin per sample: the music is long.
    double w = kTwoPi * n.freq * p.ratio / kRate;
    double c = std::cos(w), s = std::sin(w), re = 1, im = 0, phase = 0;
    decayGain = 1;
    for (size_t i = 0; i < count; ++i) {
      double t = static_cast<double>(i) / kRate;
      double value;
      if (steady) {
        // (re, im) is a unit vector turned by w each sample, so im is sin(i * w) and starts at 0.
        // nre holds the new cosine until im has been worked out from the old one.
        value = im;
        double nre = re * c - im * s;
        im = re * s + im * c;
        re = nre;
      } else {
        double f = n.endFreq > 0 ? n.freq + (n.endFreq - n.freq) * (t / n.duration) : n.freq;
        f *= 1 + n.vibratoDepth * std::sin(kTwoPi * n.vibratoHz * t);
        value = std::sin(phase);
        // Phase is summed step by step because f moves; multiplying the current f by t would give
        // the wrong pitch.
        phase += kTwoPi * f * p.ratio / kRate;
      }
      buf[first + i] += static_cast<float>(value * p.amp * n.amp * decayGain * Envelope(n, t));
      decayGain *= decayStep;
    }
  }
}

// A short burst of noise for the contact of a tap; a fixed seed keeps every build identical.
void AddNoise(std::vector<float>& buf, double duration, double amp, double decay) {
  uint32_t state = 0x2545F491u;
  auto count = std::min(buf.size(), static_cast<size_t>(duration * kRate));
  double gain = amp, step = std::exp(-decay / kRate), previous = 0;
  for (size_t i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits, 0 to 16777215, map to -1 up to just under 1.
    double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    previous += 0.35 * (white - previous);  // soften the hiss
    // Fading over 40 samples, about 0.9 ms, at both ends prevents clicks.
    double fade = std::min(1.0, static_cast<double>(i) / 40.0) * std::min(1.0, static_cast<double>(count - i) / 40.0);
    buf[i] += static_cast<float>(previous * gain * fade);
    gain *= step;
  }
}

// Scales the loudest sample to peak; an all-zero buffer is left alone, which avoids dividing by
// zero.
AudioClip Finish(std::string name, std::vector<float> samples, float peak) {
  float highest = 0;
  for (float s : samples) highest = std::max(highest, std::abs(s));
  if (highest > 0)
    for (float& s : samples) s *= peak / highest;
  AudioClip clip;
  clip.name = std::move(name);
  clip.samples = std::move(samples);
  clip.frequency = kSampleRate;
  return clip;
}

AudioClip Tap(std::string name, double length, double freq, double decay) {
  auto buf = Buffer(length);
  Note body;
  body.duration = length;
  body.freq = freq;
  body.decay = decay;
  body.release = 0.015;
  body.partials = {{1, 1}, {2.76, 0.25}, {5.4, 0.08}};  // uneven overtones sound like wood
  AddNote(buf, body);
  AddNoise(buf, 0.012, 0.5, 300);
  return Finish(std::move(name), std::move(buf), 0.8f);
}

// Twelve semitones double the frequency: note 60 gives 440 * 2^(-9/12), about 261.6 Hz.
double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

}  // namespace

AudioClip PickUpTap() { return Tap("tap 3", 0.09, 1150, 55); }

AudioClip DropTap() { return Tap("tap 4", 0.13, 620, 40); }

AudioClip Click() {
  auto buf = Buffer(0.06);
  Note n;
  n.duration = 0.06;
  n.freq = 1750;
  n.decay = 70;
  n.partials = {{1, 1}, {3, 0.2}};
  AddNote(buf, n);
  return Finish("click", std::move(buf), 0.7f);
}

AudioClip Hover() {
  auto buf = Buffer(0.05);
  Note n;
  n.duration = 0.05;
  n.freq = 2350;
  n.attack = 0.006;
  n.decay = 50;
  AddNote(buf, n);
  return Finish("hover", std::move(buf), 0.35f);
}

AudioClip Hunger() {
  auto buf = Buffer(0.9);
  for (int i = 0; i < 2; ++i) {
    Note n;
    n.start = i * 0.42;
    n.duration = 0.45;
    // The first growl slides from 210 to 151.2 Hz, the second from 180 to 129.6 Hz.
    n.freq = 210 - i * 30;
    n.endFreq = n.freq * 0.72;
    n.attack = 0.03;
    n.decay = 2;
    n.release = 0.12;
    n.vibratoHz = 7;
    n.vibratoDepth = 0.03;
    n.partials = {{1, 1}, {2, 0.5}, {3, 0.3}, {4, 0.15}};
    AddNote(buf, n);
  }
  return Finish("hunger", std::move(buf), 0.75f);
}

AudioClip GameOver() {
  auto buf = Buffer(1.8);
  const int notes[] = {67, 63, 60};  // G4, E flat 4, C4
  for (int i = 0; i < 3; ++i) {
    Note n;
    n.start = i * 0.35;
    // The last note starts at 0.7 s and gets 1.1 s, so its release ends with the buffer.
    n.duration = i == 2 ? 1.8 - n.start : 0.5;
    n.freq = Midi(notes[i]);
    n.attack = 0.01;
    n.decay = i == 2 ? 1.6 : 4;
    n.release = i == 2 ? 0.4 : 0.1;
    n.partials = {{1, 1}, {2, 0.35}, {3, 0.12}};
    AddNote(buf, n);
  }
  return Finish("gameover", std::move(buf), 0.75f);
}

AudioClip Sell() {
  auto buf = Buffer(0.6);
  const double freqs[] = {Midi(83), Midi(88)};  // B5 then E6
  for (int i = 0; i < 2; ++i) {
    Note n;
    n.start = i * 0.08;
    n.duration = i == 0 ? 0.16 : 0.52;
    n.freq = freqs[i];
    n.decay = i == 0 ? 12 : 6;
    n.release = 0.05;
    n.partials = {{1, 1}, {2, 0.3}, {3, 0.1}, {4.2, 0.05}};
    AddNote(buf, n);
  }
  return Finish("sell", std::move(buf), 0.75f);
}

AudioClip Complete() {
  auto buf = Buffer(0.55);
  const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6, a quick rising arpeggio
  for (int i = 0; i < 4; ++i) {
    Note n;
    n.start = i * 0.055;
    n.duration = 0.55 - n.start;
    n.freq = Midi(notes[i]);
    n.amp = i == 3 ? 0.9 : 0.6;
    n.attack = 0.003;
    n.decay = i == 3 ? 5.5 : 9;
    n.release = 0.06;
    n.partials = {{1, 1}, {2, 0.18}, {3.01, 0.07}};  // a soft bell
    AddNote(buf, n);
  }
  return Finish("complete", std::move(buf), 0.6f);
}

AudioClip Music() {
  // A beat is 0.75 s and a bar 3 s, so eight bars fill the 24 s of kMusicLength; a new tempo or
  // bar count must change that constant too.
  constexpr double beat = 60.0 / 80.0, bar = 4 * beat;
  auto buf = Buffer(kMusicLength);
  // C, Am, F, G, C, Am, Dm, G: the last bar leads back into the first.
  const int chords[8][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                            {60, 64, 67}, {57, 60, 64}, {50, 53, 57}, {55, 59, 62}};
  const int arp[8] = {0, 1, 2, 3, 2, 1, 0, 1};  // index 3 is the root an octave up
  for (int b = 0; b < 8; ++b) {
    double t0 = b * bar;
    for (int k = 0; k < 3; ++k) {
      Note pad;
      pad.start = t0;
      // Pads and bass fade out within their own bar, so the loop's end meets its start near
      // silence.
      pad.duration = bar;
      pad.freq = Midi(chords[b][k] - 12);
      pad.amp = 0.16;
      pad.attack = 0.5;
      pad.release = 0.9;
      pad.partials = {{1, 1}, {2, 0.25}};
      AddNote(buf, pad);
    }
    Note bass;
    bass.start = t0;
    bass.duration = bar;
    bass.freq = Midi(chords[b][0] - 24);
    bass.amp = 0.28;
    bass.attack = 0.04;
    bass.decay = 0.7;
    bass.release = 0.4;
    AddNote(buf, bass);
    for (int i = 0; i < 8; ++i) {
      Note pluck;
      // Plucks are 0.375 s apart. The final one starts at 23.625 s and is the only one shortened,
      // to 0.375 s.
      pluck.start = t0 + i * beat / 2;
      // Plucks ring past their slot, but never past the loop's end.
      pluck.duration = std::min(0.7, kMusicLength - pluck.start);
      // In the first bar, i = 0 gives 60 + 12 = 72 and i = 3 gives 60 + 12 + 12 = 84. Index 3 must
      // not reach chords, which has three columns.
      pluck.freq = Midi((arp[i] == 3 ? chords[b][0] + 12 : chords[b][arp[i]]) + 12);
      pluck.amp = i % 2 == 0 ? 0.22 : 0.16;
      pluck.attack = 0.004;
      pluck.decay = 4.5;
      pluck.release = 0.06;
      pluck.partials = {{1, 1}, {2, 0.2}, {3, 0.06}};
      AddNote(buf, pluck);
    }
  }
  return Finish("music", std::move(buf), 0.5f);
}

void RegisterBuiltInSounds() {
  // Calling this again drops the kept clips, so later loads synthesise new ones.
  Resources::RegisterAudioClip("Audio/tap 3", PickUpTap);
  Resources::RegisterAudioClip("Audio/tap 4", DropTap);
  Resources::RegisterAudioClip("Audio/click", Click);
  Resources::RegisterAudioClip("Audio/hover", Hover);
  Resources::RegisterAudioClip("Audio/hunger", Hunger);
  Resources::RegisterAudioClip("Audio/gameover", GameOver);
  Resources::RegisterAudioClip("Audio/sell", Sell);
  Resources::RegisterAudioClip("Audio/complete", Complete);
  Resources::RegisterAudioClip("Audio/music", Music);
}

}  // namespace cb::SoundSynth
