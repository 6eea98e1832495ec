#pragma once
// Colour conversions and the per-channel blend that every kernel shares.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/math/Color.h"

namespace Pinxel {

// A picture channel (float 0..1) as a byte: the integer part of channel * 255.
inline std::uint8_t TruncateChannel(float c) {
  if (!(c > 0.0f)) return 0;
  const float v = c * 255.0f;
  return v >= 255.0f ? std::uint8_t{255} : static_cast<std::uint8_t>(v);
}

// A float colour channel as a paint byte: clamped to 0..1, times 255, rounded half to even. NaN reads 0.
inline std::uint8_t RoundChannel(float c) {
  if (!(c > 0.0f)) return 0;
  if (c > 1.0f) c = 1.0f;
  return static_cast<std::uint8_t>(std::nearbyint(c * 255.0f));
}

inline engine::Color32 ToPaintColor(const engine::Color& c) {
  return {RoundChannel(c.r), RoundChannel(c.g), RoundChannel(c.b), RoundChannel(c.a)};
}

inline engine::Color ToFloatColor(engine::Color32 c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Clamp to 0..1; NaN (for instance an infinite strength times alpha 0) counts as 0.
inline float Clamp01(float t) {
  if (!(t > 0.0f)) return 0.0f;
  return t > 1.0f ? 1.0f : t;
}

// Blend factor of a brush: clamp(strength * alpha / 255, 0, 1).
inline float BlendFactor(float strength, std::uint8_t alpha) {
  return Clamp01(strength * static_cast<float>(alpha) / 255.0f);
}

// old + (target - old) * t in single precision, truncated to a byte.
inline std::uint8_t LerpByte(std::uint8_t old, std::uint8_t target, float t) {
  const float o = old;
  return static_cast<std::uint8_t>(static_cast<int>(o + (static_cast<float>(target) - o) * t));
}

// Opaque or translucent black: red, green and blue 0 with alpha other than 0.
inline bool IsBlack(const std::uint8_t* px) { return px[0] == 0 && px[1] == 0 && px[2] == 0 && px[3] != 0; }

inline void StoreColor(std::uint8_t* px, engine::Color32 c) {
  px[0] = c.r;
  px[1] = c.g;
  px[2] = c.b;
  px[3] = c.a;
}

inline bool SameColor(const std::uint8_t* px, engine::Color32 c) {
  return px[0] == c.r && px[1] == c.g && px[2] == c.b && px[3] == c.a;
}

// Float to int truncating toward zero, saturating at the int range; NaN gives 0.
inline int TruncateToInt(float v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0f) return 2147483647;
  if (v <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace Pinxel
