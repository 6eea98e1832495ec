// The default window on displays of every size: the game's 9:16 shape, never larger than asked,
// always inside the display with room for the title bar.
#include <gtest/gtest.h>

#include "app/Window.h"

namespace {

TEST(WindowFit, TheDefaultWindowShrinksToTheDisplayKeepingItsShape) {
  const struct {
    int displayW, displayH, wantW, wantH;
  } cases[] = {
      {1920, 1080, 540, 960},  // fits: unchanged
      {1920, 1000, 540, 960},  // exactly the title bar's room
      {1366, 768, 405, 720},   // a small laptop
      {1280, 720, 378, 672},
      {300, 2000, 297, 528},   // a narrow display limits the width
      {40, 30, 9, 16},         // absurdly small: the smallest window of the shape
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.displayW) + "x" + std::to_string(c.displayH));
    int w = 540, h = 960;
    app::Window::FitToDisplay(w, h, c.displayW, c.displayH);
    EXPECT_EQ(w, c.wantW);
    EXPECT_EQ(h, c.wantH);
    EXPECT_EQ(w * 16, h * 9);
  }
}

}  // namespace
