/*
 * Checks which points WalkLine hands to its callback, and in which order. Walk collects them in a
 * list, which the tests compare with short lists written by hand or with the reference DrawLine.
 * The last test feeds coordinates that no int can hold.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "KernelTestSupport.h"
#include "bench/reference/ReferenceKernels.h"
#include "paint/LineWalk.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

Points Walk(engine::Vector2 a, engine::Vector2 b, int size) {
  Points out;
  Pinxel::WalkLine(a, b, size, [&](int x, int y) { out.emplace_back(x, y); });
  return out;
}

// Size 4 gives a spacing of 4 / 2 + 1 = 3 points, and the first stamp comes at the third point: 2,
// 5, 8. Size 6 gives a spacing of 4: 3, 7.
TEST(LineWalk, StampsEveryHalfBrushPlusOnePoint) {
  EXPECT_EQ(Walk({0, 0}, {10, 0}, 4), (Points{{2, 0}, {5, 0}, {8, 0}}));
  EXPECT_EQ(Walk({0.9f, 0.9f}, {10.99f, 0.2f}, 4), (Points{{2, 0}, {5, 0}, {8, 0}})) << "ends are truncated";
  EXPECT_EQ(Walk({10, 0}, {0, 0}, 4), (Points{{8, 0}, {5, 0}, {2, 0}}));
  EXPECT_EQ(Walk({0, 0}, {0, 9}, 6), (Points{{0, 3}, {0, 7}}));
}

// Both ends truncate to (3, 3), so the line has one point. Size 2 would first stamp at the second
// point, while size 1 halves to 0 and stamps at once.
TEST(LineWalk, SinglePointStampsOnlyForSmallBrushes) {
  EXPECT_TRUE(Walk({3, 3}, {3.5f, 3.7f}, 2).empty());
  EXPECT_TRUE(Walk({3, 3}, {3, 3}, 24).empty());
  EXPECT_EQ(Walk({3, 3}, {3, 3}, 1), (Points{{3, 3}}));
  EXPECT_EQ(Walk({3, 3}, {3, 3}, 0), (Points{{3, 3}}));
  EXPECT_EQ(Walk({0, 0}, {2, 0}, -3), (Points{{0, 0}, {1, 0}, {2, 0}})) << "negative sizes stamp every point";
}

TEST(LineWalk, DiagonalStepsMoveBothAxes) {
  EXPECT_EQ(Walk({0, 0}, {4, 4}, 0), (Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
  EXPECT_EQ(Walk({0, 0}, {4, 2}, 0), (Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
}

TEST(LineWalkOracle, MatchesReferenceOnRandomLines) {
  painttest::Random rnd(99);
  for (int iter = 0; iter < 3000; ++iter) {
    // Steps of a thousandth from -20 to 120 give fractional and negative ends, so truncation is
    // compared too.
    auto coord = [&] { return static_cast<float>(rnd.Int(-20000, 120000)) / 1000.0f; };
    const engine::Vector2 a{coord(), coord()}, b{coord(), coord()};
    const int size = rnd.Int(-5, 80);
    Points ref;
    PinxelReference::DrawLine(a, b, size, [&](int x, int y) { ref.emplace_back(x, y); });
    ASSERT_EQ(Walk(a, b, size), ref) << iter;
  }
}

TEST(LineWalk, ExtremeCoordinatesAreSaturatedNotUndefined) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Walk({nan, nan}, {0, 0}, 0), (Points{{0, 0}}));
  int calls = 0;
  // The near end is 2147483008 as a float, only 639 below the largest int, so a saturated line
  // stays short. Counting positive x alone leaves out points that wrapped to negative.
  Pinxel::WalkLine({1e30f, 0}, {2147483000.0f, 0}, 200, [&](int x, int) { calls += x > 0; });
  EXPECT_GT(calls, 0);
}

}  // namespace
