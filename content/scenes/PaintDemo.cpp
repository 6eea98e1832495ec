/*
 * Assembles a painting scene from code when its registered builder runs. A flat mesh carries the
 * paint component and its undo history; the builder hands both to a controller, together with
 * pictures padded to the canvas texture's size. The buttons are bound to that controller alone, so
 * painting modes, undo and reset all go through it. Canvas and buttons are laid out in the same
 * 1080 x 1920 reference pixels, and both subtract 540 and 960 to get positions measured from the
 * screen's centre.
 */
#include "content/scenes/PaintDemo.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/UiBuild.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "paint/PaintDemoController.h"
#include "paint/PaintUndoManager.h"
#include "paint/Pinxel.h"

namespace content {

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Texture2D;

// The canvas covers the screen rectangle x 90..990, y 620..1800 (reference pixels, origin bottom-left);
// its texture has the same proportions, so the 512-pixel pictures sit in it unscaled between margins.
constexpr float kCanvasLeft = 90, kCanvasBottom = 620, kCanvasWidth = 900, kCanvasHeight = 1180;
constexpr int kTextureWidth = 512, kTextureHeight = 672;
const Color32 kPaper{255, 255, 255, 255};

// The picture centred on a kTextureWidth x kTextureHeight sheet of `fill`; the sheet alone without one.
std::shared_ptr<Texture2D> OnSheet(const std::shared_ptr<Texture2D>& picture, Color32 fill, const char* name) {
  // Filling the whole sheet first means the margins need no pass of their own, and a null picture
  // still gives a usable blank sheet.
  std::vector<Color32> px(static_cast<std::size_t>(kTextureWidth) * kTextureHeight, fill);
  if (picture) {
    const std::vector<Color32> src = picture->GetPixels32();
    // A smaller picture is centred: 512 x 512 gives ox = 0 and oy = (672 - 512) / 2 = 80. A larger
    // one is cut to its first columns and rows, which keeps the offsets from going negative and
    // the writes inside px.
    const int w = std::min(picture->width(), kTextureWidth), h = std::min(picture->height(), kTextureHeight);
    const int ox = (kTextureWidth - w) / 2, oy = (kTextureHeight - h) / 2;
    // The copy below indexes src by the picture's full width, so a pixel array of any other length
    // is skipped and the sheet stays plain.
    if (src.size() == static_cast<std::size_t>(picture->width()) * picture->height()) {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          px[static_cast<std::size_t>(y + oy) * kTextureWidth + (x + ox)] =
              src[static_cast<std::size_t>(y) * picture->width() + x];
        }
    }
  }
  auto sheet = std::make_shared<Texture2D>(kTextureWidth, kTextureHeight);
  sheet->name = name;
  sheet->SetPixels32(px);
  sheet->Apply(false);
  return sheet;
}

std::shared_ptr<Texture2D> Picture(const char* path) { return ui::LoadTexture(path, "PaintDemo"); }
std::shared_ptr<engine::Sprite> SpriteOf(const char* path) { return ui::LoadSprite(path, "PaintDemo"); }

// Builds the paintable object and returns it, so that the scene builder can fetch the paint and
// undo components from it.
GameObject* BuildCanvas() {
  auto* go = GameObject::Create("PaintCanvas");
  // The centre works out as 90 + 450 - 540 = 0 across and 620 + 590 - 960 = 250 up, which leaves
  // the lower part of the screen to the buttons.
  go->transform()->SetPosition({kCanvasLeft + kCanvasWidth / 2 - 540, kCanvasBottom + kCanvasHeight / 2 - 960, 0});
  auto mesh = engine::Mesh::Quad(kCanvasWidth, kCanvasHeight);
  go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->sharedMaterial = engine::Material::Create("PaintCanvas", {"_MainTex", "_MaskTex", "_Color"});
  // The collider uses the very mesh that is drawn, so the area that can be hit matches the visible
  // sheet.
  go->AddComponent<engine::MeshCollider>()->sharedMesh = mesh;

  auto* canvas = go->AddComponent<Pinxel::Pinxel>();
  canvas->tex = std::make_shared<Texture2D>(kTextureWidth, kTextureHeight);  // gives the canvas its size
  canvas->paintLayerMask = engine::LayerMask::Layer(0);
  canvas->filterMode = engine::FilterMode::Bilinear;
  // The same white as the sheets' margins, so a cleared canvas and the padding around a picture do
  // not differ in colour.
  canvas->clearColor = kPaper;
  // Ready to paint before a preset is chosen: the round red brush.
  canvas->drawMode = Pinxel::DrawMode::Default;
  canvas->brushMode = Pinxel::BrushProperties::Default;
  canvas->brushSize = 32;
  canvas->useAdditiveColors = false;
  go->AddComponent<Pinxel::PaintUndoManager>();
  return go;
}

