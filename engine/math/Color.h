/*
 * Holds colours in two forms and converts between them implicitly in either direction, so one can
 * be passed where the other is expected. Color arithmetic works per channel, alpha included, and
 * leaves results unclamped, so values above 1 survive until they are turned into bytes. A default
 * Color is opaque black, while a default Color32 is fully transparent.
 */
#pragma once
// Float and 8-bit colours. Float -> byte rounds half to even after clamping; byte -> float divides by 255.
#include <cmath>
#include <cstdint>

namespace engine {

// Declared ahead because Color's converting constructor names it; that constructor's body has to
// wait until Color32 is complete.
struct Color32;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  Color(const Color32& c);  // NOLINT: implicit as in the engines
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static Color Lerp(Color x, Color y, float t) {
    // Clamping t keeps the result between x and y, so t = 1.5 returns y.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}  // NOLINT
  static std::uint8_t ToByte(float v) {
    v = v > 0 ? (v > 1 ? 1 : v) : 0;  // NaN reads as 0
    // Half to even holds under the default floating-point rounding mode: 0.5 becomes 127.5 and
    // then 128.
    return static_cast<std::uint8_t>(std::nearbyint(v * 255.0f));
  }
  constexpr bool operator==(const Color32&) const = default;
};

inline Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

}  // namespace engine
