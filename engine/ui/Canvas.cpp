/*
 * Places a canvas, orders the canvases and paints them. Camera and placement settings are read
 * from the outermost enabled canvas, so a nested canvas follows its root. Refresh has to run
 * before the tree is collected, because clips and hit quads are measured from the world corners it
 * sets; it also stores the camera that WorldToScreen uses. Enabling a canvas registers it with the
 * renderer and gives it a serial that breaks ties in drawing order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::uint64_t g_enableSerial = 0;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const {
  for (GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
    for (Canvas* c : g->GetComponents<Canvas>())
      if (c->enabled()) return false;
  return true;
}

// The walk goes on to the top and overwrites its answer, so the outermost enabled canvas wins;
// disabled ones are passed over.
Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
    for (Canvas* c : g->GetComponents<Canvas>())
      if (c->enabled()) root = c;
  return const_cast<Canvas*>(root);
}

// Null also comes back for a screen-space-camera canvas whose camera is missing or disabled;
// pixelRect, WorldToScreen and Refresh then treat it like an overlay.
Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  Camera* cam = root->worldCamera.get();
  if (canvas_camera::Usable(cam)) return cam;
  // A world-space canvas without a camera of its own is seen through the main camera.
  return root->renderMode == RenderMode::WorldSpace ? canvas_camera::MainCamera() : nullptr;
}

Rect Canvas::pixelRect() const {
  const Canvas* root = rootCanvas();
  Camera* cam = eventCamera();
  if (!cam) return {0, 0, float(Screen::width()), float(Screen::height())};
  if (root->renderMode == RenderMode::ScreenSpaceCamera) return canvas_camera::PixelRect(*cam);
  RectTransform* rt = root->rectTransform();
  if (!rt) return {};
  return ScreenBoundsOf(*root, *rt);
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return {world.x, world.y};
  // The camera found at the last refresh saves a search of the scene per point.
  Camera* cam = root->refreshedCamera_.get();
  if (!canvas_camera::Usable(cam)) cam = eventCamera();
  if (!cam) return {world.x, world.y};
  return canvas_camera::WorldToScreen(*cam, world);
}

void Canvas::Refresh() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  refreshedCamera_ = eventCamera();
  if (isRootCanvas() && renderMode != RenderMode::WorldSpace) {
    Rect px = pixelRect();
    float scale = scaleFactor;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scale = scaler->ScaleFor(px.size());
    // Written as a negated test so that NaN is caught along with zero and negative scales, before
    // the divisions below.
    if (!(scale > 0)) scale = 1;
    appliedScale_ = scale;
    // With an enabled scaler at its defaults, a 540 x 960 screen gives scale 0.5 and a size of
    // 1080 x 1920 units.
    Vector2 size{px.width / scale, px.height / scale};
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    Camera* cam = eventCamera();
    if (!cam) {
      rt->SetLocalRotation(Quaternion::identity());
      rt->SetLocalScale({scale, scale, scale});
      rt->SetPosition({px.x + px.width / 2, px.y + px.height / 2, 0});
    } else {
      // One canvas unit covers this much world at the canvas plane.
      float world = size.y > 0 ? canvas_camera::VisibleHeightAt(*cam, planeDistance) / size.y : 1.0f;
      Vector3 centre;
      Quaternion rotation;
      canvas_camera::PlaneFrame(*cam, planeDistance, centre, rotation);
      rt->SetRotation(rotation);
      // For example, an orthographic size of 5 shows 10 world units, so a canvas 1920 units high
      // gets a scale of about 0.0052.
      rt->SetLocalScale({world, world, world});
      rt->SetPosition(centre);
    }
  }
  // Runs once the root has its size, since the layout depends on it; nested and world-space
  // canvases skip the placement and get only this step.
  RebuildLayout(*rt);
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* c : RootCanvases()) c->Refresh();
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : FindObjectsOfType<Canvas>())
    if (c->enabled() && c->isRootCanvas()) out.push_back(c);
  // Camera passes in the renderer's order, overlays last; then sorting order; then registration.
  auto cams = canvas_camera::PassOrder();
  // A canvas with no camera ranks one past the last camera, which puts overlays after every listed
  // camera pass; a camera absent from the list ranks the same.
  auto passRank = [&](const Canvas* c) {
    const Camera* cam = c->eventCamera();
    if (!cam) return cams.size();
    auto it = std::find(cams.begin(), cams.end(), cam);
    return static_cast<std::size_t>(it - cams.begin());
  };
  std::vector<std::pair<std::size_t, Canvas*>> ranked;
  for (Canvas* c : out) ranked.emplace_back(passRank(c), c);
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    if (a.second->sortingOrder != b.second->sortingOrder) return a.second->sortingOrder < b.second->sortingOrder;
    return a.second->enableSerial_ < b.second->enableSerial_;
  });
  for (std::size_t i = 0; i < ranked.size(); ++i) out[i] = ranked[i].second;
  return out;
}

const Camera* Canvas::drawCamera() const { return eventCamera(); }

bool Canvas::drawEnabled() const { return isActiveAndEnabled() && isRootCanvas(); }

void Canvas::Draw(DrawContext& ctx) {
  Refresh();
  CanvasTree tree;
  CollectCanvasTree(*this, tree);
  CanvasPainter painter(ctx, *this);
  for (const CanvasElement& e : tree.elements) {
    if (e.alpha <= 0) continue;
    if (e.clip >= 0) {
      const Rect& clip = tree.clips[static_cast<std::size_t>(e.clip)];
      // Skipping before either push keeps the push and pop calls paired.
      if (clip.width <= 0 || clip.height <= 0) continue;
      ctx.PushClipRect(clip);
    }
    ctx.PushAlpha(e.alpha);
    // A graphic hidden by its mask is not painted, but it stays in the tree, where it can still be
    // hit.
    if (e.graphic && e.showGraphic) e.graphic->OnDraw(painter);
    if (e.drawable) e.drawable->DrawInCanvas(painter);
    ctx.PopAlpha();
    if (e.clip >= 0) ctx.PopClip();
  }
}

void Canvas::OnEnable() {
  // Each enabling takes a new serial, so a canvas switched off and on again moves above others of
  // equal rank and sorting order.
  enableSerial_ = ++g_enableSerial;
  Renderer::AddDrawer(this);
}

void Canvas::OnDisable() { Renderer::RemoveDrawer(this); }

}  // namespace engine