void BuildButtons(const engine::Ref<Pinxel::PaintDemoController>& demo) {
  engine::RectTransform* root = ui::ScreenCanvas("DemoUI");
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

  // Two rows of five at reference-pixel centres (origin bottom-left): brushes, then tools and history.
  using Demo = Pinxel::PaintDemoController;
  // Order decides position: the first five entries form the upper row and the rest the lower one.
  // Each action must be a controller method without parameters.
  const struct {
    const char* label;
    const char* art;
    void (Demo::*action)();
  } kButtons[] = {
      {"Vector", "UI/Button_Pink", &Demo::SetUpVectorBrushType},
      {"Pattern", "UI/Button_Pink", &Demo::SetUpVectorBrushType2},
      {"Bitmap 1", "UI/Button_Lilac", &Demo::SetUpBitmapBrushType1},
      {"Bitmap 2", "UI/Button_Lilac", &Demo::SetUpBitmapBrushType2},
      {"Bitmap 3", "UI/Button_Lilac", &Demo::SetUpBitmapBrushType3},
      {"Fill", "UI/Button_Mint", &Demo::SetUppFlooodFillBrush},
      {"Lock", "UI/Button_Mint", &Demo::ToogleLockMask},
      {"Undo", "UI/Button_Sky", &Demo::DoUndo},
      {"Redo", "UI/Button_Sky", &Demo::DoRedo},
      {"Reset", "UI/Button_Yellow", &Demo::DoReset},
  };
  // The count is written out and must match the table. Entry 7, "Undo", falls in column 7 % 5 = 2,
  // so x = 144 + 396 = 540 and y = 350, which is (0, -610) from the centre. An eleventh entry
  // would land on top of "Fill", because only two rows are told apart.
  for (int i = 0; i < 10; ++i) {
    const float x = 144 + 198 * static_cast<float>(i % 5);
    const float y = i < 5 ? 500 : 350;
    const std::string name = std::string("Button ") + kButtons[i].label;
    engine::Button* b = ui::TextPill(name.c_str(), root, {x - 540, y - 960}, {176, 110}, kButtons[i].art, kButtons[i].label, 38);
    ui::Bind(b, demo, kButtons[i].action);
  }
}

void BuildPaintDemo() {
  ui::MainCamera(engine::Color(Color32{250, 232, 240, 255}))->transform()->SetPosition({0, 0, -10});

  GameObject* canvasObject = BuildCanvas();

  // After the canvas, so that the canvas is set up before the controller first resets it.
  auto* demo = GameObject::Create("PaintDemo")->AddComponent<Pinxel::PaintDemoController>();
  // Both lookups rely on BuildCanvas having put these components on the one object it returns.
  demo->paintEngine = canvasObject->GetComponent<Pinxel::Pinxel>();
  demo->undoManager = canvasObject->GetComponent<Pinxel::PaintUndoManager>();
  // Surface and mask are padded to the canvas texture's size so that their texels line up one to
  // one with it; the brush and pattern pictures further down keep their own sizes.
  demo->paintSurface = OnSheet(Picture("PAINTDEMO/SurfaceLines"), kPaper, "PaintDemoSurface");
  demo->maskTexture = OnSheet(Picture("PAINTDEMO/Mask"), kPaper, "PaintDemoMask");
  demo->brushExample1 = Picture("PAINTDEMO/Brush1");
  demo->patternExample1 = Picture("PAINTDEMO/Pattern1");
  demo->patternSprite = SpriteOf("PAINTDEMO/Pattern2");
  demo->patternSprite2 = SpriteOf("PAINTDEMO/Pattern3");

  BuildButtons(demo);
}

}  // namespace

void RegisterPaintDemoScene() { engine::SceneManager::Register("PaintDemo", BuildPaintDemo); }

}  // namespace content
