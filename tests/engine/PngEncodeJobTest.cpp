/*
 * Runs PNG encodings as jobs and checks what Take() hands back: the same bytes as EncodePng for
 * good input, and an empty result for bad input or a second call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/assets/Png.h"
#include "engine/assets/PngEncodeJob.h"
#include "engine/core/Log.h"

using engine::PngChannels;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes Gradient(int w, int h) {
  Bytes px(std::size_t(w) * h * 3);
  // The i / 97 term shifts the pattern slowly along the buffer: byte 97 is 679 + 1 = 680, stored
  // as 168.
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = std::uint8_t((i * 7 + i / 97) & 255);
  return px;
}

TEST(PngEncodeJob, GivesTheSameFileAsEncodingOnTheSpot) {
  const Bytes px = Gradient(300, 200);
  const engine::PngEncodeOptions options{.fast = true, .fastLevel = 3};
  engine::PngEncodeJob job(300, 200, PngChannels::RGB, px, options);
  const Bytes png = job.Take();
  EXPECT_TRUE(job.ready());
  ASSERT_FALSE(png.empty());
  EXPECT_EQ(png, engine::EncodePng(300, 200, PngChannels::RGB, px, options));
  auto back = engine::DecodePng(png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 300);
  EXPECT_TRUE(job.Take().empty()) << "the result is taken once";
}

TEST(PngEncodeJob, AFailureIsLoggedWhenTakenAndAnUntakenJobEndsCleanly) {
  engine::LogCapture log;
  {
    // A 4 x 4 RGB picture needs 48 bytes and gets 5.
    engine::PngEncodeJob bad(4, 4, PngChannels::RGB, Bytes(5), {});
    EXPECT_TRUE(bad.Take().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PNG: cannot encode")) << "logged on the taking thread";
  }
  {
    engine::PngEncodeJob untaken(64, 64, PngChannels::RGB, Gradient(64, 64), {});
  }
  SUCCEED();
}

}  // namespace
