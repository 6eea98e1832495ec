/*
 * Adds notes to a sample buffer, filters noise and turns the result into 16-bit samples. The note
 * functions compute a waveform and an envelope per sample and sum them in through Buffer::Add, so
 * notes may overlap and a tail that passes a loop's end lands on its start. The filters overwrite
 * the buffer in place and so act on everything added before them. Finish comes last, because it
 * sets the level from the loudest sample.
 */
#include "content/art/Synth.h"

#include <algorithm>
#include <cmath>

namespace art::synth {

namespace {

// Runs a stateful filter over the buffer; a loop goes round twice so the state at its start is the
// state its end leaves behind.
template <class Step>
void Filter(Buffer& b, Step&& step) {
  // The input is copied because b.s is overwritten during the first pass; a loop's second pass
  // must read the unfiltered samples again, while the step keeps its state.
  const std::vector<double> in = b.s;
  const int passes = b.loop ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass)
    for (std::size_t i = 0; i < in.size(); ++i) b.s[i] = step(in[i], i);
}

double Attack(double t, double seconds) { return t < seconds ? 0.5 - 0.5 * std::cos(M_PI * t / seconds) : 1.0; }

}  // namespace

Buffer Buffer::Seconds(double seconds, bool loop) {
  Buffer b;
  b.s.assign(std::size_t(std::lround(seconds * kRate)), 0.0);
  b.loop = loop;
  return b;
}

void Buffer::Add(long i, double v) {
  const long n = long(s.size());
  if (n == 0) return;
  if (loop) {
    // The remainder keeps the sign of i, hence the correction below: with n = 100, 250 becomes 50,
    // and -30 stays -30 until adding n makes it 70.
    i %= n;
    if (i < 0) i += n;
  } else if (i < 0 || i >= n) {
    return;
  }
  s[std::size_t(i)] += v;
}

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void Glide(Buffer& b, double start, double dur, double f0, double f1, double amp, double decay) {
  const long from = std::lround(start * kRate);
  const long count = std::lround(dur * kRate);
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    const double u = t / dur;
    // Phase is summed step by step because the frequency changes with each sample. The ratio needs
    // f0 and f1 nonzero and of the same sign; from 400 to 100 Hz, the halfway frequency is 200.
    phase += 2 * M_PI * f0 * std::pow(f1 / f0, u) / kRate;
    const double env = Attack(t, 0.004) * std::exp(-t * decay) * std::min(1.0, (dur - t) / 0.006);
    b.Add(from + i, std::sin(phase) * env * amp);
  }
}

void Bell(Buffer& b, double start, double hz, double amp, double decay) {
  struct Partial {
    double ratio, gain, decayScale;
  };
  const Partial partials[] = {{1.0, 1.0, 1.0}, {2.01, 0.35, 1.8}, {3.02, 0.14, 2.8}, {4.17, 0.06, 4.0}};
  // By 7 / decay seconds the slowest partial has fallen to about a thousandth, so a decay of 14
  // gives half a second. Decay must be above zero.
  const double dur = std::min(3.0, 7.0 / decay);
  const long from = std::lround(start * kRate);
  const long count = std::lround(dur * kRate);
  for (long i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    double v = 0;
    for (const Partial& p : partials) v += p.gain * std::sin(2 * M_PI * hz * p.ratio * t) * std::exp(-t * decay * p.decayScale);
    b.Add(from + i, v * Attack(t, 0.002) * std::min(1.0, (dur - t) / 0.01) * amp);
  }
}

void Pluck(Buffer& b, double start, double hz, double amp, double decay) {
  const double dur = std::min(3.0, 7.0 / decay);
  const long from = std::lround(start * kRate);
  const long count = std::lround(dur * kRate);
  for (long i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    const double ph = 2 * M_PI * hz * t;
    const double v = std::sin(ph) + 0.3 * std::sin(2 * ph) * std::exp(-t * 8.0) + 0.1 * std::sin(3 * ph) * std::exp(-t * 14.0);
    b.Add(from + i, v * Attack(t, 0.005) * std::exp(-t * decay) * std::min(1.0, (dur - t) / 0.01) * amp);
  }
}

void Horn(Buffer& b, double start, double hold, double hz, double amp) {
  const double release = 0.18;
  const double dur = hold + release;
  const long from = std::lround(start * kRate);
  const long count = std::lround(dur * kRate);
  for (long i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    // The second term is a 5.5 Hz vibrato; dividing by 5.5 keeps the swing at 0.4 percent of the
    // pitch, about 1.8 Hz at 440.
    const double ph = 2 * M_PI * hz * t + 0.004 * std::sin(2 * M_PI * 5.5 * t) * hz / 5.5;
    double v = 0;
    for (int k = 1; k <= 5; ++k) v += std::sin(k * ph) / (k * k);
    // The level sags from 1 to 0.8 during the hold, and the release starts from that same 0.8, so
    // there is no jump between them.
    const double env = Attack(t, 0.03) * (t < hold ? 1.0 - 0.2 * t / hold : 0.8 * (1.0 - (t - hold) / release));
    b.Add(from + i, v * env * amp);
  }
}

Buffer Noise(const Buffer& like, std::uint32_t seed) {
  Buffer n = like;
  Rng rng(seed);
  for (double& v : n.s) v = rng.Uniform(-1.0, 1.0);
  return n;
}

void BandPass(Buffer& b, const std::vector<double>& centreHz, double q) {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  Filter(b, [&](double x, std::size_t i) {
    // A list shorter than the buffer holds its last centre, which is how the single-centre
    // overload works; it needs at least one entry.
    const double w = 2 * M_PI * std::clamp(centreHz[std::min(i, centreHz.size() - 1)], 20.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    const double y = (alpha * x - alpha * x2 + 2 * std::cos(w) * y1 - (1 - alpha) * y2) / a0;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  });
}

void BandPass(Buffer& b, double centreHz, double q) { BandPass(b, std::vector<double>{centreHz}, q); }

void LowPass(Buffer& b, double hz) {
  const double a = 1.0 - std::exp(-2 * M_PI * hz / kRate);
  double y = 0;
  Filter(b, [&](double x, std::size_t) { return y += a * (x - y); });
}

void HighPass(Buffer& b, double hz) {
  const double a = 1.0 - std::exp(-2 * M_PI * hz / kRate);
  double low = 0;
  Filter(b, [&](double x, std::size_t) {
    low += a * (x - low);
    return x - low;
  });
}

void Mix(Buffer& dst, const Buffer& src, double gain) {
  for (std::size_t i = 0; i < std::min(dst.size(), src.size()); ++i) dst.s[i] += src.s[i] * gain;
}

std::vector<std::int16_t> Finish(Buffer b, double peak) {
  if (!b.loop) {
    // At most 220 samples, about 5 ms; the quarter limit keeps the two fades from overlapping in
    // very short buffers.
    const std::size_t fade = std::min(b.size() / 4, std::size_t(kRate / 200));
    for (std::size_t i = 0; i < fade; ++i) {
      const double g = double(i) / double(fade);
      b.s[i] *= g;
      b.s[b.size() - 1 - i] *= g;
    }
  }
  double top = 0;
  for (double v : b.s) top = std::max(top, std::abs(v));
  // Silence keeps a scale of zero instead of dividing by zero. A peak above 1 would not fit 16
  // bits.
  const double scale = top > 0 ? peak / top : 0.0;
  std::vector<std::int16_t> out(b.size());
  for (std::size_t i = 0; i < b.size(); ++i) out[i] = static_cast<std::int16_t>(std::lround(b.s[i] * scale * 32767.0));
  return out;
}

}  // namespace art::synth
