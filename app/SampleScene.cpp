/*
 * Builds a small interactive scene in code: a camera, a backdrop, a board that can be painted on
 * and three tiles that can be tapped away. The board and the tiles carry a collider and a
 * component that, on its update, casts a ray from the pointer and acts when the hit collider is
 * its own. Painting writes straight into the pixels of the texture the board displays. Only the
 * scene's builder is registered from outside; the rest hangs off it.
 */
#include "app/SampleScene.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/PlayerPrefs.h"

namespace app {
namespace {

using namespace engine;

constexpr const char* kHiddenKey = "RenderSample.hidden";

// The collider under the pointer, seen through the main camera.
Collider* UnderPointer(RaycastHit& hit) {
  // Gives null both when there is no main camera and when the ray hits nothing. hit is meaningful
  // to the callers only when a collider comes back.
  Camera* cam = Camera::main();
  if (!cam || !Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit)) return nullptr;
  return hit.collider.get();
}

// Paints round dots into the board's texture under the held pointer, one upload a frame.
class SamplePainter : public Component {
 public:
  std::shared_ptr<Texture2D> canvas;
  Color32 ink{200, 40, 90, 255};
  int radius = 14;

  void Update() override {
    if (!canvas || !Input::GetMouseButton(0)) return;
    RaycastHit hit;
    // Compares with this object's own collider, so something in front of the board takes the press
    // and nothing is painted behind it.
    if (UnderPointer(hit) != GetComponent<Collider>()) return;
    // Texture coordinates are fractions of the canvas: 0.5 on a 512 texel side is texel 256.
    const int cx = int(hit.textureCoord.x * float(canvas->width()));
    const int cy = int(hit.textureCoord.y * float(canvas->height()));
    // True on the first frame of a press, so a long drag logs one line while it paints on every
    // frame.
    if (Input::GetMouseButtonDown(0)) {
      char line[96];
      std::snprintf(line, sizeof line, "RenderSample: press on %s at (%.2f, %.2f)", gameObject()->name.c_str(),
                    double(hit.textureCoord.x), double(hit.textureCoord.y));
      Log::Info(line);
    }
    auto& px = canvas->rawData();
    const int w = canvas->width(), h = canvas->height();
    // Visits the square around the dot, cut to the texture's bounds, so a dot at the edge is drawn
    // in part and no write lands outside the pixel data.
    for (int y = std::max(0, cy - radius); y <= std::min(h - 1, cy + radius); ++y)
      for (int x = std::max(0, cx - radius); x <= std::min(w - 1, cx + radius); ++x) {
        // Keeps the circle within the square. With radius 14 the limit is 196: an offset of (9,
        // 10) gives 181 and is painted, (10, 10) gives 200 and is skipped.
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius) continue;
        // Pixels are stored row by row with four bytes each, in the order red, green, blue, alpha.
        std::uint8_t* p = px.data() + (std::size_t(y) * w + x) * 4;
        p[0] = ink.r;
        p[1] = ink.g;
        p[2] = ink.b;
        p[3] = ink.a;
      }
    canvas->Apply();
  }
};

// Hides its object when tapped, and counts the hidden tiles in the preferences.
class SampleTile : public Component {
 public:
  void Update() override {
    if (!Input::GetMouseButtonDown(0)) return;
    RaycastHit hit;
    if (UnderPointer(hit) != GetComponent<Collider>()) return;
    Log::Info("RenderSample: " + gameObject()->name + " tile hidden");
    // The count is read and written back in the preferences rather than kept in the component, so
    // the three tiles share one number.
    PlayerPrefs::SetInt(kHiddenKey, PlayerPrefs::GetInt(kHiddenKey) + 1);
    gameObject()->SetActive(false);
  }
};

// Squares are cell texels wide and alternate by the parity of column plus row; the one at texel
// (0, 0) gets b. The board's 512 by 32 makes 16 squares a side, a tile's 8 by 2 makes 4.
std::shared_ptr<Texture2D> Checker(const char* name, int size, int cell, Color32 a, Color32 b) {
  auto t = std::make_shared<Texture2D>(size, size);
  t->name = name;
  std::vector<Color32> px(std::size_t(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) px[std::size_t(y) * size + x] = ((x / cell + y / cell) % 2) ? a : b;
  t->SetPixels32(px);
  // Point filtering keeps the squares sharp when an 8 texel texture is stretched over a 240 unit
  // tile.
  t->filterMode = FilterMode::Point;
  t->wrapMode = TextureWrapMode::Clamp;
  t->Apply();
  return t;
}

// Blends along the diagonal. The largest x + y is 63 + 63 = 126, so the factor runs from 0 in one
// corner to exactly 1 in the opposite one.
std::shared_ptr<Texture2D> Gradient(const char* name, Color32 from, Color32 to) {
  auto t = std::make_shared<Texture2D>(64, 64);
  t->name = name;
  std::vector<Color32> px(64 * 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      px[std::size_t(y) * 64 + x] = Color32(Color::Lerp(Color(from), Color(to), float(x + y) / 126.0f));
  t->SetPixels32(px);
  t->wrapMode = TextureWrapMode::Clamp;
  t->Apply();
  return t;
}

// Makes a textured rectangle with a material of its own and no collider; callers add one where the
// quad should react to the pointer. pos is local to parent.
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

void BuildRenderSample() {
  auto* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  cam->backgroundColor = Color32{246, 226, 236, 255};

  // Lies at z 50, behind the board and tiles at z 0 as seen from the camera at z -10. It gets no
  // collider, so presses on it find nothing.
  Quad("Backdrop", nullptr, {0, 0, 50}, {1080, 1920}, Gradient("backdrop", {255, 214, 231, 255}, {190, 222, 255, 255}));

  auto canvas = Checker("board", 512, 32, {255, 255, 255, 255}, {236, 236, 244, 255});
  GameObject* board = Quad("Board", nullptr, {0, 260, 0}, {900, 900}, canvas);
  board->AddComponent<MeshCollider>()->sharedMesh = board->GetComponent<MeshFilter>()->sharedMesh;
  // The painter holds the same texture as the board's material, which is why painted dots show up
  // without touching the renderer.
  board->AddComponent<SamplePainter>()->canvas = canvas;

  auto* tiles = GameObject::Create("Tiles");
  tiles->transform()->SetPosition({0, -560, 0});
  // Tiles are 240 wide and their centres 320 apart, which leaves 80 units between them before they
  // are turned. Centred at y -560 they reach up to about -425, clear of the board's lower edge at
  // -190.
  const struct {
    const char* name;
    float x;
    Color32 a, b;
  } kTiles[] = {
      {"Red", -320, {235, 87, 87, 255}, {250, 140, 140, 255}},
      {"Green", 0, {70, 180, 110, 255}, {130, 215, 160, 255}},
      {"Blue", 320, {80, 130, 230, 255}, {140, 175, 245, 255}},
  };
  for (auto& t : kTiles) {
    GameObject* tile = Quad(t.name, tiles->transform(), {t.x, 0, 0}, {240, 240}, Checker(t.name, 8, 2, t.a, t.b));
    tile->transform()->SetLocalEulerAngles({0, 0, 8});
    auto* box = tile->AddComponent<BoxCollider>();
    box->size = {240, 240, 0};
    tile->AddComponent<SampleTile>();
  }
}

}  // namespace

void RegisterSampleScenes() { SceneManager::Register("RenderSample", BuildRenderSample); }

}  // namespace app
