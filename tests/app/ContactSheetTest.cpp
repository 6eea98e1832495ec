/*
 * Checks the contact sheet by making solid-coloured screenshots, having app::WriteContactSheet lay
 * them out, and reading single pixels back from the decoded sheet. Each shot has its own colour,
 * so one sample at a card's centre tells which picture landed there. The last test takes the same
 * path through app::RunMain, with a script that takes the screenshots itself. The fixture gives
 * each test its own folder.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ContactSheet.h"
#include "app/Run.h"
#include "engine/assets/Png.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Files.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

using Rgb = std::array<int, 3>;

void WriteSolidPng(const fs::path& p, int w, int h, Rgb c) {
  // Widened before multiplying, so the byte count is not worked out in int.
  std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = std::uint8_t(c[0]);
    px[i + 1] = std::uint8_t(c[1]);
    px[i + 2] = std::uint8_t(c[2]);
    px[i + 3] = 255;
  }
  // A failed ASSERT leaves only this helper; the test that called it goes on and is marked as
  // failed.
  ASSERT_TRUE(engine::WriteFileAtomic(p, engine::EncodePng(w, h, engine::PngChannels::RGBA, px)));
}

// Pixel at (x, y) counted from the top left.
Rgb At(const engine::PngImage& img, int x, int y) {
  // Rows are stored from the bottom up, so y is flipped: in a picture 16 high, y 0 reads row 15.
  const std::size_t i = (std::size_t(img.height - 1 - y) * img.width + x) * 4;
  return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
}

// Allows a difference of 3 in each channel: 247 passes for 250, 246 does not.
bool Near(Rgb a, Rgb b) {
  for (int k = 0; k < 3; ++k)
    if (std::abs(a[k] - b[k]) > 3) return false;
  return true;
}

class ContactSheetTest : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"contact-sheet"};
  void SetUp() override {
    dir = tmp_.path();
  }
  fs::path dir;
};

// Seven shots, the fifth missing: six cards a row in order, each showing its own picture, the
// missing one an empty card instead of a neighbour's picture.
TEST_F(ContactSheetTest, CardsFollowTheShotsInRowsAndShowTheirOwnPicture) {
  const std::vector<Rgb> colours = {{250, 0, 0}, {0, 250, 0}, {0, 0, 250}, {250, 250, 0}, {0, 0, 0}, {0, 250, 250}, {250, 0, 250}};
  std::vector<fs::path> shots;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    shots.push_back(dir / ("step" + std::to_string(i) + ".png"));
    // The fifth path is in the list but has no file, so the sheet must keep its place; its black
    // entry is never drawn.
    if (i != 4) WriteSolidPng(shots.back(), 9, 16, colours[i]);
  }
  std::string why;
  ASSERT_TRUE(app::WriteContactSheet(shots, dir / "sheet.png", why)) << why;
  // No partly written file may stay beside the finished sheet.
  EXPECT_FALSE(fs::exists(dir / "sheet.png.part"));

  auto sheet = engine::DecodePngFile(dir / "sheet.png");
  ASSERT_TRUE(sheet.ok());
  const engine::PngImage& img = sheet.value();
  // 216-wide cards of the shots' 9:16 shape, 28 apart, under a title band of 112, names below.
  const int thumbH = 384, cellW = 216 + 28, cellH = thumbH + 52 + 28;
  // 28 + 6 * 244 = 1492 wide; the height below is 112 + 2 * 464 + 28 = 1068, as seven cards need
  // two rows.
  EXPECT_EQ(img.width, 28 + 6 * cellW);
  EXPECT_EQ(img.height, 112 + 2 * cellH + 28);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    // The centre of the card's picture. The seventh shot, i = 6, starts the second row: x = 28 +
    // 108 = 136 and y = 112 + 464 + 192 = 768.
    const int x = 28 + int(i % 6) * cellW + 108, y = 112 + int(i / 6) * cellH + thumbH / 2;
    const Rgb seen = At(img, x, y);
    if (i == 4) {
      EXPECT_TRUE(Near(seen, {237, 230, 242})) << "missing shot: " << seen[0] << "," << seen[1] << "," << seen[2];
    } else {
      EXPECT_TRUE(Near(seen, colours[i])) << "card " << i << ": " << seen[0] << "," << seen[1] << "," << seen[2];
    }
  }
}

TEST_F(ContactSheetTest, NothingToDrawOrNowhereToWriteIsRefused) {
  std::string why;
  EXPECT_FALSE(app::WriteContactSheet({}, dir / "empty.png", why));
  EXPECT_EQ(why, "no screenshot taken yet");
  EXPECT_FALSE(fs::exists(dir / "empty.png"));

  WriteSolidPng(dir / "a.png", 9, 16, {10, 20, 30});
  std::ofstream(dir / "file") << "not a folder";
  // Cleared so that the next check cannot pass on the earlier message.
  why.clear();
  // The parent here is a plain file, so no sheet can be created below it.
  EXPECT_FALSE(app::WriteContactSheet({dir / "a.png"}, dir / "file" / "sheet.png", why));
  EXPECT_NE(why.find("cannot write"), std::string::npos) << why;
}

// In a script the sheet holds the screenshots taken so far, and a sheet before any is an error.
TEST_F(ContactSheetTest, ScriptSheetHoldsTheScreenshotsTakenSoFar) {
  // A scene with one bare object lets the script run without any of the game's own scenes.
  engine::SceneManager::Register("SheetProbe", [] { engine::GameObject::Create("Nothing"); });
  auto run = [&](const std::string& script, std::string& err) {
    // Each run overwrites the script, and the stream is closed before RunMain reads it.
    std::ofstream(dir / "s.nolu") << script;
    std::vector<std::string> args = {"--headless", "--scene", "SheetProbe", "--screen", "90x160",
                                     "--data-dir", (dir / "data").string(), "--script", (dir / "s.nolu").string()};
    std::ostringstream out, e;
    const int code = app::RunMain(args, out, e);
    err = e.str();
    return code;
  };
  std::string err;
  const std::string a = (dir / "a.png").string(), b = (dir / "b.png").string(), s = (dir / "s.png").string();
  ASSERT_EQ(run("frames 1\nscreenshot " + a + "\nscreenshot " + b + "\nsheet " + s + "\n", err), 0) << err;
  auto sheet = engine::DecodePngFile(s);
  ASSERT_TRUE(sheet.ok());
  // 28 + 2 * 244 = 516: a row that is not full makes the sheet narrower.
  EXPECT_EQ(sheet.value().width, 28 + 2 * (216 + 28)) << "two cards in the row";

  // This second run takes no screenshot, and those of the first must not carry over although both
  // share one process.
  EXPECT_EQ(run("frames 1\nsheet " + (dir / "none.png").string() + "\n", err), 2);
  EXPECT_NE(err.find("no screenshot taken yet"), std::string::npos) << err;
}

}  // namespace
