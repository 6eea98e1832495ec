/*
 * Draws small scenes on an 8 x 8 headless screen and checks single pixels, so that a wrong row
 * order, sort order, clip or blend shows as a wrong colour. The fixture starts the application and
 * a camera at one world unit per pixel; helpers build textures and quads, and FramePixel reads the
 * result from the bottom up. Meshes are drawn through the camera, while FillDrawer and Leaky hook
 * into the frame through Renderer::AddDrawer. Other tests use render targets, a bare DrawContext
 * on a cairo surface, or materials and meshes without drawing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureSurfaces.h"
#include "engine/storage/Files.h"
#include "TestSupport.h"

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
constexpr Color32 kGrey{51, 51, 51, 255}, kYellow{255, 255, 0, 255}, kCyan{0, 255, 255, 255};

// Point filtering keeps texels unmixed, so exact colour comparisons hold. Apply comes last because
// drawing shows the pixels as of the latest Apply.
std::shared_ptr<Texture2D> Solid(Color32 c, int w = 1, int h = 1) {
  auto t = std::make_shared<Texture2D>(w, h);
  t->name = "solid";
  std::vector<Color32> px(std::size_t(w) * h, c);
  t->SetPixels32(px);
  t->filterMode = FilterMode::Point;
  t->Apply();
  return t;
}

// Row 0 bottom: red green / blue white on top.
std::shared_ptr<Texture2D> FourColours() {
  auto t = std::make_shared<Texture2D>(2, 2);
  t->name = "four";
  const Color32 px[] = {kRed, kGreen, kBlue, kWhite};
  t->SetPixels32(px);
  t->filterMode = FilterMode::Point;
  t->wrapMode = TextureWrapMode::Clamp;
  t->Apply();
  return t;
}

// A bottom-left anchored w x h quad: its mesh spans [x, x + w] x [y, y + h] at depth z.
MeshRenderer* MakeQuad(const char* name, Vector3 bottomLeft, Vector2 size, std::shared_ptr<Texture2D> tex) {
  auto* go = GameObject::Create(name);
  // The mesh is centred on its transform, so the corner is moved by half the size: a 4 x 4 quad at
  // (-4, -4) gets its transform at (-2, -2). Tests that call SetPosition later are therefore
  // placing the centre.
  go->transform()->SetPosition({bottomLeft.x + size.x / 2, bottomLeft.y + size.y / 2, bottomLeft.z});
  go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Quad(size.x, size.y);
  auto* r = go->AddComponent<MeshRenderer>();
  r->sharedMaterial = Material::Create(std::string(name) + "-mat");
  r->sharedMaterial->SetMainTexture(std::move(tex));
  return r;
}

// Frame rows are stored from the top, so y is flipped: in an 8 x 8 frame (4, 0) is entry 7 * 8 + 4
// = 60. Each entry packs alpha in the high byte, then red, green and blue. Coordinates are not
// checked against the frame.
Color32 FramePixel(const Frame& f, int x, int yFromBottom) {
  std::uint32_t p = f.argb[std::size_t(f.height - 1 - yFromBottom) * f.width + x];
  return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)};
}

// Fills one quad and notes its name, so a test can check both the pixels and the call order. With
// cam left null it draws as an overlay over the whole screen; with a camera it is clipped to that
// camera's viewport. The corners are given as bottom-left, top-left, top-right, bottom-right. The
// cam and log pointers are borrowed and must stay valid while the drawer is registered.
struct FillDrawer : Drawer {
  const Camera* cam = nullptr;
  int order = 0;
  Color color;
  std::array<Vector2, 4> quad;
  std::vector<std::string>* log = nullptr;
  std::string name;
  const Camera* drawCamera() const override { return cam; }
  int drawOrder() const override { return order; }
  void Draw(DrawContext& ctx) override {
    if (log) log->push_back(name);
    ctx.FillQuad(quad, color);
  }
};

class RenderTest : public ::testing::Test {
 protected:
  // An 8 x 8 screen seen by an orthographic camera of half-height 4: one world unit per pixel, the
  // world's origin at the centre, pixel (0, 0) covering world [-4, -3] x [-4, -3].
  nolu::test::TempFolder tmp_{"nolu-render"};
  // Declared after tmp_, so it is destroyed first, while its data folder still exists. It is also
  // constructed before SetUp creates objects.
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str(), .screenWidth = 8, .screenHeight = 8}};
  Camera* cam = nullptr;

  void SetUp() override {
    auto* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    // The camera looks along +z, so a smaller z is nearer, down to -10; beyond that an object is
    // behind it.
    go->transform()->SetPosition({0, 0, -10});
    cam = go->AddComponent<Camera>();
    cam->orthographicSize = 4;
    cam->backgroundColor = kGrey;
  }
  Frame Render() {
    Frame f;
    Renderer::RenderFrame(f);
    return f;
  }
};

TEST_F(RenderTest, RenderTargetReadBackGivesTheExpectedPixels) {
  MakeQuad("Picture", {-4, -4, 0}, {4, 4}, FourColours());
  MakeQuad("Near", {-1, -1, -1}, {2, 2}, Solid(kYellow));
  MakeQuad("Far", {-1, -1, 5}, {2, 2}, Solid(kCyan));  // created later, but farther: under Near

  auto target = RenderTexture::Create(8, 8);
  cam->targetTexture = target;
  cam->Render();
  Texture2D shot(8, 8, TextureFormat::RGB24);
  {
    // Makes the target active for this block and puts the previous one back at its end, which the
    // check after the block relies on.
    ActiveRenderTexture active(target);
    ASSERT_TRUE(ReadPixels(shot, {0, 0, 8, 8}, 0, 0));
  }
  EXPECT_EQ(RenderTexture::active(), nullptr) << "restored";
  shot.Apply();

  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      Color32 want = kGrey;
      // Each texel of the picture covers 2 x 2 pixels. The yellow quad spans world -1 to 1, which
      // is pixels 3 and 4 on both axes. It is tested last because it lies in front: pixel (3, 3)
      // belongs to both quads and must be yellow.
      if (x < 4 && y < 4) want = (y < 2) ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
      if (x >= 3 && x < 5 && y >= 3 && y < 5) want = kYellow;
      EXPECT_EQ(Color32(shot.GetPixel(x, y)), want) << x << "," << y;
    }

  // Part of the target into an offset corner of a larger texture; the rest stays as it was.
  Texture2D part(4, 4, TextureFormat::RGBA32);
  {
    ActiveRenderTexture active(target);
    // From (1, 1) the texture has room for only 3 x 3 pixels, fewer than requested, so the copy is
    // cut to what fits. Source (2, 2) lands on (1, 1).
    ASSERT_TRUE(ReadPixels(part, {2, 2, 8, 8}, 1, 1));
  }
  EXPECT_EQ(Color32(part.GetPixel(0, 0)), (Color32{0, 0, 0, 0}));
  EXPECT_EQ(Color32(part.GetPixel(1, 1)), kWhite) << "source (2, 2)";
  EXPECT_EQ(Color32(part.GetPixel(2, 2)), kYellow) << "source (3, 3)";
}

TEST_F(RenderTest, ReadPixelsWithoutATargetIsRefused) {
  LogCapture log;
  Texture2D t(2, 2);
  EXPECT_FALSE(ReadPixels(t, {0, 0, 2, 2}, 0, 0));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ReadPixels: no active render target"));
  auto target = RenderTexture::Create(2, 2);
  RenderTexture::SetActive(target);
  // Being active does not keep a target alive: this drops the last owner, and active() must then
  // give null, not a stale pointer.
  target.reset();
  EXPECT_EQ(RenderTexture::active(), nullptr) << "a destroyed target is no longer active";
}

TEST_F(RenderTest, SortingDistanceThenOrderThenHierarchy) {
  MeshRenderer* a = MakeQuad("A", {-4, -4, 0}, {8, 8}, Solid(kRed));
  MeshRenderer* b = MakeQuad("B", {-4, -4, 0}, {8, 8}, Solid(kGreen));
  EXPECT_EQ(FramePixel(Render(), 4, 4), kGreen) << "same distance and order: later in the hierarchy on top";
  a->sortingOrder = 1;
  EXPECT_EQ(FramePixel(Render(), 4, 4), kRed);
  // This puts B 8 units from the camera against 10 for A. Distance is compared first, so A's
  // sorting order of 1 no longer matters.
  b->transform()->SetPosition({0, 0, -2});
  EXPECT_EQ(FramePixel(Render(), 4, 4), kGreen) << "nearer wins over sorting order";
}

TEST_F(RenderTest, CullingMaskInactiveAndDisabledRenderersAreNotDrawn) {
  MeshRenderer* r = MakeQuad("Q", {-4, -4, 0}, {8, 8}, Solid(kRed));
  EXPECT_EQ(FramePixel(Render(), 0, 0), kRed);
  r->gameObject()->layer = 5;
  // Removes just layer 5 from the mask. Each step below undoes the previous one first, so only one
  // cause at a time can hide the quad.
  cam->cullingMask = ~LayerMask::Layer(5).value;
  EXPECT_EQ(FramePixel(Render(), 0, 0), kGrey);
  cam->cullingMask = LayerMask::Everything();
  r->SetEnabled(false);
  EXPECT_EQ(FramePixel(Render(), 0, 0), kGrey);
  r->SetEnabled(true);
  r->gameObject()->SetActive(false);
  EXPECT_EQ(FramePixel(Render(), 0, 0), kGrey);
  r->gameObject()->SetActive(true);
  r->transform()->SetPosition({0, 0, -20});
  EXPECT_EQ(FramePixel(Render(), 0, 0), kGrey) << "behind the camera";
}

TEST_F(RenderTest, ViewportLeavesBlackBarsAndDrawersFollowTheirPass) {
  // The rectangle is in fractions of the screen: a quarter up and half as high means pixel rows 2
  // to 5. A half-height of 2 keeps one world unit per pixel over those four rows, so the red quad
  // still lands on pixels 3 and 4.
  cam->rect = {0, 0.25f, 1, 0.5f};
  cam->backgroundColor = kWhite;
  cam->orthographicSize = 2;
  MakeQuad("Q", {-1, -1, 0}, {2, 2}, Solid(kRed));

  std::vector<std::string> order;
  FillDrawer overlay, late, early;
  overlay.name = "overlay";
  overlay.quad = {Vector2{0, 7}, {0, 8}, {1, 8}, {1, 7}};  // top-left pixel, over the bar
  overlay.color = kBlue;
  late.name = "late";
  late.cam = cam;
  late.order = 5;
  late.quad = {Vector2{7, 0}, {7, 8}, {8, 8}, {8, 0}};     // right column, clipped to the viewport
  late.color = kGreen;
  early.name = "early";
  early.cam = cam;
  early.order = -1;
  early.quad = late.quad;
  early.color = kCyan;
  // Registered in a different order from the expected one, so the sequence must come from the pass
  // and the draw order, not from the order of AddDrawer calls.
  for (auto* d : {&overlay, &late, &early}) {
    d->log = &order;
    Renderer::AddDrawer(d);
  }
  Frame f = Render();
  EXPECT_EQ(order, (std::vector<std::string>{"early", "late", "overlay"}));
  EXPECT_EQ(FramePixel(f, 3, 0), (Color32{0, 0, 0, 255})) << "bar";
  EXPECT_EQ(FramePixel(f, 3, 7), (Color32{0, 0, 0, 255})) << "bar";
  EXPECT_EQ(FramePixel(f, 0, 2), kWhite);
  EXPECT_EQ(FramePixel(f, 3, 3), kRed) << "mesh under the drawers";
  EXPECT_EQ(FramePixel(f, 7, 3), kGreen) << "higher draw order on top";
  EXPECT_EQ(FramePixel(f, 7, 7), (Color32{0, 0, 0, 255})) << "camera drawers clipped to the viewport";
  EXPECT_EQ(FramePixel(f, 0, 7), kBlue) << "overlays cover the whole screen";
  // The drawers are locals registered by pointer, so they have to be removed before the test
  // returns.
  for (auto* d : {&overlay, &late, &early}) Renderer::RemoveDrawer(d);
  order.clear();
  Render();
  EXPECT_TRUE(order.empty());
}

TEST_F(RenderTest, TextureIsConvertedOnlyWhenItsUploadChanges) {
  auto tex = Solid(kRed, 4, 4);
  MakeQuad("Q", {-4, -4, 0}, {8, 8}, tex);
  Render();
  // The count is shared and may include earlier conversions, so only the difference from this
  // value is checked.
  const auto after1 = TextureSurfaces::conversions();
  Render();
  Render();
  EXPECT_EQ(TextureSurfaces::conversions(), after1);
  tex->SetPixel(0, 0, Color(kBlue));
  EXPECT_EQ(FramePixel(Render(), 0, 0), kRed) << "CPU bytes show only after Apply";
  tex->Apply();
  EXPECT_EQ(FramePixel(Render(), 0, 0), kBlue);
  EXPECT_EQ(TextureSurfaces::conversions(), after1 + 1);
}

TEST_F(RenderTest, FilteringTintAndAlphaFollowTextureAndMaterial) {
  auto tex = std::make_shared<Texture2D>(2, 1);
  const Color32 px[] = {{0, 0, 0, 255}, kWhite};
  tex->SetPixels32(px);
  tex->wrapMode = TextureWrapMode::Clamp;
  tex->filterMode = FilterMode::Point;
  tex->Apply();
  MeshRenderer* r = MakeQuad("Q", {-4, -4, 0}, {8, 8}, tex);
  Frame f = Render();
  EXPECT_EQ(FramePixel(f, 3, 0).r, 0);
  EXPECT_EQ(FramePixel(f, 4, 0).r, 255);
  // Changing the filter needs no Apply. Two texels stretched over eight pixels have their centres
  // at x = 2 and x = 6, so pixel 3, centred at 3.5, is about 0.375 of the way to white and pixel 4
  // about 0.625. Pixel 0 lies left of the first centre and clamps to black.
  tex->filterMode = FilterMode::Bilinear;
  f = Render();
  EXPECT_EQ(FramePixel(f, 0, 0).r, 0) << "edge clamps";
  EXPECT_GT(FramePixel(f, 3, 0).r, 0);
  EXPECT_LT(FramePixel(f, 3, 0).r, 255);
  EXPECT_LT(FramePixel(f, 3, 0).r, FramePixel(f, 4, 0).r);

  tex->filterMode = FilterMode::Point;
  r->sharedMaterial->color = {1, 0, 0, 0.5f};
  f = Render();
  Color32 c = FramePixel(f, 7, 0);  // white texel, red tint, half over grey
  // Red is (255 + 51) / 2 = 153. The tint removes the texture's green, leaving half of the
  // background's 51. The tolerance of 1 allows for rounding, and the frame itself stays opaque.
  EXPECT_NEAR(c.r, (255 + 51) / 2, 1);
  EXPECT_NEAR(c.g, 51 / 2, 1);
  EXPECT_EQ(c.a, 255);
}

TEST_F(RenderTest, ScreenshotIsTheFrameTopRowFirstInTheFile) {
  MakeQuad("Top", {-4, 0, 0}, {8, 4}, Solid(kRed));
  Frame f = Render();
  const std::string path = tmp_.str() + "/shots/frame.png";
  ASSERT_TRUE(Renderer::SaveFramePng(f, path.c_str()));
  auto bytes = ReadFile(path);
  ASSERT_TRUE(bytes);
  auto png = DecodePng(*bytes);
  ASSERT_TRUE(png);
  ASSERT_EQ(png->width, 8);
  ASSERT_EQ(png->height, 8);
  auto at = [&](int x, int y) {
    const auto* p = png->rgba.data() + (std::size_t(y) * 8 + x) * 4;
    return Color32{p[0], p[1], p[2], p[3]};
  };
  // The quad fills the upper half of the screen. The decoder returns the bottom row first, so the
  // top of the picture is y = 7 here.
  EXPECT_EQ(at(0, 7), kRed);
  EXPECT_EQ(at(0, 0), kGrey);
}


TEST_F(RenderTest, DrawTextureMapsTheUvRectOntoTurnedCornersAndStacksBalance) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
  cairo_t* cr = cairo_create(s);
  auto tex = FourColours();
  {
    DrawContext ctx(cr, 4, 4, nullptr);
    // The texture turned a quarter clockwise: its bottom-left corner lands at the top-left.
    ctx.DrawTexture(*tex, {Vector2{0, 4}, {4, 4}, {4, 0}, {0, 0}});
    ctx.PushAlpha(0.5f);
    ctx.PushAlpha(0.5f);
    EXPECT_FLOAT_EQ(ctx.alpha(), 0.25f);
    ctx.PopAlpha();
    ctx.PushClipRect({0, 0, 1, 1});
    // Unwind reports whether it had anything to pop, so the second call, on empty stacks, returns
    // false.
    EXPECT_TRUE(ctx.Unwind()) << "one alpha and one clip were left";
    EXPECT_FLOAT_EQ(ctx.alpha(), 1.0f);
    EXPECT_EQ(ctx.clipDepth(), 0);
    EXPECT_FALSE(ctx.Unwind());
  }
  // Cairo requires a flush before its pixel memory is read directly.
  cairo_surface_flush(s);
  auto px = [&](int x, int yFromBottom) {
    // Rows are stored from the top and are stride bytes apart, so the index is flipped for a
    // height of 4. The bytes are copied into an integer because the format is one native-endian
    // 32-bit value per pixel.
    auto* row = cairo_image_surface_get_data(s) + (3 - yFromBottom) * cairo_image_surface_get_stride(s);
    std::uint32_t p;
    std::memcpy(&p, row + x * 4, 4);
    return Color32{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)};
  };
  // After the quarter turn the texture's left edge, red below blue, runs along the top from left
  // to right, and its right edge, green below white, runs along the bottom.
  EXPECT_EQ(px(0, 3), kRed);
  EXPECT_EQ(px(3, 3), kBlue);
  EXPECT_EQ(px(3, 0), kWhite);
  EXPECT_EQ(px(0, 0), kGreen);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

TEST_F(RenderTest, DrawerThatLeavesPushesIsUnwoundAndLogged) {
  // Pushes an alpha and a clip and pops neither, leaving the renderer to clean up after it.
  struct Leaky : Drawer {
    void Draw(DrawContext& ctx) override {
      ctx.PushAlpha(0.1f);
      ctx.PushClipRect({0, 0, 1, 1});
    }
  } leaky;
  FillDrawer after;
  after.quad = {Vector2{0, 0}, {0, 8}, {8, 8}, {8, 0}};
  after.color = kBlue;
  // Drawn after the leaking drawer, so a leftover clip to one corner pixel would keep blue away
  // from (5, 5), and a leftover alpha would fade it.
  after.order = 1;
  Renderer::AddDrawer(&leaky);
  Renderer::AddDrawer(&after);
  LogCapture log;
  Frame f = Render();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Renderer: a drawer left clips or alphas pushed"));
  EXPECT_EQ(FramePixel(f, 5, 5), kBlue) << "the next drawer is neither clipped nor faded";
  Renderer::RemoveDrawer(&leaky);
  Renderer::RemoveDrawer(&after);
}

TEST_F(RenderTest, RendererMaterialIsItsOwnCopyAndShaderPropertiesAreFixed) {
  auto tex = Solid(kWhite, 8, 8);
  MeshRenderer* left = MakeQuad("Left", {-4, -4, 0}, {4, 8}, tex);
  MeshRenderer* right = MakeQuad("Right", {0, -4, 0}, {4, 8}, tex);
  right->sharedMaterial = left->sharedMaterial;
  // The first material() call gives this renderer its own copy, so the tint does not reach the
  // material that right still shares.
  left->material()->color = Color(kGreen);
  Frame f = Render();
  EXPECT_EQ(FramePixel(f, 1, 1), kGreen) << "white texture times green";
  EXPECT_EQ(FramePixel(f, 6, 1), kWhite) << "the shared material is untouched";
  EXPECT_EQ(left->material(), left->material()) << "copied once";

  auto masked = Material::Create("Mask", {"_MainTex", "_MaskTex"});
  EXPECT_TRUE(masked->HasProperty("_MaskTex"));
  EXPECT_FALSE(left->sharedMaterial->HasProperty("_MaskTex"));
  // A property named at creation can hold a texture of its own; setting it leaves the main texture
  // null.
  masked->SetTexture("_MaskTex", tex);
  EXPECT_EQ(masked->GetTexture("_MaskTex"), tex);
  EXPECT_EQ(masked->mainTexture(), nullptr);

  auto quad = Mesh::Quad(2, 4);
  EXPECT_EQ(quad->normals[0], (Vector3{0, 0, -1})) << "faces a camera looking along +z";
  EXPECT_EQ(quad->bounds().size(), (Vector3{2, 4, 0}));
  quad->RecalculateTangents();
  // The fourth component is compared with itself, so only the tangent's direction along +x is
  // checked, not its sign value.
  EXPECT_EQ(quad->tangents[0], (Vector4{1, 0, 0, quad->tangents[0].w}));
}

}  // namespace
