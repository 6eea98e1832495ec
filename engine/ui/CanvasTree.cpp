#include "engine/ui/CanvasTree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyPlans.h"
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

// What of a canvas's tree takes part in drawing and hits, found once per change of the hierarchy:
// the tree is collected for every draw and every pointer event, and finding each component's
// roles by dynamic_cast every time cost more than the rest of the walk. Enabled flags, alphas,
// mask and clip settings can change without the hierarchy changing, so they are read at every walk.
struct TreePlan {
  struct Node {
    GameObject* go;
    int parent;  // index of the parent's node, -1 for the canvas's own object
    std::size_t groups0, groups1, masks0, masks1, clippers0, clippers1, parts0, parts1;
  };
  struct Part {
    Component* owner;
    Graphic* graphic;
    ICanvasDrawable* drawable;
  };
  std::vector<Node> nodes;  // live objects, parents before children, in hierarchy order
  std::vector<CanvasGroup*> groups;
  std::vector<Mask*> masks;
  std::vector<IClipper*> clippers;
  std::vector<Part> parts;

  void Gather(GameObject* go, int parent) {
    if (go->isPendingDestroy() || !go->activeSelf()) return;
    Node n{go, parent, groups.size(), 0, masks.size(), 0, clippers.size(), 0, parts.size(), 0};
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) groups.push_back(g);
    for (auto& c : go->components()) {
      if (auto* m = dynamic_cast<Mask*>(c.get())) masks.push_back(m);
      if (auto* clipper = dynamic_cast<IClipper*>(c.get())) clippers.push_back(clipper);
      if (auto* g = dynamic_cast<Graphic*>(c.get())) parts.push_back({c.get(), g, nullptr});
      else if (auto* d = dynamic_cast<ICanvasDrawable*>(c.get())) parts.push_back({c.get(), nullptr, d});
    }
    n.groups1 = groups.size();
    n.masks1 = masks.size();
    n.clippers1 = clippers.size();
    n.parts1 = parts.size();
    const int self = static_cast<int>(nodes.size());
    nodes.push_back(n);
    for (Transform* child : go->transform()->children()) Gather(child->gameObject(), self);
  }
};

std::shared_ptr<const TreePlan> PlanFor(const Canvas& canvas) {
  static HierarchyPlans<Canvas, TreePlan> plans;
  return plans.For(&canvas, [&] {
    auto plan = std::make_shared<TreePlan>();
    plan->Gather(canvas.gameObject(), -1);
    return plan;
  });
}

void Walk(const Canvas& canvas, const TreePlan& plan, WalkState start, CanvasTree& out) {
  // The state each object hands down to its children.
  std::vector<WalkState> handed(plan.nodes.size());
  for (std::size_t i = 0; i < plan.nodes.size(); ++i) {
    const TreePlan::Node& n = plan.nodes[i];
    WalkState state = n.parent < 0 ? start : handed[static_cast<std::size_t>(n.parent)];
    for (std::size_t k = n.groups0; k < n.groups1; ++k) {
      const CanvasGroup* g = plan.groups[k];
      if (!g->enabled()) continue;
      if (g->ignoreParentGroups) state = WalkState{1, true, true, state.clip};
      state.alpha *= g->alpha;
      state.blocks = state.blocks && g->blocksRaycasts;
      state.interactable = state.interactable && g->interactable;
    }
    bool showGraphic = true;
    bool clipsChildren = false;
    for (std::size_t k = n.masks0; k < n.masks1; ++k)
      if (plan.masks[k]->enabled()) showGraphic = plan.masks[k]->showMaskGraphic;
    for (std::size_t k = n.clippers0; k < n.clippers1; ++k)
      if (plan.clippers[k]->ClipsChildren()) clipsChildren = true;
    for (std::size_t k = n.parts0; k < n.parts1; ++k) {
      const TreePlan::Part& part = plan.parts[k];
      if (!part.owner->enabled()) continue;
      CanvasElement e;
      e.go = n.go;
      e.alpha = state.alpha;
      e.blocksRaycasts = state.blocks;
      e.interactable = state.interactable;
      e.clip = state.clip;
      e.showGraphic = showGraphic;
      e.graphic = part.graphic;
      e.drawable = part.drawable;
      out.elements.push_back(e);
    }
    if (clipsChildren) {
      if (auto* rt = dynamic_cast<RectTransform*>(n.go->transform())) {
        Rect r = ScreenBoundsOf(canvas, *rt);
        if (state.clip >= 0) r = Intersect(r, out.clips[static_cast<std::size_t>(state.clip)]);
        out.clips.push_back(r);
        state.clip = static_cast<int>(out.clips.size()) - 1;
      }
    }
    // Nested canvases are drawn as part of this one, in hierarchy order.
    handed[i] = state;
  }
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
  const std::shared_ptr<const TreePlan> plan = PlanFor(canvas);
  Walk(canvas, *plan, start, out);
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
