/*
 * Covers what a canvas looks like once its first frame has run, and the picture conversions around
 * it. Most tests describe a canvas through the options of MakeCanvas, run a frame so that set-up
 * happens, then compare size, bytes, material textures and log text. Between them they show where
 * the size comes from (preset, material picture or mask layer), what clearing restores, and which
 * settings are switched off when they cannot work. The remaining tests call conversion, counting
 * and mask helpers directly with small pictures whose results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "paint/ColorBytes.h"

namespace {

using painttest::CanvasOptions;
using painttest::CanvasTest;
using painttest::Solid;

const engine::Color32 kWhite{255, 255, 255, 255};

TEST_F(CanvasTest, DefaultsOfANewCanvas) {
  // No frame is run, so these are the values straight after AddComponent, before any set-up could
  // alter them.
  auto* go = engine::GameObject::Create("Bare");
  auto* c = go->AddComponent<Pinxel::Pinxel>();
  EXPECT_FALSE(c->drawEnabled);
  EXPECT_EQ(c->brushMode, Pinxel::BrushProperties::Default);
  EXPECT_EQ(c->paintLayerMask.value, 0u);
  EXPECT_TRUE(c->connectBrushStokes);
  EXPECT_EQ(c->paintColor, (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(c->brushSize, 24);
  EXPECT_TRUE(c->useAdditiveColors);
  EXPECT_EQ(c->brushAlphaStrength, 1.0f);
  EXPECT_EQ(c->drawMode, Pinxel::DrawMode::CustomBrush);
  EXPECT_EQ(c->paintThreshold, 128);
  EXPECT_TRUE(c->canDrawOnBlack);
  EXPECT_EQ(c->targetTexture, "_MainTex");
  EXPECT_EQ(c->filterMode, engine::FilterMode::Point);
  EXPECT_EQ(c->clearColor, kWhite);
  EXPECT_TRUE(c->useCustomBrushAlpha);
  // Pins the numeric values, so reordering either enum shows up here.
  EXPECT_EQ(static_cast<int>(Pinxel::DrawMode::Pattern), 3);
  EXPECT_EQ(static_cast<int>(Pinxel::BrushProperties::Simple), 2);
}

TEST_F(CanvasTest, PresetTextureGivesTheSizeAndTheCanvasStartsCleared) {
  // The preset's own colour differs from white, so a canvas that copied its content would fail the
  // count of 32 white pixels.
  auto preset = Solid(8, 4, {1, 2, 3, 4});
  auto* c = MakeCanvas({.width = 8, .height = 4, .preset = preset});
  Frame();
  EXPECT_EQ(c->texWidth, 8);
  EXPECT_EQ(c->texHeight, 4);
  ASSERT_TRUE(c->tex);
  EXPECT_NE(c->tex.get(), preset.get()) << "the preset only gives the size";
  EXPECT_EQ(c->tex->format(), engine::TextureFormat::RGBA32);
  EXPECT_EQ(c->tex->wrapMode, engine::TextureWrapMode::Clamp);
  EXPECT_EQ(c->tex->filterMode, engine::FilterMode::Point);
  EXPECT_EQ(c->pixels.size(), 8u * 4 * 4);
  EXPECT_EQ(Count(*c, kWhite), 32);
  EXPECT_EQ(c->tex->uploadedRGBA(), c->pixels);
  EXPECT_FALSE(c->usingClearingImage);
  EXPECT_EQ(c->GetComponent<engine::MeshRenderer>()->material()->GetTexture("_MainTex"), c->tex);
  EXPECT_EQ(c->pixelUVs.size(), 20u);

  // Dirties one pixel first, so that the clear has something to restore.
  c->DrawPoint(0);
  c->ClearImage();
  EXPECT_EQ(Count(*c, kWhite), 32);
}

TEST_F(CanvasTest, MaterialPictureIsTheClearingImage) {
  auto picture = Solid(6, 6, {10, 20, 30, 255});
  // One odd pixel off the diagonal catches a picture read with x and y swapped, or filled with a
  // single colour.
  picture->SetPixel(2, 3, engine::Color(1, 0, 0, 1));
  auto* c = MakeCanvas({.width = 6, .height = 6, .materialPicture = picture,
                        .configure = [](Pinxel::Pinxel& p) { p.undoEnabled = true; }});
  Frame();
  EXPECT_TRUE(c->usingClearingImage);
  EXPECT_EQ(Pixel(*c, 0, 0), (engine::Color32{10, 20, 30, 255}));
  EXPECT_EQ(Pixel(*c, 2, 3), (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(c->clearPixels, c->pixels);
  // With undo on, the snapshot starts out equal to the picture, so an undo to the beginning leads
  // back to it and not to a blank canvas.
  EXPECT_EQ(c->undoPixels, c->pixels);
  c->paintColor = {0, 0, 0, 255};
  c->DrawPoint(0);
  c->ClearImage();
  EXPECT_EQ(Pixel(*c, 0, 0), (engine::Color32{10, 20, 30, 255})) << "clearing restores the picture, not clearColor";
  EXPECT_EQ(c->tex->uploadedRGBA(), c->pixels);
  // Reading the picture went through the texture; the clear gives the canvas its bytes back.
  EXPECT_TRUE(c->tex->sharesOwnerBytes());
  EXPECT_EQ(c->tex->uploadedRGBA().data(), c->pixels.data()) << "the upload copies nothing";
}

TEST_F(CanvasTest, CanvasesClearedToAlikePicturesKeepOneCopy) {
  // Two separate textures with equal bytes, and a third that differs: storage is shared by
  // content.
  auto* a = MakeCanvas({.width = 6, .height = 6, .materialPicture = Solid(6, 6, {0, 0, 0, 0})});
  auto* b = MakeCanvas({.width = 6, .height = 6, .materialPicture = Solid(6, 6, {0, 0, 0, 0})});
  auto* other = MakeCanvas({.width = 6, .height = 6, .materialPicture = Solid(6, 6, {5, 5, 5, 255})});
  Frame();
  EXPECT_EQ(a->clearPixels.data(), b->clearPixels.data());
  EXPECT_NE(a->clearPixels.data(), other->clearPixels.data());
  // Paints on one canvas and clears the other. Had the stroke written into the shared bytes, b
  // would come back with 200 in its red channel.
  a->paintColor = {200, 0, 0, 255};
  a->DrawPoint(0);
  b->ClearImage();
  EXPECT_EQ(Pixel(*a, 0, 0), (engine::Color32{200, 0, 0, 255}));
  EXPECT_EQ(Pixel(*b, 0, 0), (engine::Color32{0, 0, 0, 0})) << "painting never reaches the shared picture";
  a->ClearImage();
  EXPECT_EQ(Pixel(*a, 0, 0), (engine::Color32{0, 0, 0, 0}));
  EXPECT_EQ(Pixel(*other, 0, 0), (engine::Color32{5, 5, 5, 255}));
}

TEST_F(CanvasTest, SetUpMessages) {
  // Three canvases are built in turn, with the log cleared between them so that an earlier
  // canvas's messages cannot satisfy a later check.
  MakeCanvas({.width = 4, .height = 4, .collider = false, .filter = false});
  Frame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MeshCollider is missing, won't be able to raycast to canvas object"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Mesh or MeshFilter is missing, won't be able to see the canvas object"));

  log.Clear();
  // The listed properties leave out "_MainTex", the default target texture name, which brings on
  // the error.
  MakeCanvas({.width = 4, .height = 4, .properties = {"_Color"}});
  Frame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Fatal error: Current shader doesn't have a property: '_MainTex'"));

  log.Clear();
  // The switch is on but no mask texture is given, so set-up has to turn it off and take its size
  // from elsewhere.
  auto* noMask = MakeCanvas({.width = 4, .height = 4, .configure = [](Pinxel::Pinxel& p) { p.useMaskImage = true; }});
  Frame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "maskImage is not assigned. Setting 'useMaskImage' to false"));
  EXPECT_FALSE(noMask->useMaskImage);
  EXPECT_EQ(noMask->texWidth, 4) << "falls back to the preset's size";
}

TEST_F(CanvasTest, CanvasDefaultMaterialTurnsTheMaskLayerOff) {
  auto mask = Solid(4, 4, kWhite);
  // The name carries the suffix of an instanced material and must still be recognised.
  auto* c = MakeCanvas({.width = 4, .height = 4, .materialName = "CanvasDefault (Instance)",
                        .configure = [&](Pinxel::Pinxel& p) {
                          p.useMaskImage = true;
                          p.useMaskLayerOnly = true;
                          p.maskTex = mask;
                        }});
  Frame();
  EXPECT_FALSE(c->useMaskImage);
  EXPECT_FALSE(c->useMaskLayerOnly);
  EXPECT_FALSE(c->maskTex);
  const auto& e = log.entries();
  std::vector<std::string> warnings;
  // Picks out the two relevant warnings, since other entries may lie between them; their order,
  // mask image before mask layer, is checked as well.
  for (const auto& entry : e)
    if (entry.text.starts_with("CanvasWithAlpha and CanvasDefault")) warnings.push_back(entry.text);
  // Has to stop the test on a wrong count, because the next lines index the list.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_TRUE(warnings[0].ends_with("Disabling 'useMaskImage'"));
  EXPECT_TRUE(warnings[1].ends_with("Disabling 'useMaskLayerOnly'"));
}

TEST_F(CanvasTest, MaskLayerSizesTheCanvasAndIsRead) {
  auto mask = Solid(5, 3, {0, 0, 0, 0});
  mask->SetPixel(4, 2, engine::Color(1, 1, 1, 1));
  // The preset says 2 x 2 and the mask 5 x 3, so the result shows that the mask's size wins.
  auto* c = MakeCanvas({.width = 5, .height = 3, .preset = Solid(2, 2, kWhite), .configure = [&](Pinxel::Pinxel& p) {
                          p.useMaskImage = true;
                          p.maskTex = mask;
                          p.useLockArea = true;
                        }});
  Frame();
  EXPECT_EQ(c->texWidth, 5);
  EXPECT_EQ(c->texHeight, 3);
  EXPECT_EQ(c->GetComponent<engine::MeshRenderer>()->material()->GetTexture("_MaskTex"), mask);
  ASSERT_EQ(c->maskPixels.size(), 5u * 3 * 4);
  // (4, 2) is the last pixel of the mask, so finding it white confirms both the row length and the
  // direction of the rows.
  EXPECT_EQ(painttest::At(c->maskPixels, 5, 4, 2), kWhite);
  // The lock mask is allocated at 5 * 3 * 4 = 60 bytes, all zero, which counts as no unlocked
  // pixel.
  EXPECT_EQ(c->lockMaskPixels, std::vector<std::uint8_t>(60, 0));
  EXPECT_EQ(c->CountUnmaskedPixels(), 0);
}

TEST_F(CanvasTest, TruncatingReadsKeepEveryByte) {
  // Reading a channel truncates channel * 255; for bytes read as byte / 255 that is the byte again.
  for (int b = 0; b < 256; ++b) EXPECT_EQ(Pinxel::TruncateChannel(b / 255.0f), b);
  // 0.5 * 255 = 127.5, which truncating turns into 127 and rounding into 128. Mixing up the two
  // helpers would shift such a colour by one.
  EXPECT_EQ(Pinxel::TruncateChannel(0.5f), 127);
  EXPECT_EQ(Pinxel::RoundChannel(0.5f), 128) << "127.5 rounds to the even neighbour";
  // Values outside 0 to 1 are clamped and do not wrap round in the byte.
  EXPECT_EQ(Pinxel::RoundChannel(1.5f), 255);
  EXPECT_EQ(Pinxel::RoundChannel(-2.0f), 0);
  EXPECT_EQ(Pinxel::ToPaintColor({0.5f, 0.5f, 0.5f, 1}), (engine::Color32{128, 128, 128, 255}));
}

TEST_F(CanvasTest, SetDrawingTextureReplacesContentAndSnapshot) {
  auto* c = MakeCanvas({.width = 4, .height = 4, .configure = [](Pinxel::Pinxel& p) { p.undoEnabled = true; }});
  Frame();
  auto picture = Solid(4, 4, {9, 8, 7, 6});
  // Read just before the call, so the check below counts the uploads of this one replacement.
  const int uploads = c->tex->uploadCount();
  EXPECT_TRUE(c->SetDrawingTexture(picture));
  EXPECT_EQ(Pixel(*c, 3, 3), (engine::Color32{9, 8, 7, 6}));
  EXPECT_EQ(c->tex->uploadCount(), uploads + 1);
  EXPECT_EQ(c->undoPixels, c->pixels);

  const auto before = c->pixels;
  // A wrong size leaves pixels and size as they were, yet the call still returns true, as it does
  // for null. Callers cannot learn from the result whether the picture was taken.
  EXPECT_TRUE(c->SetDrawingTexture(Solid(5, 4, kWhite)));
  EXPECT_EQ(c->pixels, before);
  EXPECT_EQ(c->texWidth, 4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PNX: SetDrawingTexture refused a 5 x 4 picture for a 4 x 4 canvas"));
  EXPECT_TRUE(c->SetDrawingTexture(nullptr));
  EXPECT_EQ(c->pixels, before);
}

TEST_F(CanvasTest, CanvasQuadFromTheRectangle) {
  auto* parent = engine::GameObject::Create("Parent");
  // The scaled parent shows that the mesh is built in local units: the 100 x 50 rectangle gives
  // corners at -50..50 and -25..25, not twice that.
  parent->transform()->SetLocalScale({2, 2, 1});
  auto* rect = engine::RectTransform::Create("Quad", parent->transform());
  rect->SetSizeDelta({100, 50});
  rect->gameObject()->transform()->SetPosition({30, 40, 0});
  auto* go = rect->gameObject();
  go->AddComponent<engine::MeshFilter>();
  auto* collider = go->AddComponent<engine::MeshCollider>();
  // Switched off here so that the check at the end can see SetDrawingTexture switch it on.
  go->AddComponent<engine::RawImage>()->SetEnabled(false);
  auto* c = go->AddComponent<Pinxel::Pinxel>();
  c->createCanvasMesh = true;
  // The texture is given before the frame runs. Its 10 x 5 size is the one the picture passed to
  // SetDrawingTexture below has to match.
  c->tex = std::make_shared<engine::Texture2D>(10, 5);
  Frame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "CREATE SCREEN QUAD!"));
  auto mesh = go->GetComponent<engine::MeshFilter>()->sharedMesh;
  ASSERT_TRUE(mesh);
  EXPECT_EQ(collider->sharedMesh, mesh);
  ASSERT_EQ(mesh->vertices.size(), 4u);
  EXPECT_NEAR(mesh->vertices[0].x, -50, 1e-3);
  EXPECT_NEAR(mesh->vertices[0].y, -25, 1e-3);
  EXPECT_NEAR(mesh->vertices[2].x, 50, 1e-3);
  EXPECT_NEAR(mesh->vertices[1].y, 25, 1e-3);
  // The corners run bottom left, top left, top right, bottom right. Vertices, UVs and the two
  // triangles must keep this one order, or the picture would appear turned or torn.
  EXPECT_EQ(mesh->uv, (std::vector<engine::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(mesh->tangents[3], (engine::Vector4{1, 0, 0, -1}));
  EXPECT_EQ(go->transform()->position(), (engine::Vector3{30, 40, 0}));

  EXPECT_TRUE(c->SetDrawingTexture(Solid(10, 5, kWhite)));
  EXPECT_TRUE(go->GetComponent<engine::RawImage>()->enabled());
  EXPECT_EQ(go->GetComponent<engine::RawImage>()->texture, c->tex);
}

TEST_F(CanvasTest, CountersCountExactMatches) {
  auto* c = MakeCanvas({.width = 3, .height = 1});
  Frame();
  // Byte 3 is the alpha of pixel 0. One step away from 255 is enough to drop the pixel from the
  // count, leaving 2 of 3.
  c->pixels[3] = 254;  // pixel 0 differs from white in alpha only
  EXPECT_EQ(c->CountPixelsOfColor(kWhite), 2);
  // The first bytes of the three pixels are 1, 2 and 1. A pixel counts when that byte is exactly
  // 1, so the middle one is left out.
  c->lockMaskPixels = {1, 0, 0, 0, 2, 0, 0, 0, 1, 1, 1, 1};
  EXPECT_EQ(c->CountUnmaskedPixels(), 2);
}

TEST_F(CanvasTest, MaskFromTextureAlphaIsANewPictureEachCall) {
  auto* c = MakeCanvas({.width = 2, .height = 1});
  // The two alphas lie on either side of one half: 127 / 255 is about 0.498 and gives opaque
  // black, 128 / 255 is about 0.502 and gives a clear pixel.
  auto source = Solid(2, 1, {0, 0, 0, 127});
  source->SetPixel(1, 0, engine::Color32{5, 5, 5, 128});
  // The black texture is reached through a static call, so its pixels are noted here to prove that
  // making masks does not write into it.
  const auto blackBefore = engine::Texture2D::blackTexture()->GetPixels32();
  auto mask = c->GenerateDrawingMaskBasedOnTexture(source);
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->format(), engine::TextureFormat::ARGB32);
  EXPECT_EQ(mask->filterMode, engine::FilterMode::Bilinear);
  EXPECT_EQ(mask->GetPixels32()[0], (engine::Color32{0, 0, 0, 255})) << "alpha 0.5 and below stays opaque";
  EXPECT_EQ(mask->GetPixels32()[1], (engine::Color32{0, 0, 0, 0}));
  auto second = c->GenerateDrawingMaskBasedOnTexture(Solid(3, 3, {0, 0, 0, 255}));
  EXPECT_EQ(mask->width(), 2) << "a later call leaves the first mask alone";
  EXPECT_EQ(engine::Texture2D::blackTexture()->GetPixels32(), blackBefore);
}

TEST_F(CanvasTest, SpriteRectangleBecomesAPicture) {
  auto* c = MakeCanvas({.width = 2, .height = 2});
  auto sheet = Solid(8, 8, kWhite);
  // The fractions of the rectangle are cut off, giving x 2, y 3, width 3, height 2. Sheet pixel
  // (3, 4) then becomes (1, 1) of the picture, at index 1 * 3 + 1 = 4.
  sheet->SetPixel(3, 4, engine::Color(1, 0, 0, 1));
  auto sprite = engine::Sprite::Create(sheet, engine::Rect(2.7f, 3.2f, 3.9f, 2.5f));
  auto picture = c->ConvertSpriteToTexture2D(sprite);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 3);
  EXPECT_EQ(picture->height(), 2);
  EXPECT_EQ(picture->format(), engine::TextureFormat::ARGB32);
  EXPECT_EQ(picture->GetPixels32()[3 + 1], (engine::Color32{255, 0, 0, 255}));
  EXPECT_FALSE(c->ConvertSpriteToTexture2D(nullptr));
}

}  // namespace
