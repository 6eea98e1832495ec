/*
 * Builds a small scene whose textures are all generated in code, so it loads no pictures. Checker
 * and Gradient make the pixels, and Quad wraps a texture in a mesh with its own material. The
 * builder then adds colliders and behaviour to the board and the tiles, while the backdrop stays
 * plain scenery.
 */
#include "content/scenes/RenderSample.h"

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "shell/samples/SamplePainter.h"
#include "shell/samples/SampleTile.h"

namespace content {
namespace {

using namespace engine;

std::shared_ptr<Texture2D> Checker(const char* name, int size, int cell, Color32 a, Color32 b) {
  auto t = std::make_shared<Texture2D>(size, size);
  t->name = name;
  std::vector<Color32> px(std::size_t(size) * size);
  // Squares alternate by the parity of column plus row: with 32-pixel cells, pixel (40, 10) is in
  // cell (1, 0), an odd sum, so it takes colour a, while the corner at (0, 0) takes b. The cell
  // size must not be zero.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) px[std::size_t(y) * size + x] = ((x / cell + y / cell) % 2) ? a : b;
  t->SetPixels32(px);
  t->filterMode = FilterMode::Point;
  t->wrapMode = TextureWrapMode::Clamp;
  t->Apply();
  return t;
}

std::shared_ptr<Texture2D> Gradient(const char* name, Color32 from, Color32 to) {
  auto t = std::make_shared<Texture2D>(64, 64);
  t->name = name;
  std::vector<Color32> px(64 * 64);
  // The blend runs diagonally: x + y goes from 0 to 63 + 63 = 126, so opposite corners get exactly
  // the two given colours. The divisor has to follow if the size of 64 changes.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      px[std::size_t(y) * 64 + x] = Color32(Color::Lerp(Color(from), Color(to), float(x + y) / 126.0f));
  t->SetPixels32(px);
  t->wrapMode = TextureWrapMode::Clamp;
  t->Apply();
  return t;
}

// The position is relative to the parent, if there is one. Each call creates a separate mesh and
// material, so giving one quad another texture leaves the others alone.
GameObject* Quad(const char* name, Transform* parent, Vector3 pos, Vector2 size, std::shared_ptr<Texture2D> tex) {
  auto* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  auto mesh = Mesh::Quad(size.x, size.y);
  go->AddComponent<MeshFilter>()->sharedMesh = mesh;
  auto* r = go->AddComponent<MeshRenderer>();
  r->sharedMaterial = Material::Create(std::string(name) + "Material");
  r->sharedMaterial->SetMainTexture(std::move(tex));
  return go;
}

struct TileRow {
  const char* name;
  float x;
  Color32 a, b;
};
const TileRow kTiles[] = {
    {"Red", -320, {235, 87, 87, 255}, {250, 140, 140, 255}},
    {"Green", 0, {70, 180, 110, 255}, {130, 215, 160, 255}},
    {"Blue", 320, {80, 130, 230, 255}, {140, 175, 245, 255}},
};

void BuildRenderSample() {
  ui::MainCamera(Color32{246, 226, 236, 255})->transform()->SetPosition({0, 0, -10});

  // At depth 50 it lies behind the board and tiles at depth 0, seen from the camera at -10.
  Quad("Backdrop", nullptr, {0, 0, 50}, {1080, 1920}, Gradient("backdrop", {255, 214, 231, 255}, {190, 222, 255, 255}));

  auto canvas = Checker("board", 512, 32, {255, 255, 255, 255}, {236, 236, 244, 255});
  GameObject* board = Quad("Board", nullptr, {0, 260, 0}, {900, 900}, canvas);
  board->AddComponent<MeshCollider>()->sharedMesh = board->GetComponent<MeshFilter>()->sharedMesh;
  // The painter gets the same texture object that the board's material shows, not a copy, so both
  // work on one set of pixels.
  board->AddComponent<samples::SamplePainter>()->canvas = canvas;

  auto* tiles = GameObject::Create("Tiles");
  tiles->transform()->SetPosition({0, -560, 0});
  for (const TileRow& t : kTiles) {
    GameObject* tile = Quad(t.name, tiles->transform(), {t.x, 0, 0}, {240, 240}, Checker(t.name, 8, 2, t.a, t.b));
    // Tilted by 8 degrees, a 240-unit tile is about 271 wide, which still fits the 320 spacing.
    // The box collider is on the same object and so turns with the picture.
    tile->transform()->SetLocalEulerAngles({0, 0, 8});
    tile->AddComponent<BoxCollider>()->size = {240, 240, 0};
    tile->AddComponent<samples::SampleTile>();
  }
}

}  // namespace

void RegisterRenderSampleScene() { SceneManager::Register("RenderSample", BuildRenderSample); }

}  // namespace content
