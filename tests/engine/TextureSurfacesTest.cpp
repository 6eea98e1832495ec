// The renderer's surfaces of uploaded textures: premultiplied texel by texel with exact rounding,
// and a rectangle upload of odd position and width leaving the rest of the surface as it was.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/render/TextureSurfaces.h"

namespace {

using engine::Texture2D;
using engine::TextureSurfaces;

std::uint32_t Premultiplied(const std::uint8_t* rgba) {
  const double a = rgba[3];
  auto ch = [&](int i) { return std::uint32_t(std::lround(rgba[i] * a / 255.0)); };
  return (std::uint32_t(rgba[3]) << 24) | (ch(0) << 16) | (ch(1) << 8) | ch(2);
}

// Every texel of the surface against the texture's bytes (surface rows from the top).
void ExpectSurfaceMatches(const Texture2D& tex, cairo_surface_t* surface) {
  ASSERT_NE(surface, nullptr);
  cairo_surface_flush(surface);
  const auto* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const auto& rgba = tex.uploadedRGBA();
  int wrong = 0;
  for (int y = 0; y < tex.height(); ++y)
    for (int x = 0; x < tex.width(); ++x) {
      const std::uint8_t* texel = rgba.data() + (std::size_t(y) * tex.width() + x) * 4;
      const std::uint32_t got =
          reinterpret_cast<const std::uint32_t*>(data + std::size_t(tex.height() - 1 - y) * stride)[x];
      if (got != Premultiplied(texel) && ++wrong <= 5)
        ADD_FAILURE() << "texel " << x << "," << y << ": " << std::hex << got << " want " << Premultiplied(texel);
    }
  EXPECT_EQ(wrong, 0);
}

std::vector<std::uint8_t> EveryColourAndAlpha() {
  // Column = colour byte, row = alpha: all 65536 pairs, with the channels in different orders.
  std::vector<std::uint8_t> px(256 * 256 * 4);
  for (int a = 0; a < 256; ++a)
    for (int c = 0; c < 256; ++c) {
      std::uint8_t* p = px.data() + (std::size_t(a) * 256 + c) * 4;
      p[0] = std::uint8_t(c), p[1] = std::uint8_t(255 - c), p[2] = std::uint8_t(c * 7 + 3), p[3] = std::uint8_t(a);
    }
  return px;
}

TEST(TextureSurfaces, EveryColourAndAlphaPremultipliesWithExactRounding) {
  TextureSurfaces::Clear();
  Texture2D tex(256, 256);
  ASSERT_TRUE(tex.LoadRawTextureData(EveryColourAndAlpha()));
  tex.Apply(false);
  ExpectSurfaceMatches(tex, TextureSurfaces::Get(tex));
}

TEST(TextureSurfaces, RectangleUploadsOfOddPlaceAndWidthKeepTheRest) {
  TextureSurfaces::Clear();
  Texture2D tex(256, 256);
  std::vector<std::uint8_t> px = EveryColourAndAlpha();
  ASSERT_TRUE(tex.LoadRawTextureData(px));
  tex.Apply(false);
  ASSERT_NE(TextureSurfaces::Get(tex), nullptr);
  // Opaque, transparent and translucent patches, each narrower than a vector's width at some edge.
  const engine::TexelRect rects[] = {{3, 250, 70, 256}, {0, 0, 1, 1}, {101, 7, 107, 200}, {250, 0, 256, 256}};
  int k = 0;
  for (const auto& r : rects) {
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) {
        std::uint8_t* p = px.data() + (std::size_t(y) * 256 + x) * 4;
        p[0] = std::uint8_t(p[0] + 91), p[3] = std::uint8_t(k == 0 ? 255 : k == 1 ? 0 : (x * 13 + y) & 255);
      }
    ++k;
    ASSERT_TRUE(tex.ApplyRawTextureData(px, r));
    const auto before = TextureSurfaces::convertedTexels();
    cairo_surface_t* surface = TextureSurfaces::Get(tex);
    EXPECT_EQ(TextureSurfaces::convertedTexels() - before, std::uint64_t(r.x1 - r.x0) * std::uint64_t(r.y1 - r.y0));
    ExpectSurfaceMatches(tex, surface);
  }
}

// Bytes reached for writing since the last upload (rawData, SetPixel): a rectangle upload still
// names only what differs from that upload, and the surface still shows every change.
TEST(TextureSurfaces, RectangleUploadAfterTheBytesWereReachedSendsOnlyWhatDiffers) {
  TextureSurfaces::Clear();
  Texture2D tex(256, 256);
  std::vector<std::uint8_t> px = EveryColourAndAlpha();
  ASSERT_TRUE(tex.LoadRawTextureData(px));
  tex.Apply(false);
  ASSERT_NE(TextureSurfaces::Get(tex), nullptr);
  struct Case {
    const char* what;
    bool setPixel;
    engine::TexelRect expected;
  } cases[] = {{"only read through rawData", false, {10, 20, 30, 40}}, {"a texel set outside", true, {10, 20, 201, 40}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t version = tex.uploadVersion();
    std::vector<std::uint8_t> copy = tex.rawData();  // the canvas reads its texture this way
    if (c.setPixel) {
      tex.SetPixel(200, 25, engine::Color(0.2f, 0.4f, 0.6f, 1));
      const std::uint8_t* p = tex.GetRawTextureData().data() + (25 * 256 + 200) * 4;
      std::copy(p, p + 4, px.data() + (25 * 256 + 200) * 4);
    }
    for (int y = 20; y < 40; ++y)
      for (int x = 10; x < 30; ++x) px[(std::size_t(y) * 256 + x) * 4] ^= 0x5A;
    ASSERT_TRUE(tex.ApplyRawTextureData(px, {10, 20, 30, 40}));
    engine::TexelRect changed;
    EXPECT_TRUE(tex.ChangedSince(version, changed));
    EXPECT_EQ(changed, c.expected);
    ExpectSurfaceMatches(tex, TextureSurfaces::Get(tex));
    EXPECT_TRUE(std::equal(px.begin(), px.end(), tex.uploadedRGBA().begin()));
  }
}

}  // namespace
