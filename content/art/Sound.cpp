// The game's music and button click, synthesised: a soft click and a short cheerful loop.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/Catalog.h"
#include "content/art/Synth.h"

namespace art {

namespace {

using synth::kRate;
using synth::NoteHz;

// tanh bends loud peaks smoothly instead of cutting them off, and the factor 32000 stays below the
// 16-bit limit of 32767. A sample of 1.0 with gain 0.8 becomes about 21250.
std::vector<std::int16_t> ToPcm(const std::vector<double>& s, double gain) {
  std::vector<std::int16_t> out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    double v = std::tanh(s[i] * gain);
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000.0));
  }
  return out;
}

// A 90 ms blip whose pitch falls from 1920 Hz towards 520 Hz.
std::vector<std::int16_t> Click() {
  const int n = kRate * 9 / 100;
  std::vector<double> s(std::size_t(n), 0.0);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    double f = 1400.0 * std::exp(-t * 28.0) + 520.0;
    // The phase is summed sample by sample because f keeps changing; computing it as f * t would
    // bend the pitch wrongly.
    phase += 2 * M_PI * f / kRate;
    // Faded in and out so neither end clicks.
    double env = std::min(1.0, t * 2000.0) * std::exp(-t * 46.0) * std::min(1.0, double(n - 1 - i) / (kRate * 0.005));
    s[std::size_t(i)] = (std::sin(phase) + 0.25 * std::sin(2 * phase)) * env;
  }
  return ToPcm(s, 0.8);
}

// Adds a plucked, music-box-like note; samples past the end wrap to the start so the loop is seamless.
void AddNote(std::vector<double>& buf, double start, double length, double hz, double amp, bool bass) {
  const std::size_t n = buf.size();
  const int from = int(start * kRate);
  // Notes ring on past their length: a melody note of 0.25 s fills 0.85 s of samples.
  const int count = int((length + (bass ? 0.15 : 0.6)) * kRate);
  for (int i = 0; i < count; ++i) {
    double t = double(i) / kRate;
    double env;
    if (bass) {
      // Bass holds until length and then drops quickly; the other notes only decay, so length
      // merely sets how long they are computed.
      env = std::min(1.0, t * 200.0) * (t < length ? 1.0 : std::exp(-(t - length) * 30.0)) * std::exp(-t * 2.5);
    } else {
      env = std::min(1.0, t * 400.0) * std::exp(-t * 5.0);
    }
    double ph = 2 * M_PI * hz * t;
    // The arcsine of a sine is a triangle wave, scaled here by 2 / pi to reach from -1 to 1.
    double v = bass ? (2.0 / M_PI) * std::asin(std::sin(ph)) : std::sin(ph) + 0.3 * std::sin(2 * ph) * std::exp(-t * 8.0) +
                                                                  0.12 * std::sin(3 * ph) * std::exp(-t * 12.0);
    // Notes are added, not stored, so overlaps mix. The modulo needs a non-empty buffer and a
    // start that is not negative.
    buf[(std::size_t(from + i)) % n] += v * env * amp;
  }
}

// Four bars of four half-second beats make a loop of 8 seconds.
std::vector<std::int16_t> Tune() {
  const double beat = 0.5;  // 120 beats per minute
  const int bars = 4;
  std::vector<double> buf(std::size_t(bars * 4 * beat * kRate), 0.0);
  const int melody[bars][8] = {{76, 79, 84, 79, 76, 79, 76, 74},
                               {72, 76, 81, 76, 72, 76, 74, 72},
                               {69, 72, 77, 72, 69, 72, 74, 76},
                               {74, 79, 83, 79, 77, 76, 74, 67}};
  const int bass[bars][4] = {{48, 43, 48, 43}, {45, 40, 45, 40}, {41, 48, 41, 48}, {43, 50, 43, 47}};
  const int chord[bars][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  for (int b = 0; b < bars; ++b) {
    const double bar = b * 4 * beat;
    for (int k = 0; k < 8; ++k) AddNote(buf, bar + k * beat / 2, beat / 2, NoteHz(melody[b][k]), 0.30, false);
    for (int k = 0; k < 4; ++k) AddNote(buf, bar + k * beat, beat * 0.9, NoteHz(bass[b][k]), 0.22, true);
    // The chords fall on the second and fourth beat of the bar, between the stronger bass notes.
    for (int k = 0; k < 2; ++k)
      for (int c = 0; c < 3; ++c) AddNote(buf, bar + (1 + 2 * k) * beat, beat * 0.4, NoteHz(chord[b][c]), 0.07, false);
  }
  return ToPcm(buf, 1.1);
}

}  // namespace

void AddSounds(Catalog& c) {
  c.AddSound("SOUND/click", Click);
  c.AddSound("SOUND/bgm", Tune);
  AddSoundEffects(c);
}

}  // namespace art
