// Run by an end-to-end test on its screenshots: the colour painted in the studio is on the lips of
// the full-body doll in the dressing room. Skipped when run on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Png.h"

namespace {

using Rgb = std::array<int, 3>;

Rgb PixelAt(const engine::PngImage& img, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(img.height - 1 - y) * img.width + x) * 4;  // y from the top
  return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
}

int Distance(const Rgb& a, const Rgb& b) {
  int d = 0;
  for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a[c] - b[c]));
  return d;
}

TEST(MakeupCarriedCheck, StudioPaintShowsOnTheDressedDoll) {
  const char* shots = std::getenv("NOLU_MAKEUP_CARRIED");
  if (!shots) GTEST_SKIP() << "run by the studio-to-dressing-room end-to-end test";
  std::vector<std::string> p;
  std::stringstream in(shots);
  for (std::string s; std::getline(in, s, ',');) p.push_back(s);
  ASSERT_EQ(p.size(), 9u) << "before,after,x,y,dressing,x,y,w,h";
  auto before = engine::DecodePngFile(p[0]);
  auto after = engine::DecodePngFile(p[1]);
  auto dressing = engine::DecodePngFile(p[4]);
  ASSERT_TRUE(before && after && dressing);
  const int px = std::stoi(p[2]), py = std::stoi(p[3]);
  const Rgb paint = PixelAt(*after, px, py);
  ASSERT_GT(Distance(paint, PixelAt(*before, px, py)), 60) << "the stroke left no visible colour in the studio";

  const int x0 = std::stoi(p[5]), y0 = std::stoi(p[6]), w = std::stoi(p[7]), h = std::stoi(p[8]);
  ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x0 + w <= dressing->width && y0 + h <= dressing->height);
  int near = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) near += Distance(PixelAt(*dressing, x, y), paint) <= 30 ? 1 : 0;
  EXPECT_GE(near, 40) << "paint colour " << paint[0] << "," << paint[1] << "," << paint[2] << " found at " << near
                      << " pixels of the lips";
}

}  // namespace
