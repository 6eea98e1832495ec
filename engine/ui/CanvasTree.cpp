/*
 * Flattens a canvas's objects into a list in drawing order, and supplies the screen geometry for
 * clipping and hit tests. The walk visits parents before children and hands each child a copy of
 * the inherited state, while elements and clips are appended to one shared output. Drawing reads
 * the list forwards and raycasting ranks later entries higher, so both agree on what is on top.
 * Clips use current world positions, so the canvas should be refreshed first.
 */
#include "engine/ui/CanvasTree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Passed by value, so what one object changes reaches its descendants but not its siblings.
struct WalkState {
  float alpha = 1;
  bool blocks = true;
  bool interactable = true;
  int clip = -1;
};

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Areas that don't overlap collapse to zero size instead of going negative: 0 to 100 against 200
  // to 300 gives 200 to 200.
  return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void Walk(const Canvas& canvas, GameObject* go, WalkState state, CanvasTree& out) {
  if (go->isPendingDestroy() || !go->activeSelf()) return;
  for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // The clip survives the reset, because it comes from masks and not from groups.
    if (g->ignoreParentGroups) state = WalkState{1, true, true, state.clip};
    state.alpha *= g->alpha;
    state.blocks = state.blocks && g->blocksRaycasts;
    state.interactable = state.interactable && g->interactable;
  }
  bool showGraphic = true;
  bool clipsChildren = false;
  // A separate first pass, because a mask may come after the graphic it hides in the component
  // list.
  for (auto& c : go->components()) {
    if (auto* m = dynamic_cast<Mask*>(c.get()); m && m->enabled()) showGraphic = m->showMaskGraphic;
    if (auto* clipper = dynamic_cast<IClipper*>(c.get()); clipper && clipper->ClipsChildren()) clipsChildren = true;
  }
  for (auto& c : go->components()) {
    if (!c->enabled()) continue;
    CanvasElement e;
    e.go = go;
    e.alpha = state.alpha;
    e.blocksRaycasts = state.blocks;
    e.interactable = state.interactable;
    e.clip = state.clip;
    e.showGraphic = showGraphic;
    if (auto* g = dynamic_cast<Graphic*>(c.get())) {
      e.graphic = g;
      out.elements.push_back(e);
    } else if (auto* d = dynamic_cast<ICanvasDrawable*>(c.get())) {
      e.drawable = d;
      out.elements.push_back(e);
    }
  }
  // The clip is added after this object's own elements, so it applies only to the children.
  if (clipsChildren) {
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
      Rect r = ScreenBoundsOf(canvas, *rt);
      if (state.clip >= 0) r = Intersect(r, out.clips[static_cast<std::size_t>(state.clip)]);
      out.clips.push_back(r);
      state.clip = static_cast<int>(out.clips.size()) - 1;
    }
  }
  // Nested canvases are drawn as part of this one, in hierarchy order.
  for (Transform* child : go->transform()->children()) Walk(canvas, child->gameObject(), state, out);
}

}  // namespace

void CollectCanvasTree(const Canvas& canvas, CanvasTree& out) {
  out.elements.clear();
  out.clips.clear();
  GameObject* go = canvas.gameObject();
  if (!go || !go->activeInHierarchy()) return;
  WalkState start;
  // Groups above a root canvas (on non-UI parents) still apply.
  for (GameObject* p = go->parentObject(); p; p = p->parentObject())
    for (CanvasGroup* g : p->GetComponents<CanvasGroup>())
      if (g->enabled()) {
        start.alpha *= g->alpha;
        start.blocks = start.blocks && g->blocksRaycasts;
        start.interactable = start.interactable && g->interactable;
      }
  Walk(canvas, go, start, out);
}

std::array<Vector2, 4> ScreenQuadOf(const Canvas& canvas, const RectTransform& rt) {
  auto w = rt.GetWorldCorners();
  return {canvas.WorldToScreen(w[0]), canvas.WorldToScreen(w[1]), canvas.WorldToScreen(w[2]),
          canvas.WorldToScreen(w[3])};
}

// Takes the box around the four projected corners, so a rotated rectangle clips by its enclosing
// upright box.
Rect ScreenBoundsOf(const Canvas& canvas, const RectTransform& rt) {
  auto q = ScreenQuadOf(canvas, rt);
  float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
  for (const Vector2& p : q) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

bool QuadContains(const std::array<Vector2, 4>& q, Vector2 p) {
  // Inside when p is on the same side of all four edges (either winding); edges count as inside.
  // A quad without area (an object scaled to zero) is never hit.
  float area = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    Vector2 a = q[i], b = q[(i + 1) % 4];
    // Sums to twice the signed area; the sign depends on the winding, hence the absolute value
    // below.
    area += a.x * b.y - b.x * a.y;
  }
  if (std::abs(area) < 1e-6f) return false;
  bool anyPos = false, anyNeg = false;
  for (std::size_t i = 0; i < 4; ++i) {
    Vector2 a = q[i], b = q[(i + 1) % 4];
    // For the square (0,0), (0,10), (10,10), (10,0), the point (5,5) gives -50 on every edge and
    // is inside, while (15,5) gives -150 on the first edge and 50 on the third, so it is outside.
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross > 0) anyPos = true;
    if (cross < 0) anyNeg = true;
    if (anyPos && anyNeg) return false;
  }
  return true;
}

}  // namespace engine
