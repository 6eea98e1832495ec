/*
 * Checks that painting uploads and converts only the touched rectangle of a canvas, and that the
 * resulting frame still equals one drawn with no kept surfaces. SetUp draws one frame first, so
 * the tests count work from surfaces that already exist. The tests then compare the counters of
 * the texture and of TextureSurfaces around each stroke, and use FromScratch as the reference
 * picture.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureSurfaces.h"

namespace {

using engine::Renderer;
using engine::TexelRect;
using engine::TextureSurfaces;

class CanvasUploadTest : public painttest::CanvasTest {
 protected:
  Pinxel::Pinxel* c = nullptr;
  engine::Frame frame;

  void SetUp() override {
    CanvasTest::SetUp();
    c = MakeCanvas({.width = 200, .height = 160, .configure = [](Pinxel::Pinxel& p) {
                      p.drawMode = Pinxel::DrawMode::Default;
                      p.brushMode = Pinxel::BrushProperties::Default;
                      p.brushSize = 6;
                      p.useAdditiveColors = false;
                      p.drawEnabled = true;
                    }});
    Frame();
    Renderer::RenderFrame(frame);
  }
  // The frame drawn again with every surface converted from scratch.
  std::vector<std::uint32_t> FromScratch() {
    // Dropping the surfaces forces a full conversion in the next draw. That raises the converted
    // texel count, so a test has to read its baseline again after calling this.
    TextureSurfaces::Clear();
    engine::Frame fresh;
    Renderer::RenderFrame(fresh);
    return fresh.argb;
  }
};

TEST_F(CanvasUploadTest, AStrokeInOneCornerUploadsAndConvertsOnlyItsRectangle) {
  std::uint64_t texels = TextureSurfaces::convertedTexels();
  Renderer::RenderFrame(frame);
  EXPECT_EQ(TextureSurfaces::convertedTexels(), texels) << "an unchanged frame converts nothing";

  // Taken before the stroke, so ChangedSince reports just what was uploaded after this point.
  const std::uint64_t version = c->tex->uploadVersion();
  const int uploads = c->tex->uploadCount();
  Stroke({ScreenOf(3, 4)});
  EXPECT_EQ(c->tex->uploadCount(), uploads + 1) << "the dot, and nothing for the release";
  TexelRect changed;
  ASSERT_TRUE(c->tex->ChangedSince(version, changed));
  // The far edges are exclusive: 3 + 6 = 9 and 4 + 6 = 10, while 3 - 6 and 4 - 6 are cut to 0.
  // That makes 9 * 10 = 90 texels, the count expected of the next draw.
  EXPECT_EQ(changed, (TexelRect{0, 0, 9, 10})) << "a radius-6 stamp at (3, 4), cut at the canvas edge";
  EXPECT_EQ(c->tex->uploadedRGBA(), c->pixels);

  Renderer::RenderFrame(frame);
  EXPECT_EQ(TextureSurfaces::convertedTexels() - texels, 90u);
  const auto incremental = frame.argb;
  EXPECT_EQ(incremental, FromScratch());

  // A translucent stroke on the opaque canvas needs a surface with alpha: built whole, same pixels.
  c->paintColor = {20, 200, 90, 120};
  Renderer::RenderFrame(frame);
  Stroke({ScreenOf(150, 120), ScreenOf(190, 150)});
  // Read afresh because FromScratch has converted the whole canvas since the last reading.
  texels = TextureSurfaces::convertedTexels();
  Renderer::RenderFrame(frame);
  EXPECT_EQ(TextureSurfaces::convertedTexels() - texels, 200u * 160u);
  const auto translucent = frame.argb;
  EXPECT_EQ(translucent, FromScratch());
  Stroke({ScreenOf(100, 100)});
  texels = TextureSurfaces::convertedTexels();
  Renderer::RenderFrame(frame);
  // This stamp is clear of the edges, so it spans 94 to 106 both ways, 12 by 12. The surface with
  // alpha is by now updated in place too.
  EXPECT_EQ(TextureSurfaces::convertedTexels() - texels, 12u * 12u);
  const auto later = frame.argb;
  EXPECT_EQ(later, FromScratch());
}

// On a transparent canvas the surface knows where anything shows; each stroke's rectangle upload must
// grow that area, or the renderer leaves the new stroke out.
TEST_F(CanvasUploadTest, EveryStrokeGrowsTheVisibleAreaOfATransparentCanvas) {
  c->clearColor = {0, 0, 0, 0};
  c->ClearImage();
  Renderer::RenderFrame(frame);
  TexelRect content;
  // Looks at content by reference, so it must be refreshed by Get before each use.
  auto shows = [&](int x, int y) { return x >= content.x0 && x < content.x1 && y >= content.y0 && y < content.y1; };
  ASSERT_NE(TextureSurfaces::Get(*c->tex, {255, 255, 255, 255}, &content), nullptr);
  EXPECT_TRUE(content.empty()) << "nothing painted yet";
  for (const auto& [x, y] : {std::pair{20, 30}, std::pair{170, 140}, std::pair{100, 10}}) {
    SCOPED_TRACE(testing::Message() << "stroke at " << x << "," << y);
    Stroke({ScreenOf(float(x), float(y))});
    ASSERT_NE(TextureSurfaces::Get(*c->tex, {255, 255, 255, 255}, &content), nullptr);
    // The first stroke's point is tested again in every pass, so an area that moved to the newest
    // stroke instead of growing would fail. The third stroke, at y = 10, lies outside the rows
    // reached by the other two.
    EXPECT_TRUE(shows(x, y) && shows(20, 30));
    Renderer::RenderFrame(frame);
    const auto incremental = frame.argb;
    EXPECT_TRUE(incremental == FromScratch()) << "the frame differs from one drawn from scratch";
  }
}

TEST_F(CanvasUploadTest, ChangesFromOutsideTheCanvasOperationsUploadWhole) {
  const std::uint64_t version = c->tex->uploadVersion();
  c->pixels[0] = 7;
  // The byte above was written behind the canvas's back, so the flag has to be raised by hand
  // before UpdateTexture.
  c->textureNeedsUpdate = true;
  c->UpdateTexture();
  TexelRect changed;
  EXPECT_FALSE(c->tex->ChangedSince(version, changed)) << "the canvas cannot know which pixels were written";
  EXPECT_EQ(c->tex->uploadedRGBA(), c->pixels);
  const int uploads = c->tex->uploadCount();
  c->UploadCanvas();
  EXPECT_EQ(c->tex->uploadCount(), uploads) << "nothing painted since, nothing uploaded";
}

}  // namespace
