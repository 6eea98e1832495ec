/*
 * Checks how assets are found, ordered, cached and released under a root folder. The fixture
 * points the global asset root at a temporary folder, and the tests write small files there and
 * load them by path without extension. Pictures differ in their red value, which shows later
 * whether pixels came from the file first loaded or from a changed one. Several tests depend on
 * who still holds a pointer, since an asset stays cached while it is held. Failed loads are
 * checked both by their null result and by the captured log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/Png.h"
#include "engine/core/Time.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

TEST(ResourcesNaturalLess, DigitRunsCompareAsNumbers) {
  struct Case {
    const char* a;
    const char* b;
    bool less;
  } cases[] = {
      {"9", "10", true},        {"10", "100", true},     {"100", "9", false},   {"01", "02", true},
      {"02", "10", true},       {"img9", "img10", true}, {"img10", "img9", false}, {"a2b", "a10a", true},
      {"a10b", "a10c", true},   {"abc", "abd", true},    {"ab", "abc", true},   {"abc", "ab", false},
      {"x", "x", false},        {"1", "01", false},      {"01", "1", true},     {"B", "a", true},
      {"file", "file1", true},  {"2_Pants", "10_Other", true},
      {"99999999999999999999", "100000000000000000000", true},
  };
  // Numbers decide before later letters, so "a2b" precedes "a10a", and equal numbers put the one
  // with more leading zeros first. The 20-digit case exceeds a 64-bit integer, so digit runs can't
  // simply be parsed into one. Equal names must give false, because std::sort needs a strict
  // order.
  for (const auto& c : cases) EXPECT_EQ(Resources::NaturalLess(c.a, c.b), c.less) << c.a << " < " << c.b;

  std::vector<std::string> names = {"100", "10", "9", "1", "02", "Z", "a"};
  std::sort(names.begin(), names.end(), Resources::NaturalLess);
  EXPECT_EQ(names, (std::vector<std::string>{"1", "02", "9", "10", "100", "Z", "a"}));
}

class ResourcesTest : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"resources"};
  void SetUp() override {
    // The root is global state, so the previous one is kept and put back in TearDown for the tests
    // that follow.
    previousRoot_ = Resources::root();
    root_ = tmp_.path();
    fs::create_directories(root_ / "Sprites/Skin");
    Resources::SetRoot(root_.string());
  }
  void TearDown() override {
    Resources::SetRoot(previousRoot_);
  }

  void WriteFile(const std::string& rel, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories((root_ / rel).parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream(root_ / rel, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
  }
  // A one-row picture whose red channel tells the files apart.
  void WritePicture(const std::string& rel, int width, std::uint8_t red) {
    // Four bytes per pixel in RGBA order: a width of 3 gives 12 bytes.
    std::vector<std::uint8_t> px;
    for (int x = 0; x < width; ++x)
      for (std::uint8_t b : {red, std::uint8_t(0), std::uint8_t(0), std::uint8_t(255)}) px.push_back(b);
    WriteFile(rel, engine::EncodePng(width, 1, engine::PngChannels::RGBA, px));
  }

  fs::path root_;
  std::string previousRoot_;
};

TEST_F(ResourcesTest, LoadsEachTypeByPathWithoutExtension) {
  WritePicture("Sprites/Skin/01.png", 4, 1);
  WriteFile("Text/table.csv", {'a', ',', 'b'});
  WriteFile("Text/notes.txt", {'h', 'i'});

  auto texture = Resources::Load<engine::Texture2D>("Sprites/Skin/01");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->name, "01");
  EXPECT_EQ(texture->width(), 4);

  auto sprite = Resources::Load<engine::Sprite>("Sprites/Skin/01");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, "01");
  // Compares pointers, not contents.
  EXPECT_EQ(sprite->texture, texture);  // one picture in memory for both
  EXPECT_EQ(sprite->rect, engine::Rect(0, 0, 4, 1));
  EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));

  auto table = Resources::Load<engine::TextAsset>("Text/table");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->text, "a,b");
  EXPECT_EQ(table->name, "table");
  ASSERT_TRUE(Resources::Load<engine::TextAsset>("Text/notes"));
}

TEST_F(ResourcesTest, LoadAllOrdersByNumberAndSkipsOtherFiles) {
  // Created out of order on purpose; plain text order would give 10, 100, 2, 9.
  for (int n : {100, 9, 10, 2}) WritePicture("Sprites/Skin/" + std::to_string(n) + ".png", 1, std::uint8_t(n));
  WriteFile("Sprites/Skin/readme.txt", {'x'});
  // A folder whose name ends like a picture must not be taken for one.
  fs::create_directories(root_ / "Sprites/Skin/sub.png");

  auto sprites = Resources::LoadAll<engine::Sprite>("Sprites/Skin");
  std::vector<std::string> names;
  for (auto& s : sprites) names.push_back(s->name);
  EXPECT_EQ(names, (std::vector<std::string>{"2", "9", "10", "100"}));
  // Each picture's red value is its number, so this ties the sorted name to the right file.
  EXPECT_EQ(sprites[3]->texture->GetPixels32()[0].r, 100);
  EXPECT_EQ(Resources::LoadAll<engine::TextAsset>("Sprites/Skin").size(), 1u);

  LogCapture log;
  EXPECT_TRUE(Resources::LoadAll<engine::Sprite>("Sprites/Nothing").empty());
  WritePicture("top.png", 1, 7);
  // Finds top.png alone: the pictures in Sprites/Skin are not counted, so subfolders are not
  // searched.
  EXPECT_EQ(Resources::LoadAll<engine::Sprite>("").size(), 1u);  // the root itself
}

// Pictures are unpacked when first used and let go after two idle seconds; written ones keep their
// pixels, and a picture let go unpacks what was loaded, even if its file has changed since.
TEST_F(ResourcesTest, IdlePicturesLetTheirPixelsGoAndUnpackTheLoadedFileAgain) {
  // Idleness is measured on the global clock, so it is reset here, and again at the end for later
  // tests.
  engine::Time::Reset();
  WritePicture("Sprites/Skin/idle.png", 3, 10);
  WritePicture("Sprites/Skin/used.png", 3, 20);
  WritePicture("Sprites/Skin/written.png", 3, 30);
  auto idle = Resources::Load<engine::Texture2D>("Sprites/Skin/idle");
  auto used = Resources::Load<engine::Texture2D>("Sprites/Skin/used");
  auto written = Resources::Load<engine::Texture2D>("Sprites/Skin/written");
  ASSERT_TRUE(idle && used && written);
  EXPECT_FALSE(idle->holdsUnpackedPixels());  // nothing unpacked at load
  // Reading a pixel unpacks the picture and starts its idle time.
  EXPECT_EQ(idle->GetPixel(0, 0).r, 10.0f / 255.0f);
  written->SetPixel(0, 0, engine::Color::green());
  // Replaces the file while the old picture is loaded; the red value read at the end tells which
  // of the two was unpacked.
  WritePicture("Sprites/Skin/idle.png", 3, 99);

  for (int frame = 0; frame < 150; ++frame) {  // 2.5 s, the used picture read all along
    // At 60 steps a second, 150 frames pass the two-second limit by half a second.
    engine::Time::Advance(engine::Time::kFixedStep);
    (void)used->GetPixel(1, 0);
    Resources::ReleaseIdlePixels();
  }
  EXPECT_FALSE(idle->holdsUnpackedPixels());
  EXPECT_TRUE(used->holdsUnpackedPixels());
  EXPECT_TRUE(written->holdsUnpackedPixels());
  EXPECT_EQ(written->GetPixel(0, 0), engine::Color::green());
  // Reading again unpacks the bytes from the first load: red is 10, not the 99 now on disk.
  EXPECT_EQ(idle->GetPixels32()[2].r, 10);
  engine::Time::Reset();
}

TEST_F(ResourcesTest, CacheGivesTheSameAssetUntilNobodyHoldsIt) {
  WritePicture("Sprites/Skin/01.png", 2, 1);
  auto first = Resources::Load<engine::Sprite>("Sprites/Skin/01");
  ASSERT_TRUE(first);
  EXPECT_EQ(Resources::Load<engine::Sprite>("Sprites/Skin/01"), first);
  // Different spellings of one path must reach the same cache entry.
  EXPECT_EQ(Resources::Load<engine::Sprite>("Sprites/./Skin//01"), first);

  // Still held: survives the unload even though the file changed underneath.
  WritePicture("Sprites/Skin/01.png", 2, 200);
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(Resources::Load<engine::Sprite>("Sprites/Skin/01"), first);

  // A weak pointer watches the picture without keeping it alive.
  std::weak_ptr<engine::Texture2D> texture = first->texture;
  // This was the last owner of the sprite, so the unload below may drop it and the next load reads
  // the changed file.
  first.reset();
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(texture.expired());  // the sprite's picture went with it
  auto reloaded = Resources::Load<engine::Sprite>("Sprites/Skin/01");
  ASSERT_TRUE(reloaded);
  EXPECT_EQ(reloaded->texture->GetPixels32()[0].r, 200);
}

TEST_F(ResourcesTest, MissingOrBrokenAssetsAreNull) {
  WriteFile("Sprites/Skin/broken.png", std::vector<std::uint8_t>(64, 0x42));
  LogCapture log;
  EXPECT_FALSE(Resources::Load<engine::Sprite>("Sprites/Skin/none"));
  EXPECT_FALSE(Resources::Load<engine::Sprite>("Sprites/Skin/none"));
  // Two failed loads of the same path leave one log entry, so a lookup repeated every frame would
  // not flood the log.
  EXPECT_EQ(log.Count("no Sprite at \"Sprites/Skin/none\""), 1u);
  EXPECT_FALSE(Resources::Load<engine::AudioClip>("Sprites/Skin/none"));
  EXPECT_FALSE(Resources::Load<engine::Texture2D>("Sprites/Skin/broken"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PNG: could not decode"));
  EXPECT_FALSE(Resources::Load<engine::Texture2D>(""));
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
  // A real picture just outside the root, reachable only by escaping it.
  const std::string outside = "nolu-outside-" + std::to_string(::getpid());
  const fs::path outsideFile = root_.parent_path() / (outside + ".png");
  {
    std::vector<std::uint8_t> px = {1, 2, 3, 255};
    auto png = engine::EncodePng(1, 1, engine::PngChannels::RGBA, px);
    std::ofstream(outsideFile, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), long(png.size()));
  }
  // Four ways out: a direct parent step, one hidden behind a real folder, an absolute path, and
  // backslashes as separators.
  const std::string escapes[] = {"../" + outside,
                                 "Sprites/../../" + outside,
                                 outsideFile.parent_path().string() + "/" + outside,
                                 "Sprites\\..\\..\\" + outside};
  for (const auto& path : escapes) {
    // A fresh capture for each path, so an earlier message can't satisfy a later check.
    LogCapture log;
    EXPECT_FALSE(Resources::Load<engine::Texture2D>(path)) << path;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "must stay under the asset root")) << path;
  }
  LogCapture log;
  EXPECT_TRUE(Resources::LoadAll<engine::Texture2D>("..").empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "must stay under the asset root"));
  // The file lies beside the temporary folder, not in it, so it has to be removed by hand.
  fs::remove(outsideFile);
}
