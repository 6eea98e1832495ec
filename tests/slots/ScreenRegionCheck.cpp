// Screenshot comparison for the end-to-end save and reload: the doll's part of two screenshots must
// be the same picture. Runs only when the end-to-end test hands over the files
// (NOLU_SAME_REGION="before.png,after.png,x,y,w,h", top-left origin in screen pixels).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Png.h"

namespace {

TEST(ScreenRegionCheck, DollLooksTheSame) {
  const char* spec = std::getenv("NOLU_SAME_REGION");
  if (!spec) GTEST_SKIP() << "run by the save-and-reload end-to-end test";
  std::vector<std::string> parts;
  std::stringstream in(spec);
  for (std::string p; std::getline(in, p, ',');) parts.push_back(p);
  ASSERT_EQ(parts.size(), 6u);
  engine::Result<engine::PngImage> a = engine::DecodePngFile(parts[0]);
  engine::Result<engine::PngImage> b = engine::DecodePngFile(parts[1]);
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->width, b->width);
  ASSERT_EQ(a->height, b->height);
  const int x0 = std::stoi(parts[2]), y0 = std::stoi(parts[3]), w = std::stoi(parts[4]), h = std::stoi(parts[5]);
  ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x0 + w <= a->width && y0 + h <= a->height);
  int differing = 0;
  for (int y = y0; y < y0 + h; ++y) {
    const int row = a->height - 1 - y;  // decoded rows start at the bottom
    for (int x = x0; x < x0 + w; ++x) {
      const std::size_t i = (static_cast<std::size_t>(row) * a->width + x) * 4;
      int d = 0;
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a->rgba[i + c] - b->rgba[i + c]));
      differing += d > 8 ? 1 : 0;
    }
  }
  EXPECT_LE(differing, w * h / 1000) << differing << " of " << w * h << " pixels differ";
}

}  // namespace
