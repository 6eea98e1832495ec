/*
 * Encodes pictures a few rows at a time with PngRowEncoder and compares the result with the file
 * EncodePng makes in one go. Picture supplies repeatable pixels, and EncodeInBatches drives the
 * encoder: Encode until it returns true, then Take once. The other tests cover refused input, a
 * request for zero rows and a request for more rows than are left.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/assets/Png.h"

using engine::PngChannels;
using engine::PngEncodeOptions;
using engine::PngRowEncoder;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Row 0 at the bottom: a soft blob on transparency (RGBA) or a smooth render with some noise (RGB).
Bytes Picture(int w, int h, PngChannels channels) {
  // The enum's value doubles as the number of bytes per pixel, which sets the buffer size and the
  // pixel step below.
  const int n = int(channels);
  std::mt19937 rng(7);
  Bytes px(std::size_t(w) * h * n);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = px.data() + (std::size_t(y) * w + x) * n;
      const int dx = x - w / 3, dy = y - h / 2;
      p[0] = std::uint8_t(x * 3 + (rng() & 3));
      p[1] = std::uint8_t(y * 2);
      p[2] = std::uint8_t(x + y);
      // Alpha is non-zero only within about w / 3 of the blob's centre and falls with the squared
      // distance, starting again every 256: at distance 10 it is 255 - 100 = 155. Further out the
      // pixel is fully transparent but keeps its colour bytes, so the decoded file must preserve
      // those too.
      if (n == 4) p[3] = dx * dx + dy * dy < w * w / 9 ? std::uint8_t(255 - (dx * dx + dy * dy) % 256) : 0;
    }
  return px;
}

// Batches of uneven sizes, as frames with different row budgets would hand them over.
Bytes EncodeInBatches(int w, int h, PngChannels channels, const Bytes& px, const PngEncodeOptions& options, int batch) {
  PngRowEncoder encoder(w, h, channels, px, options);
  int calls = 0;
  // The request cycles through batch, batch + 1 and batch + 2, so a batch of 1 asks for 1, 2, 3,
  // 1... rows. Each request is at least one row, which is why rowsLeft() must be below h after the
  // first call. With batch equal to h the first call finishes and the body is skipped.
  while (!encoder.Encode(batch + calls % 3)) {
    EXPECT_LT(encoder.rowsLeft(), h);
    EXPECT_TRUE(encoder.Take().empty()) << "a file before the last row";
    ++calls;
  }
  EXPECT_EQ(encoder.rowsLeft(), 0);
  EXPECT_TRUE(encoder.error().empty());
  return encoder.Take();
}

TEST(PngRowEncoder, AnyBatchingGivesTheWholeEncodingsFileByteForByte) {
  struct Case {
    const char* name;
    PngChannels channels;
    PngEncodeOptions options;
  };
  const Case cases[] = {
      {"layer settings (RGBA, level 6)", PngChannels::RGBA, {.fast = true, .fastLevel = 6}},
      {"thumbnail settings (RGB, Paeth, level 3)", PngChannels::RGB, {.fast = true, .fastLevel = 3}},
      {"RGB without filters", PngChannels::RGB, {.fast = true, .fastLevel = 1, .rowFilters = false}},
      {"libpng's defaults", PngChannels::RGBA, {.fast = false}},
  };
  const int w = 97, h = 131;
  for (const Case& c : cases) {
    const Bytes px = Picture(w, h, c.channels);
    const Bytes whole = engine::EncodePng(w, h, c.channels, px, c.options);
    ASSERT_FALSE(whole.empty()) << c.name;
    auto decoded = engine::DecodePng(whole);
    ASSERT_TRUE(decoded) << c.name;
    // The decoder returns four bytes per pixel, so only RGBA input can be compared with it
    // directly.
    if (c.channels == PngChannels::RGBA) {
      EXPECT_EQ(decoded->rgba, px) << c.name;
    }
    for (int batch : {1, 5, 64, h})
      EXPECT_EQ(EncodeInBatches(w, h, c.channels, px, c.options, batch), whole) << c.name << ", batches of " << batch;
  }
}

TEST(PngRowEncoder, BadInputEndsAtOnceWithItsReason) {
  // One byte short of the 400 that a 10 x 10 RGBA picture needs.
  const Bytes px(10 * 10 * 4 - 1);
  PngRowEncoder encoder(10, 10, PngChannels::RGBA, px);
  EXPECT_TRUE(encoder.done());
  // Encode returns true for a refused picture as well, so a loop that waits for true ends; error()
  // is what tells failure from success.
  EXPECT_TRUE(encoder.Encode(10));
  EXPECT_NE(encoder.error().find("bytes given"), std::string::npos) << encoder.error();
  EXPECT_TRUE(encoder.Take().empty());

  // Zero width makes the expected size 0 bytes, so the empty input is not too short; the dimension
  // itself is refused.
  PngRowEncoder empty(0, 10, PngChannels::RGB, {});
  EXPECT_TRUE(empty.done());
  EXPECT_FALSE(empty.error().empty());
}

TEST(PngRowEncoder, NoRowsAskedForMeansNoProgressAndTheFileIsTakenOnce) {
  const Bytes px = Picture(8, 6, PngChannels::RGB);
  PngRowEncoder encoder(8, 6, PngChannels::RGB, px, {.fast = true, .fastLevel = 3});
  EXPECT_FALSE(encoder.Encode(0));
  EXPECT_EQ(encoder.rowsLeft(), 6);
  // Asking for 100 rows when 6 are left finishes the file.
  EXPECT_TRUE(encoder.Encode(100));
  const Bytes file = encoder.Take();
  EXPECT_EQ(file, engine::EncodePng(8, 6, PngChannels::RGB, px, {.fast = true, .fastLevel = 3}));
  EXPECT_TRUE(encoder.Take().empty());
}

}  // namespace
