/*
 * Encodes generated RGB pictures with row filters on and checks that decoding returns the exact
 * pixels, then compares file sizes with filters on and off. Picture makes the input, and AsRgba
 * converts it to the four-byte form that DecodePng returns. The last test shows that for RGBA
 * input the rowFilters option does not change the file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/assets/Png.h"

using engine::PngChannels;
using Bytes = std::vector<std::uint8_t>;

namespace {

// RGB pixels, row 0 at the bottom: noise, or a smooth render-like blend of gradients.
Bytes Picture(int w, int h, bool smooth, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes px(std::size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = px.data() + (std::size_t(y) * w + x) * 3;
      if (smooth) {
        // The max keeps the divisor at 1 for a picture one pixel wide, and the two lines below do
        // the same for their sizes. Otherwise the ramps run from edge to edge: red 0 to 255, green
        // 30 to 230, blue 255 down to 0.
        p[0] = std::uint8_t(x * 255 / std::max(1, w - 1));
        p[1] = std::uint8_t((x + y) * 200 / std::max(1, w + h - 2) + 30);
        p[2] = std::uint8_t(255 - y * 255 / std::max(1, h - 1));
      } else {
        for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(rng());
      }
    }
  return px;
}

// Adds an opaque alpha to each pixel. The input length must be a multiple of 3, since each step
// reads three bytes.
Bytes AsRgba(const Bytes& rgb) {
  Bytes out;
  for (std::size_t i = 0; i < rgb.size(); i += 3) out.insert(out.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
  return out;
}

TEST(PngRowFilterTest, FilteredPicturesDecodeToTheirExactPixels) {
  // Widths around the vector step (8 bytes) and the pixel size, so both the vector path and the
  // byte tail of a row are checked, with and without a row above.
  for (int w : {1, 2, 3, 4, 5, 8, 11, 17, 33, 100})
    for (int h : {1, 2, 7})
      for (bool smooth : {false, true}) {
        // The seed comes from the size, so a failing case repeats with the same noise: 5 x 2 uses
        // 157.
        const Bytes rgb = Picture(w, h, smooth, unsigned(w * 31 + h));
        for (int level : {1, 3, 9}) {
          const Bytes file = engine::EncodePng(w, h, PngChannels::RGB, rgb, {.fast = true, .fastLevel = level});
          ASSERT_FALSE(file.empty());
          auto back = engine::DecodePng(file);
          ASSERT_TRUE(back) << w << " x " << h;
          ASSERT_EQ(back->width, w);
          ASSERT_EQ(back->height, h);
          EXPECT_EQ(back->rgba, AsRgba(rgb)) << w << " x " << h << (smooth ? " smooth" : " noise") << " level " << level;
        }
      }
}

TEST(PngRowFilterTest, SmoothRendersPackFarSmallerThanUnfiltered) {
  const int w = 540, h = 960;
  const Bytes rgb = Picture(w, h, true, 1);
  const auto filtered = engine::EncodePng(w, h, PngChannels::RGB, rgb, {.fast = true, .fastLevel = 3});
  const auto plain = engine::EncodePng(w, h, PngChannels::RGB, rgb, {.fast = true, .fastLevel = 3, .rowFilters = false});
  ASSERT_FALSE(filtered.empty());
  // Filtering must at least halve the file on this picture, so a change that quietly turns the
  // filters off fails here even though the pixels would still decode correctly.
  EXPECT_LT(filtered.size() * 2, plain.size());
}

TEST(PngRowFilterTest, PicturesWithAlphaKeepTheUnfilteredEncoding) {
  const Bytes rgba = AsRgba(Picture(64, 48, true, 2));
  EXPECT_EQ(engine::EncodePng(64, 48, PngChannels::RGBA, rgba, {.fastLevel = 6}),
            engine::EncodePng(64, 48, PngChannels::RGBA, rgba, {.fastLevel = 6, .rowFilters = false}));
}

}  // namespace
