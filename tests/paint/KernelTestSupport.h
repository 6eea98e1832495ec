/*
 * Supplies the kernel tests with small RGBA pictures in plain memory and with random test data
 * drawn from a seed. A Picture hands its pixels to the kernels through view adapters and reads or
 * writes single pixels for the checks. Random builds colours, strengths, whole pictures and lock
 * masks from one generator, so inserting or reordering a draw changes every later case of that
 * seed. FirstDifference turns a mismatch between two byte buffers into a pixel position.
 */
#pragma once
// Small pictures and random cases for the kernel tests.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "paint/PaintTypes.h"

namespace painttest {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> bytes;

  Picture() = default;
  Picture(int w, int h, engine::Color32 fill = {255, 255, 255, 255}) : width(w), height(h) {
    bytes.resize(Pinxel::PictureBytes(w, h));
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
      bytes[i] = fill.r, bytes[i + 1] = fill.g, bytes[i + 2] = fill.b, bytes[i + 3] = fill.a;
    }
  }
  Pinxel::CanvasView view() { return {bytes, width, height}; }
  Pinxel::PictureView picture() const { return {bytes, width, height}; }
  Pinxel::PatternView pattern() const { return {bytes, width, height}; }
  // Pixels lie row by row, four bytes each: in a picture 10 wide, (3, 2) starts at byte (2 * 10 +
  // 3) * 4 = 92. Nothing checks the range, so callers must keep x and y inside.
  std::uint8_t* at(int x, int y) { return bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  engine::Color32 get(int x, int y) const {
    const std::uint8_t* p = bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  void set(int x, int y, engine::Color32 c) {
    std::uint8_t* p = at(x, y);
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  }
};

// Position of the first differing pixel, for readable failures.
inline std::string FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width) {
  if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) {
      // With width 5, byte 46 belongs to pixel 11, reported as (1, 2), byte 2.
      const std::size_t px = i / 4;
      return "pixel (" + std::to_string(px % static_cast<std::size_t>(width)) + ", " +
             std::to_string(px / static_cast<std::size_t>(width)) + ") byte " + std::to_string(i % 4) + ": " +
             std::to_string(a[i]) + " vs " + std::to_string(b[i]);
    }
  }
  return "none";
}

class Random {
 public:
  explicit Random(std::uint32_t seed) : gen_(seed) {}
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
  // The draw is 0 to 99, so 0 percent is never true and 100 percent is always true.
  bool Bool(int percentTrue = 50) { return Int(0, 99) < percentTrue; }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Int(0, 255)); }
  // The vector must not be empty, as the upper bound would then be -1. Repeating an entry raises
  // its odds.
  template <class T>
  const T& Pick(const std::vector<T>& v) { return v[static_cast<std::size_t>(Int(0, static_cast<int>(v.size()) - 1))]; }

  // A colour that often has the alphas and channels the blends treat specially.
  engine::Color32 Color() {
    // 255 fills three of the nine entries, so opaque colours are common.
    static const std::vector<std::uint8_t> alphas = {0, 1, 127, 128, 200, 254, 255, 255, 255};
    const std::uint8_t a = Bool(70) ? Pick(alphas) : Byte();
    if (Bool(15)) return {0, 0, 0, a};
    // Braces evaluate from left to right, which keeps the order of the draws fixed.
    return {Byte(), Byte(), Byte(), a};
  }

  float Strength() {
    // Values below 0 and above 1 are included on purpose, so kernels also meet strengths outside
    // the usual range.
    static const std::vector<float> s = {1.0f, 1.0f, 0.5f, 0.3f, 0.77f, 0.0f, 1.5f, -0.5f, 0.999f};
    return Pick(s);
  }

  // Random pixels with black, transparent black and a few repeated colours mixed in.
  Picture Noise(int w, int h) {
    Picture p(w, h);
    const engine::Color32 common[3] = {Color(), Color(), {0, 0, 0, 255}};
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const int k = Int(0, 9);
        // Of ten draws, 0 to 2 take a colour shared by the whole picture, 3 gives transparent
        // black and 4 to 9 a new colour.
        p.set(x, y, k < 3 ? common[k] : (k == 3 ? engine::Color32{0, 0, 0, 0} : Color()));
      }
    }
    return p;
  }

  // Areas of a few colours with one-pixel walls, near-colours and noise: pictures fills have work on.
  Picture Regions(int w, int h, const std::vector<engine::Color32>& palette) {
    // The palette needs at least one entry; the first one is the background.
    Picture p(w, h, palette[0]);
    const int rects = Int(0, 6);
    for (int r = 0; r < rects; ++r) {
      const int x0 = Int(0, w - 1), y0 = Int(0, h - 1);
      // Clamping keeps the rectangle inside: with w = 10, x0 = 7 and a draw of 6, x1 is 9 and not
      // 13.
      const int x1 = std::min(w - 1, x0 + Int(0, w)), y1 = std::min(h - 1, y0 + Int(0, h));
      const engine::Color32 c = Pick(palette);
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) p.set(x, y, c);
    }
    const int walls = Int(0, 8);
    for (int k = 0; k < walls; ++k) {
      const engine::Color32 c = Pick(palette);
      if (Bool()) {
        // The wall spans the picture except for one pixel, through which a fill can leak.
        const int x = Int(0, w - 1), gap = Int(0, h - 1);
        for (int y = 0; y < h; ++y)
          if (y != gap) p.set(x, y, c);
      } else {
        const int y = Int(0, h - 1), gap = Int(0, w - 1);
        for (int x = 0; x < w; ++x)
          if (x != gap) p.set(x, y, c);
      }
    }
    // A 10 x 10 picture gets at most 12 specks, one under 8 pixels gets none.
    const int specks = Int(0, w * h / 8);
    for (int k = 0; k < specks; ++k) p.set(Int(0, w - 1), Int(0, h - 1), Pick(palette));
    return p;
  }

  // Lock mask bytes: mostly 0 and 1 in the first byte, sometimes other values that do not count.
  std::vector<std::uint8_t> Lock(int w, int h) {
    std::vector<std::uint8_t> m(Pinxel::PictureBytes(w, h), 0);
    // Drawn once per mask, so masks range from nearly or fully open to fully set.
    const int percent = Int(0, 100);
    for (std::size_t i = 0; i < m.size(); i += 4) {
      m[i] = Bool(percent) ? 1 : (Bool(10) ? 2 : 0);
      if (Bool(5)) m[i + 1] = 1;
    }
    return m;
  }

 private:
  std::mt19937 gen_;
};

}  // namespace painttest
