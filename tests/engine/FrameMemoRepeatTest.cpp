// A frame that repeats the last one: drawn into the buffer that holds the last one it costs nothing,
// into any other buffer it still receives the whole kept picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/FrameMemo.h"

namespace {

using engine::FrameMemo;

// Call i writes its signature into pixel i of a frame cleared to 0, as in the renderer.
void DrawFrame(FrameMemo& memo, std::vector<std::uint32_t>& pixels, const std::vector<std::uint64_t>& calls) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    memo.Begin(pixels.data(), int(pixels.size()), 1, attempt < 2);
    if (!memo.skipping()) pixels.assign(pixels.size(), 0);
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (memo.Admit(calls[i])) pixels[i] = std::uint32_t(calls[i]);
    if (!memo.End()) return;
  }
}

TEST(FrameMemoRepeat, RepeatedFramesAreLeftInTheirBufferAndCopiedIntoAnother) {
  const std::vector<std::uint64_t> calls{5, 6, 7, 8};
  const std::vector<std::uint32_t> whole{5, 6, 7, 8, 0, 0};
  FrameMemo memo;
  std::vector<std::uint32_t> a(6, 0), b(6, 0);
  for (int f = 0; f < 4; ++f) DrawFrame(memo, a, calls);
  ASSERT_EQ(memo.keptCalls(), calls.size()) << "the whole frame is kept";
  ASSERT_EQ(a, whole);

  // The buffer holds the last frame: nothing is written into it (a marker left there stays).
  a[5] = 99;
  DrawFrame(memo, a, calls);
  EXPECT_TRUE(memo.unchanged());
  EXPECT_EQ(a[5], 99u);
  a[5] = 0;

  // Another buffer gets the whole picture, and so does the first one after it.
  DrawFrame(memo, b, calls);
  EXPECT_EQ(b, whole);
  a.assign(6, 0xAB);
  DrawFrame(memo, a, calls);
  EXPECT_EQ(a, whole);

  // A call drawn over the kept picture sees it copied in first.
  DrawFrame(memo, a, {5, 6, 7, 8, 9});
  EXPECT_EQ(a, (std::vector<std::uint32_t>{5, 6, 7, 8, 9, 0}));
}

}  // namespace
