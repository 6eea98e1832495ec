// Pictures from files unpacked at their first use and let go again once drawn: the same pixels as
// an eager load whatever happens between, written textures keep theirs, damaged files stay safe.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Png.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/render/TextureSurfaces.h"

namespace {

using engine::Texture2D;
using engine::TextureSurfaces;
using Bytes = std::vector<std::uint8_t>;

// Four bytes per pixel, each cut to 8 bits: byte 7 is 259 + 1 = 260, stored as 4. Neighbouring
// bytes differ, so swapped channels or shifted rows would show in a comparison.
Bytes Picture(int w, int h) {
  Bytes px(std::size_t(w) * std::size_t(h) * 4);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = std::uint8_t(i * 37 + i / 7);
  return px;
}

// The reference for the on-demand path. It returns a copy because the texture holding the pixels
// ends with this function.
Bytes Eager(const Bytes& file) {
  Texture2D t(0, 0);
  EXPECT_TRUE(t.LoadImage(file));
  return Bytes(t.GetRawTextureData().begin(), t.GetRawTextureData().end());
}

TEST(TextureOnDemand, PixelsEqualAnEagerLoadBeforeAndAfterRelease) {
  const Bytes file = engine::EncodePng(5, 3, engine::PngChannels::RGBA, Picture(5, 3));
  const Bytes want = Eager(file);
  Texture2D t(0, 0);
  ASSERT_TRUE(t.LoadImageOnDemand(file));
  EXPECT_EQ(t.width(), 5);
  EXPECT_EQ(t.height(), 3);
  // The size is already known here, yet nothing has been unpacked; the first request for pixels
  // below does that.
  EXPECT_FALSE(t.holdsUnpackedPixels());
  const std::uint64_t version = t.uploadVersion();

  EXPECT_EQ(t.uploadedRGBA(), want);
  EXPECT_TRUE(t.holdsUnpackedPixels());
  EXPECT_TRUE(t.ReleaseUnpacked());
  EXPECT_FALSE(t.holdsUnpackedPixels());
  EXPECT_EQ(t.uploadVersion(), version);  // the same picture: caches keyed on the version stay valid
  // Reading after the release unpacks the file a second time. 5 x 3 gives 15 pixels, or 60 bytes
  // at four bytes each.
  const auto px = t.GetPixels32();
  ASSERT_EQ(px.size(), 15u);
  EXPECT_EQ(Bytes(reinterpret_cast<const std::uint8_t*>(px.data()), reinterpret_cast<const std::uint8_t*>(px.data()) + 60),
            want);
}

TEST(TextureOnDemand, AWrittenTextureKeepsItsPixels) {
  const Bytes file = engine::EncodePng(4, 4, engine::PngChannels::RGBA, Picture(4, 4));
  // Each entry is a different way to change pixels. The raw buffers hold 64 bytes because 4 x 4
  // pixels take four bytes each.
  struct Case {
    const char* what;
    void (*write)(Texture2D&);
  } cases[] = {
      {"SetPixel", [](Texture2D& t) { t.SetPixel(1, 2, engine::Color::red()); }},
      {"rawData", [](Texture2D& t) { t.rawData()[0] = 1; }},
      {"LoadRawTextureData", [](Texture2D& t) { ASSERT_TRUE(t.LoadRawTextureData(Bytes(64, 9))); }},
      {"ApplyRawTextureData", [](Texture2D& t) { ASSERT_TRUE(t.ApplyRawTextureData(Bytes(64, 9), {0, 0, 1, 1})); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Texture2D t(0, 0);
    ASSERT_TRUE(t.LoadImageOnDemand(file));
    c.write(t);
    t.Apply(false);
    const Bytes after(t.GetRawTextureData().begin(), t.GetRawTextureData().end());
    // The file still holds the picture from before the write, so letting the pixels go would lose
    // the change. The release is refused and the bytes stay equal to the copy taken just before.
    EXPECT_FALSE(t.ReleaseUnpacked());
    EXPECT_EQ(Bytes(t.GetRawTextureData().begin(), t.GetRawTextureData().end()), after);
  }
}

TEST(TextureOnDemand, FilesThatFailTheirChecksAreRefusedAtLoadAndDamagedDataUnpacksTransparent) {
  const Bytes good = engine::EncodePng(3, 2, engine::PngChannels::RGBA, Picture(3, 2));
  {
    engine::LogCapture log;
    Texture2D t(1, 1);
    // The closing IEND chunk takes 12 bytes, so cutting 30 also damages what comes before it. The
    // second attempt has no PNG signature at all. Neither may touch the texture, which stays 1
    // pixel wide.
    EXPECT_FALSE(t.LoadImageOnDemand(Bytes(good.begin(), good.end() - 30)));
    EXPECT_FALSE(t.LoadImageOnDemand(Bytes(40, 0x42)));
    EXPECT_EQ(t.width(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PNG: could not decode"));
  }
  Bytes damaged = good;
  // Counting from the end, IEND takes 12 bytes and the checksum of the chunk before it 4, so this
  // byte lies in the last four data bytes of that chunk.
  damaged.at(damaged.size() - 20) ^= 0x5a;  // the chunks still line up, only the checksum is wrong
  engine::LogCapture log;
  Texture2D t(0, 0);
  t.name = "damaged";
  // The load accepts the file because the damage only comes to light when the pixels are unpacked,
  // at the GetPixel below.
  ASSERT_TRUE(t.LoadImageOnDemand(damaged));
  EXPECT_EQ(t.GetPixel(2, 1), engine::Color::clear());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'damaged' could not be unpacked"));
  // 3 x 2 pixels of four bytes make 24 zeros: the whole picture turns transparent, not just the
  // part after the damage.
  EXPECT_EQ(t.uploadedRGBA(), Bytes(24, 0));
  EXPECT_FALSE(t.ReleaseUnpacked());  // nothing to unpack it from again
}

TEST(TextureOnDemand, ADrawnPictureLivesInItsSurfaceOnlyAndGoesWithItsTexture) {
  // The surfaces are shared by the whole process, so the exact totals below need a start without
  // those of earlier tests.
  TextureSurfaces::Clear();
  const Bytes file = engine::EncodePng(8, 8, engine::PngChannels::RGBA, Picture(8, 8));
  auto t = std::make_unique<Texture2D>(0, 0);
  ASSERT_TRUE(t->LoadImageOnDemand(file));
  // Get unpacks the pixels, converts them into the surface and lets them go again. The second call
  // returns the same surface without another conversion.
  cairo_surface_t* surface = TextureSurfaces::Get(*t);
  ASSERT_NE(surface, nullptr);
  EXPECT_FALSE(t->holdsUnpackedPixels());
  EXPECT_EQ(TextureSurfaces::Get(*t), surface);
  EXPECT_FALSE(t->holdsUnpackedPixels());  // a surface in date needs no pixels
  EXPECT_EQ(TextureSurfaces::conversions(), 1u);
  EXPECT_EQ(TextureSurfaces::size(), 1u);
  // Destroying the texture drops its surface from the shared store, so the pointer obtained above
  // must not be used after this.
  t.reset();
  EXPECT_EQ(TextureSurfaces::size(), 0u);
}

}  // namespace
