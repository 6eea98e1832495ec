#pragma once
// Span operations behind the stamps: a run of whole pixels on one canvas row, changed several at a
// time. The vector paths and the scalar tail compute the same single-precision formula, so results
// do not depend on where a span starts, how long it is or which instruction set ran it.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Pinxel::rows {

// How the new value of a pixel is found from its target colour T.
enum class Factor {
  Replace,      // the pixel becomes T
  Constant,     // lerp toward T by fixed per-channel factors
  TargetAlpha,  // lerp toward T by clamp(strength * T.alpha / 255, 0, 1)
  BrushAlpha,   // lerp toward T by min(B.alpha / 255, 1), B the brush pixel
};

// Which pixels of the span may change.
struct Gates {
  const std::uint8_t* lock = nullptr;   // lock mask bytes of the span: only groups whose first byte is 1
  const std::uint8_t* brush = nullptr;  // brush pixels of the span: only where the brush alpha is not 0
  bool refuseBlack = false;             // never over black (red, green, blue 0, alpha not 0)
};

// One colour lerped by constant factors makes each channel's new value a function of its old value
// alone, which integer arithmetic can give exactly: new = (old * k + c) >> 16, with k and c found
// for the channel and checked against the float formula for all 256 old values.
struct FixedLerp {
  bool exact = false;  // all four channels have k and c; else the float formula runs
  std::uint16_t k[4] = {}, cLow[4] = {}, cHighPlusOne[4] = {};
};

// A lerp by a / 255, the factor the brush-alpha blend (and the target-alpha blend at strength 1)
// takes, in integers: floor((old * (255 - a) + target * a) / 255). The float formula lands on the same
// byte except where the exact value is a whole number, the old value is above the target and a is in
// 129..165: there the rounded product can fall one unit in the last place short of it. The span
// functions take the float formula for a group of pixels holding such a case.
inline std::uint8_t Lerp255(std::uint8_t old, std::uint8_t target, std::uint8_t a) {
  return static_cast<std::uint8_t>((old * (255 - a) + target * a) / 255);
}
inline bool Lerp255Unsure(std::uint8_t old, std::uint8_t target, std::uint8_t a) {
  return old > target && a >= 129 && a <= 165 && (old * (255 - a) + target * a) % 255 == 0;
}

struct SpanBlend {
  const std::uint8_t* target = nullptr;  // target pixels, or one colour when targetStep is 0
  std::size_t targetStep = 4;            // bytes between target pixels: 4, or 0 for one colour
  float constant[4] = {1, 1, 1, 1};      // Factor::Constant
  float strength = 1;                    // Factor::TargetAlpha
  FixedLerp fixed;                       // Factor::Constant with one colour, set by PrepareFixedLerp
};

// For Factor::Constant toward one colour: finds the integer form of each channel's lerp (cached by
// colour and factor, as a stroke repeats them), so the span functions can use it.
void PrepareFixedLerp(SpanBlend& blend);

// Changes `count` pixels at `dst` toward their targets, only where the gates let them.
// Factor::BrushAlpha needs gates.brush. The span must not overlap its targets, brush or lock bytes.
using BlendFn = void (*)(std::uint8_t* dst, std::size_t count, const SpanBlend& blend, const Gates& gates);

// The span function for a factor and the kinds of gates and target a stamp uses; chosen once per
// stamp, then called for each row with that row's pointers.
BlendFn ResolveBlend(Factor factor, bool lock, bool brush, bool refuseBlack, bool constTarget);

inline void Blend(Factor factor, std::uint8_t* dst, std::size_t count, const SpanBlend& blend, const Gates& gates) {
  ResolveBlend(factor, gates.lock != nullptr, gates.brush != nullptr, gates.refuseBlack, blend.targetStep == 0)(
      dst, count, blend, gates);
}

// Writes one colour into `count` pixels.
inline void FillSpan(std::uint8_t* dst, std::size_t count, const std::uint8_t color[4]) {
  std::uint32_t word;
  std::memcpy(&word, color, 4);
  for (std::size_t i = 0; i < count; ++i) std::memcpy(dst + i * 4, &word, 4);
}

// Whether the 256-bit path may run where the processor has it (on by default; tests turn it off
// to check the 128-bit path against the same oracle).
void AllowWideVectors(bool allow);
bool WideVectorsInUse();

}  // namespace Pinxel::rows
