// The game's action sounds, synthesised: soft, short and round. The held tools' sounds are loops
// (names ending in "_loop") that repeat without a seam, each seam away from the quiet part of its
// rhythm; the rest are one-shots.
#include <cmath>
#include <vector>

#include "content/art/Catalog.h"
#include "content/art/Synth.h"

namespace art {

namespace {

using namespace synth;

// Tiny rising bubble blips scattered over a loop.
void Bubbles(Buffer& b, std::uint32_t seed, int count, double fLo, double fHi, double amp) {
  Rng rng(seed);
  const double length = double(b.size()) / kRate;
  for (int k = 0; k < count; ++k) {
    const double at = rng.Uniform(0, length), f = rng.Uniform(fLo, fHi), d = rng.Uniform(0.02, 0.05);
    Glide(b, at, d, f, f * rng.Uniform(1.3, 1.8), amp * rng.Uniform(0.4, 1.0), 50.0);
  }
}

// Soap foam: a soft fizz with little bubbles popping in it.
std::vector<std::int16_t> SoapLoop() {
  Buffer b = Buffer::Seconds(2.0, true);
  Buffer fizz = Noise(b, 11);
  BandPass(fizz, 3200, 0.9);
  Shape(fizz, [](double t) { return 0.7 + 0.3 * std::sin(2 * M_PI * 1.5 * t); });
  Mix(b, fizz, 0.25);
  Bubbles(b, 12, 46, 900, 2400, 0.35);
  return Finish(b, 0.42);
}

// Shower: a gentle hiss of water with drops landing in it.
std::vector<std::int16_t> ShowerLoop() {
  Buffer b = Buffer::Seconds(2.0, true);
  Buffer hiss = Noise(b, 21);
  HighPass(hiss, 600);
  LowPass(hiss, 4200);
  LowPass(hiss, 5200);
  Shape(hiss, [](double t) { return 0.85 + 0.1 * std::sin(2 * M_PI * 2.0 * t) + 0.05 * std::sin(2 * M_PI * 7.0 * t); });
  Mix(b, hiss, 0.6);
  Rng rng(22);
  for (int k = 0; k < 26; ++k) {
    const double f = rng.Uniform(1400, 2800);
    Glide(b, rng.Uniform(0, 2.0), 0.03, f, f * 0.6, 0.12, 60.0);
  }
  return Finish(b, 0.36);
}

// Cream: a slow, smooth squish.
std::vector<std::int16_t> CreamLoop() {
  Buffer b = Buffer::Seconds(2.0, true);
  Buffer squish = Noise(b, 31);
  LowPass(squish, 700);
  LowPass(squish, 900);
  Shape(squish, [](double t) { return 0.45 + 0.55 * std::pow(std::sin(M_PI * (2.0 * t + 0.25)), 2); });
  Mix(b, squish, 1.0);
  Bubbles(b, 32, 10, 350, 700, 0.12);
  return Finish(b, 0.34);
}

// Towel: soft fabric rubbed back and forth.
std::vector<std::int16_t> TowelLoop() {
  Buffer b = Buffer::Seconds(2.0, true);
  Buffer rub = Noise(b, 41);
  BandPass(rub, 1500, 0.7);
  LowPass(rub, 3000);
  Shape(rub, [](double t) { return 0.15 + 0.85 * std::pow(std::abs(std::sin(M_PI * (2.0 * t + 0.25))), 1.5); });
  Mix(b, rub, 1.0);
  return Finish(b, 0.34);
}

// A make-up brush: a light, airy swish with the faintest shimmer.
std::vector<std::int16_t> MakeupLoop() {
  Buffer b = Buffer::Seconds(2.0, true);
  Buffer swish = Noise(b, 51);
  std::vector<double> centre(b.size());
  for (std::size_t i = 0; i < b.size(); ++i) centre[i] = 4200 + 1200 * std::sin(2 * M_PI * 1.5 * b.Time(i));
  BandPass(swish, centre, 1.2);
  Shape(swish, [](double t) { return 0.2 + 0.8 * std::pow(std::sin(M_PI * (2.0 * t + 0.25)), 2); });
  Mix(b, swish, 1.0);
  Rng rng(52);
  for (int k = 0; k < 6; ++k) Bell(b, rng.Uniform(0, 2.0), rng.Uniform(2600, 3600), 0.05, 18.0);
  return Finish(b, 0.3);
}

// A pimple's pop: a round "bloop" rising fast, with a tiny smack.
std::vector<std::int16_t> PimplePop() {
  Buffer b = Buffer::Seconds(0.16);
  Glide(b, 0.0, 0.09, 320, 980, 1.0, 24.0);
  Buffer smack = Noise(b, 61);
  LowPass(smack, 2500);
  Shape(smack, [](double t) { return std::exp(-t * 180.0); });
  Mix(b, smack, 0.35);
  return Finish(b, 0.6);
}

// A cucumber slice laid on: a soft, wet pat.
std::vector<std::int16_t> CucumberPlace() {
  Buffer b = Buffer::Seconds(0.28);
  Glide(b, 0.0, 0.2, 240, 150, 0.9, 22.0);
  Buffer pat = Noise(b, 71);
  LowPass(pat, 1400);
  Shape(pat, [](double t) { return std::exp(-t * 60.0); });
  Mix(b, pat, 0.7);
  Pluck(b, 0.015, NoteHz(84), 0.12, 16.0);
  return Finish(b, 0.55);
}

// A lens or colour chosen: one bright, gentle ting.
std::vector<std::int16_t> Choose() {
  Buffer b = Buffer::Seconds(0.4);
  Bell(b, 0.0, NoteHz(88), 0.7, 9.0);
  Bell(b, 0.03, NoteHz(95), 0.25, 12.0);
  return Finish(b, 0.5);
}

// An item put on: two notes up; taken off: two notes down with a breath of air.
std::vector<std::int16_t> ItemOn() {
  Buffer b = Buffer::Seconds(0.32);
  Pluck(b, 0.0, NoteHz(72), 0.7, 14.0);
  Pluck(b, 0.08, NoteHz(79), 0.8, 11.0);
  return Finish(b, 0.55);
}

std::vector<std::int16_t> ItemOff() {
  Buffer b = Buffer::Seconds(0.32);
  Pluck(b, 0.0, NoteHz(79), 0.7, 14.0);
  Pluck(b, 0.08, NoteHz(72), 0.7, 12.0);
  Buffer air = Noise(b, 81);
  BandPass(air, 1800, 0.8);
  Shape(air, [](double t) { return std::sin(M_PI * std::min(1.0, t / 0.2)) * 0.5; });
  Mix(b, air, 0.25);
  return Finish(b, 0.5);
}

// A board sliding: a soft whoosh whose pitch rises and falls.
std::vector<std::int16_t> BoardSlide() {
  const double length = 0.42;
  Buffer b = Buffer::Seconds(length);
  Buffer whoosh = Noise(b, 91);
  std::vector<double> centre(b.size());
  for (std::size_t i = 0; i < b.size(); ++i) centre[i] = 500 + 1800 * std::sin(M_PI * b.Time(i) / length);
  BandPass(whoosh, centre, 1.6);
  Shape(whoosh, [length](double t) { return std::pow(std::sin(M_PI * t / length), 2); });
  Mix(b, whoosh, 1.0);
  return Finish(b, 0.45);
}

// An unlock: a little latch click, then a rising magic arpeggio.
std::vector<std::int16_t> Unlock() {
  Buffer b = Buffer::Seconds(1.0);
  Buffer click = Noise(b, 101);
  HighPass(click, 2000);
  Shape(click, [](double t) { return std::exp(-t * 400.0); });
  Mix(b, click, 0.4);
  Glide(b, 0.0, 0.05, 1800, 1200, 0.25, 60.0);
  const int notes[] = {84, 88, 91, 96};
  for (int k = 0; k < 4; ++k) Bell(b, 0.08 + k * 0.07, NoteHz(notes[k]), 0.45, 5.5);
  return Finish(b, 0.55);
}

// A save: a camera shutter, two soft mechanical clicks close together.
std::vector<std::int16_t> Shutter() {
  Buffer b = Buffer::Seconds(0.26);
  for (double at : {0.0, 0.075}) {
    Buffer click = Buffer::Seconds(0.26);
    Buffer n = Noise(click, at > 0 ? 112u : 111u);
    BandPass(n, at > 0 ? 2600 : 3400, 1.4);
    const long from = std::lround(at * kRate);
    for (std::size_t i = 0; i < b.size(); ++i) {
      const double t = double(long(i) - from) / kRate;
      if (t >= 0) b.s[i] += n.s[i] * std::exp(-t * 110.0) * (at > 0 ? 0.8 : 1.0);
    }
    Glide(b, at, 0.05, at > 0 ? 500 : 620, 380, 0.35, 70.0);
  }
  return Finish(b, 0.55);
}

// A sparkle: a run of high tings gliding upwards.
std::vector<std::int16_t> Sparkle() {
  Buffer b = Buffer::Seconds(0.9);
  const int notes[] = {84, 88, 91, 95, 96, 100};
  for (int k = 0; k < 6; ++k) Bell(b, k * 0.055, NoteHz(notes[k]), 0.35 - k * 0.03, 8.0);
  Bell(b, 0.36, NoteHz(96), 0.12, 6.0);
  return Finish(b, 0.45);
}

// A notice: two gentle chime notes.
std::vector<std::int16_t> Notice() {
  Buffer b = Buffer::Seconds(0.7);
  Bell(b, 0.0, NoteHz(76), 0.6, 6.0);
  Bell(b, 0.13, NoteHz(84), 0.6, 5.0);
  return Finish(b, 0.5);
}

// A press that does nothing: a soft, low "uh-uh", two round notes stepping down.
std::vector<std::int16_t> No() {
  Buffer b = Buffer::Seconds(0.34);
  Pluck(b, 0.0, NoteHz(62), 0.7, 16.0);
  Pluck(b, 0.12, NoteHz(58), 0.7, 14.0);
  LowPass(b, 1800);
  return Finish(b, 0.4);
}

// A small fanfare: a quick arpeggio up to a held, bright chord.
std::vector<std::int16_t> Fanfare() {
  Buffer b = Buffer::Seconds(1.5);
  const int run[] = {72, 76, 79};
  for (int k = 0; k < 3; ++k) Horn(b, k * 0.11, 0.09, NoteHz(run[k]), 0.5);
  for (int note : {72, 76, 79, 84}) Horn(b, 0.36, 0.7, NoteHz(note), 0.32);
  LowPass(b, 3500);
  Bell(b, 0.36, NoteHz(96), 0.25, 4.0);
  Bell(b, 0.5, NoteHz(100), 0.18, 4.0);
  return Finish(b, 0.55);
}

}  // namespace

void AddSoundEffects(Catalog& c) {
  c.AddSound("SOUND/soap_loop", SoapLoop);
  c.AddSound("SOUND/shower_loop", ShowerLoop);
  c.AddSound("SOUND/cream_loop", CreamLoop);
  c.AddSound("SOUND/towel_loop", TowelLoop);
  c.AddSound("SOUND/makeup_loop", MakeupLoop);
  c.AddSound("SOUND/pimple_pop", PimplePop);
  c.AddSound("SOUND/cucumber_place", CucumberPlace);
  c.AddSound("SOUND/choose", Choose);
  c.AddSound("SOUND/item_on", ItemOn);
  c.AddSound("SOUND/item_off", ItemOff);
  c.AddSound("SOUND/board_slide", BoardSlide);
  c.AddSound("SOUND/unlock", Unlock);
  c.AddSound("SOUND/shutter", Shutter);
  c.AddSound("SOUND/sparkle", Sparkle);
  c.AddSound("SOUND/notice", Notice);
  c.AddSound("SOUND/no", No);
  c.AddSound("SOUND/fanfare", Fanfare);
}

}  // namespace art
