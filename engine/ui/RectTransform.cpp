/*
 * Derives a UI rectangle and its local position on demand from anchors, pivot, anchored position
 * and size delta. No derived value is cached, so each query goes up through the RectTransform
 * parents and sees their current sizes. The setters work backwards, changing only the stored
 * values that yield the requested position, offset or size.
 */
#include "engine/ui/RectTransform.h"

#include <memory>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Put(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
  auto rt = std::make_unique<RectTransform>();
  RectTransform* raw = rt.get();
  // The new object takes ownership of the transform, so the raw pointer has to be fetched before
  // this move.
  GameObject::CreateWithTransform(std::move(name), parent, std::move(rt));
  return raw;
}

Rect RectTransform::parentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  return {};
}

// The anchors span a share of the parent and sizeDelta is added to it. In a parent 800 wide,
// anchors 0.25 to 0.75 and sizeDelta 20 give a width of 420, and pivot 0.5 puts the left edge at
// -210.
Rect RectTransform::rect() const {
  Rect pr = parentRect();
  float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector3 RectTransform::localPosition() const {
  Rect pr = parentRect();
  // The reference point lies between the anchors at the pivot's fraction, so with stretched
  // anchors it shifts when the pivot changes.
  float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return {pr.x + pr.width * ax + anchoredPosition_.x, pr.y + pr.height * ay + anchoredPosition_.y, z_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  Vector3 cur = localPosition();
  // Only the difference is added, which leaves the anchors alone and keeps localPosition() equal
  // to the requested point.
  anchoredPosition_ += Vector2{p.x - cur.x, p.y - cur.y};
  z_ = p.z;
}

Vector2 RectTransform::offsetMin() const {
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left corner and keeps the upper-right one: the size shrinks by d while the pivot
// shifts by the share of d that holds offsetMax() constant.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  sizeDelta_ -= d;
  anchoredPosition_ += Vector2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  sizeDelta_ += d;
  anchoredPosition_ += Vector2{d.x * pivot_.x, d.y * pivot_.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  Matrix4x4 m = localToWorldMatrix();
  for (auto& p : c) p = m.MultiplyPoint3x4(p);
  return c;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  auto c = GetWorldCorners();
  for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<std::size_t>(i)];
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int a = static_cast<int>(axis);
  Rect pr = parentRect();
  float parentSize = a == 0 ? pr.width : pr.height;
  // Inverts the formula in rect(), so the stored delta is negative when the anchor span is longer
  // than the requested size.
  Put(sizeDelta_, a, size - parentSize * (Get(anchorMax_, a) - Get(anchorMin_, a)));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  Put(anchorMin_, a, anchor);
  Put(anchorMax_, a, anchor);
  Put(sizeDelta_, a, size);
  float p = Get(pivot_, a);
  // Insets count inwards from the edge. With inset 10, size 100 and pivot 0.5 the position is 60
  // from the left or bottom edge and -60 from the right or top.
  Put(anchoredPosition_, a, end ? -inset - size * (1 - p) : inset + size * p);
}

}  // namespace engine
