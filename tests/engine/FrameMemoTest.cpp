// The kept frame start on its own: calls stand for pixels they write, so every frame can be checked
// against the same calls drawn plainly.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/FrameMemo.h"

namespace {

using engine::FrameMemo;

// Call i writes its signature into pixel i, on a frame cleared to 0; drawn again as the renderer
// does when the memo says the frame was spoiled.
struct Memo {
  FrameMemo memo;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(8, 0);
  int passes = 0;

  void Pass(const std::vector<std::uint64_t>& calls, bool reuse) {
    ++passes;
    memo.Begin(pixels.data(), 8, 1, reuse);
    if (!memo.skipping()) pixels.assign(8, 0);
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (memo.Admit(calls[i])) pixels[i] = std::uint32_t(calls[i]);
  }
  // Draws a frame; how many passes it took.
  int Frame(const std::vector<std::uint64_t>& calls) {
    passes = 0;
    Pass(calls, true);
    for (int attempt = 0; memo.End() && attempt < 2; ++attempt) Pass(calls, attempt == 0);
    std::vector<std::uint32_t> plain(8, 0);
    for (std::size_t i = 0; i < calls.size(); ++i) plain[i] = std::uint32_t(calls[i]);
    EXPECT_EQ(pixels, plain);
    return passes;
  }
};

TEST(FrameMemoLevels, KeepsAsSoonAsCallsDifferAndFallsBackToTheShallowerPicture) {
  Memo m;
  m.Frame({1, 2, 3, 100});
  m.Frame({1, 2, 3, 101});
  EXPECT_EQ(m.memo.keptCalls(), 3u) << "kept in the second frame, where the calls first differ";
  m.Frame({1, 2, 3, 40, 102});
  m.Frame({1, 2, 3, 40, 103});
  EXPECT_EQ(m.memo.keptCalls(), 4u) << "the kept start grew by the call that stopped changing";

  // The call just under the top of the picture changes: drawn again from the three-call picture.
  EXPECT_EQ(m.Frame({1, 2, 3, 41, 104}), 2);
  EXPECT_EQ(m.memo.keptCalls(), 3u);
  EXPECT_EQ(m.Frame({1, 2, 3, 41, 105}), 1);

  // A change below every kept picture: drawn again from scratch, and nothing stale is kept.
  EXPECT_EQ(m.Frame({9, 2, 3, 41, 106}), 2);
  EXPECT_EQ(m.Frame({9, 2, 3, 41, 107}), 1);
  EXPECT_EQ(m.memo.keptCalls(), 4u);
  // Fewer calls than the kept ones.
  EXPECT_EQ(m.Frame({9, 2}), 2);
  EXPECT_EQ(m.Frame({9, 2}), 1);
}

}  // namespace
