#pragma once
// Small synthesis toolkit for the generated sounds: a mono buffer of doubles at 44.1 kHz, notes,
// bells, glides and filtered noise. A looping buffer wraps everything it adds past its end to its
// start, and its filters run round it twice, so the loop has no seam.
#include <cstdint>
#include <vector>

#include "content/art/Draw.h"

namespace art::synth {

inline constexpr int kRate = 44100;

struct Buffer {
  std::vector<double> s;
  bool loop = false;

  static Buffer Seconds(double seconds, bool loop = false);
  std::size_t size() const { return s.size(); }
  double Time(std::size_t i) const { return double(i) / kRate; }
  // Adds v at sample i: wrapped for a loop, dropped past the end otherwise.
  void Add(long i, double v);
};

double NoteHz(int midi);

// Sine glide from f0 to f1 (exponential) over dur seconds with a click-free attack and an
// exponential decay (rate per second).
void Glide(Buffer& b, double start, double dur, double f0, double f1, double amp, double decay);
// Bell-like tone: a few slightly inharmonic partials, each decaying faster than the one below.
void Bell(Buffer& b, double start, double hz, double amp, double decay);
// Soft plucked note with a round attack: sine plus a little second and third harmonic.
void Pluck(Buffer& b, double start, double hz, double amp, double decay);
// Mellow sustained note (a few harmonics), held for hold seconds then released.
void Horn(Buffer& b, double start, double hold, double hz, double amp);

// White noise in [-1, 1] of the buffer's length, deterministic for a seed.
Buffer Noise(const Buffer& like, std::uint32_t seed);
// Band-pass (constant peak gain) with a centre that may change per sample; q sets the width.
void BandPass(Buffer& b, const std::vector<double>& centreHz, double q);
void BandPass(Buffer& b, double centreHz, double q);
void LowPass(Buffer& b, double hz);
void HighPass(Buffer& b, double hz);

// Multiplies every sample by f(t).
template <class F>
void Shape(Buffer& b, F&& f) {
  for (std::size_t i = 0; i < b.size(); ++i) b.s[i] *= f(b.Time(i));
}
// Mixes src into dst times gain.
void Mix(Buffer& dst, const Buffer& src, double gain);

// Short fades at both ends (one-shots only), then scales to the peak and converts to 16 bits.
std::vector<std::int16_t> Finish(Buffer b, double peak);

}  // namespace art::synth
