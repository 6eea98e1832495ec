/*
 * Pins down how a CPU-side texture stores, converts and publishes its pixels. Writes go into a raw
 * byte buffer in the texture's own format, with row 0 at the bottom; reads turn those bytes back
 * into colours. Apply copies the buffer, converted to RGBA, into a separate uploaded image, so
 * edits stay out of that image until the next Apply. Refused calls are checked for leaving the
 * texture as it was or returning empty results.
 */
#include <gtest/gtest.h>

#include <limits>

#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"

using engine::Color;
using engine::Color32;
using engine::LogCapture;
using engine::Texture2D;
using engine::TextureFormat;
using engine::TextureWrapMode;

TEST(Texture2D, GetPixelReadsBytesOver255FromTheBottomRow) {
  Texture2D t(2, 2);
  const std::vector<std::uint8_t> raw = {255, 0, 0, 255, 0, 255, 0, 255,   // row 0 (bottom)
                                         0, 0, 255, 255, 10, 20, 30, 40};  // row 1
  ASSERT_TRUE(t.LoadRawTextureData(raw));
  EXPECT_EQ(t.GetPixel(0, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(t.GetPixel(1, 1), Color(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 40 / 255.0f));
  // On a 2x2 texture, u 0.25 * 2 = 0.5 and v 0.75 * 2 = 1.5 are the centre of texel (0, 1), so the
  // sample is that texel's blue with nothing blended in.
  EXPECT_EQ(Color32(t.GetPixelBilinear(0.25f, 0.75f)), Color32(0, 0, 255, 255));
}

// A channel is stored as value * 255, clamped to 0..255, with ties going to the even neighbour:
// 5/510 gives 2.5 and stores 2, where rounding half up would store 3. NaN has no place in the
// range and must come out as 0.
TEST(Texture2D, SetPixelClampsAndRoundsHalfToEven) {
  struct Case {
    float in;
    std::uint8_t out;
  } cases[] = {
      {3 / 510.0f, 2},      // 1.5 -> 2
      {5 / 510.0f, 2},      // 2.5 -> 2
      {255 / 510.0f, 128},  // 127.5 -> 128
      {0.2f, 51},
      {-0.2f, 0},
      {1.7f, 255},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  Texture2D t(1, 1);
  for (const auto& c : cases) {
    t.SetPixel(0, 0, Color(c.in, c.in, c.in, c.in));
    EXPECT_EQ(t.GetRawTextureData()[0], c.out) << "input " << c.in;
    EXPECT_EQ(t.GetRawTextureData()[3], c.out) << "input " << c.in;
  }
}

TEST(Texture2D, CoordinatesWrapOrClampAsTheModeSays) {
  Texture2D t(3, 1);
  std::vector<Color32> px = {{1, 0, 0, 255}, {2, 0, 0, 255}, {3, 0, 0, 255}};
  t.SetPixels32(px);
  t.wrapMode = TextureWrapMode::Repeat;
  // Repeat takes -1 to column 2 (red 3), which a bare C++ remainder would not do, since -1 % 3 is
  // -1. Column 4 wraps to 1 (red 2), and any y wraps to the single row.
  EXPECT_EQ(Color32(t.GetPixel(-1, 0)).r, 3);
  EXPECT_EQ(Color32(t.GetPixel(4, 7)).r, 2);
  t.wrapMode = TextureWrapMode::Clamp;
  EXPECT_EQ(Color32(t.GetPixel(-1, 0)).r, 1);
  EXPECT_EQ(Color32(t.GetPixel(4, -7)).r, 3);
  // Writes follow the wrap mode too: column 9 clamps to 2.
  t.SetPixel(9, 0, Color(0, 0, 0, 1));
  EXPECT_EQ(Color32(t.GetPixel(2, 0)).r, 0);
}

TEST(Texture2D, OtherFormatsStoreTheirOwnLayoutAndReadAsRGBA) {
  const Color32 c{10, 20, 30, 40};
  Texture2D argb(1, 1, TextureFormat::ARGB32);
  argb.SetPixel(0, 0, Color(c));
  // The raw buffer keeps alpha first, while GetPixels32 and the uploaded image give the bytes in
  // RGBA order.
  EXPECT_EQ(std::vector<std::uint8_t>(argb.GetRawTextureData().begin(), argb.GetRawTextureData().end()),
            (std::vector<std::uint8_t>{40, 10, 20, 30}));
  EXPECT_EQ(argb.GetPixels32().at(0), c);
  argb.Apply();
  EXPECT_EQ(argb.uploadedRGBA(), (std::vector<std::uint8_t>{10, 20, 30, 40}));

  Texture2D rgb(1, 1, TextureFormat::RGB24);
  ASSERT_EQ(rgb.GetRawTextureData().size(), 3u);
  rgb.SetPixels32(std::vector<Color32>{c});
  // RGB24 has no room for alpha, so the 40 is lost and reads back as 255.
  EXPECT_EQ(rgb.GetPixels32().at(0), Color32(10, 20, 30, 255));
  rgb.Apply();
  EXPECT_EQ(rgb.uploadedRGBA(), (std::vector<std::uint8_t>{10, 20, 30, 255}));
}

TEST(Texture2D, LoadRawTextureDataRefusesTheWrongSize) {
  Texture2D t(2, 2);
  LogCapture log;
  // A 2x2 RGBA texture takes exactly 16 bytes; these miss by one on either side.
  std::vector<std::uint8_t> shortData(15, 7), longData(17, 7);
  EXPECT_FALSE(t.LoadRawTextureData(shortData));
  EXPECT_FALSE(t.LoadRawTextureData(longData));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LoadRawTextureData"));
  // A refused load must not copy part of its input, so no 7 may appear.
  for (auto b : t.GetRawTextureData()) EXPECT_EQ(b, 0);
}

TEST(Texture2D, OnlyApplyUploadsAndEachUploadIsCounted) {
  Texture2D a(2, 1), b(2, 1);
  EXPECT_EQ(a.uploadCount(), 0);
  EXPECT_TRUE(a.uploadedRGBA().empty());
  a.SetPixel(0, 0, Color(1, 0, 0, 1));
  a.Apply();
  const auto first = a.uploadVersion();
  a.SetPixel(1, 0, Color(0, 1, 0, 1));
  // The renderer still sees the first upload until the next Apply.
  EXPECT_EQ(a.uploadedRGBA(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 0, 0}));
  a.Apply();
  EXPECT_EQ(a.uploadCount(), 2);
  EXPECT_NE(a.uploadVersion(), first);
  EXPECT_EQ(a.uploadedRGBA(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}));
  b.Apply();
  EXPECT_NE(b.uploadVersion(), a.uploadVersion());
}

TEST(Texture2D, ReinitializeGivesTransparentBlackOfTheNewSize) {
  Texture2D t(2, 2);
  t.SetPixel(0, 0, Color::white());
  t.Apply();
  ASSERT_TRUE(t.Reinitialize(3, 1, TextureFormat::ARGB32));
  EXPECT_EQ(t.width(), 3);
  EXPECT_EQ(t.format(), TextureFormat::ARGB32);
  EXPECT_EQ(t.GetRawTextureData().size(), 12u);
  EXPECT_EQ(t.GetPixel(0, 0), Color::clear());
  // Reinitialize also drops the earlier upload, so nothing is published until Apply runs again.
  EXPECT_TRUE(t.uploadedRGBA().empty());
  LogCapture log;
  EXPECT_FALSE(t.Reinitialize(-1, 4));
  // The refused call for a negative width keeps the previous size.
  EXPECT_EQ(t.width(), 3);
}

TEST(Texture2D, AnUnreadableTextureRefusesReadsAndEncoding) {
  Texture2D t(2, 2);
  // The second argument gives up CPU access after the upload: the uploaded 2 * 2 * 4 = 16 bytes
  // remain, but later reads, writes and encoding are refused.
  t.Apply(false, true);
  EXPECT_FALSE(t.isReadable);
  EXPECT_EQ(t.uploadedRGBA().size(), 16u);
  LogCapture log;
  EXPECT_TRUE(t.EncodeToPNG().empty());
  EXPECT_EQ(t.GetPixel(0, 0), Color::clear());
  t.SetPixel(0, 0, Color::white());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not readable"));
}

TEST(Texture2D, SharedBlackTextureIsOneOpaqueFourByFour) {
  auto black = Texture2D::blackTexture();
  ASSERT_TRUE(black);
  EXPECT_EQ(black, Texture2D::blackTexture());
  EXPECT_EQ(black->width(), 4);
  EXPECT_EQ(black->height(), 4);
  EXPECT_EQ(black->GetPixel(3, 3), Color::black());
  // The shared texture arrives already uploaded, 4 * 4 * 4 = 64 bytes, without an Apply from the
  // caller.
  EXPECT_EQ(black->uploadedRGBA().size(), 64u);
  EXPECT_EQ(Texture2D::whiteTexture()->GetPixel(0, 0), Color::white());
}
