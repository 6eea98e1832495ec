/*
 * Scrolls a content rectangle within a view by drag, wheel, inertia or normalized position. Input
 * handlers and LateUpdate propose an anchored position, CalculateOffset tells how far that leaves
 * the content off the view's edges, and SetContentAnchoredPosition applies the result. All of them
 * work on bounds held in the view's local space, which UpdateBounds must refresh after a layout or
 * a move. LateUpdate also springs the content back, tracks velocity during a drag and reports
 * changes to listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Turns an overshoot into a smaller visible one that grows ever more slowly and stays below
// viewSize. For an overshoot of 100 in a view of 100 it gives (1 - 1 / 1.55) * 100, about 35.5.
// The sign follows the input.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Moves current towards target like a critically damped spring, with e approximating the
// exponential decay. The velocity is carried between calls by the caller, and dt must be above
// zero because it is a divisor below.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // On passing the target the result snaps to it and the velocity becomes zero, so the spring does
  // not oscillate.
  if ((originalTo - current > 0) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / dt;
  }
  return output;
}

}  // namespace

// Falls back to this object's own rectangle when no viewport is set; the result is null if that is
// not a RectTransform either.
RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::EnsureLayout() {
  // The content's layout lives below this object; rectangles above it are computed on demand.
  if (auto* own = dynamic_cast<RectTransform*>(transform())) RebuildLayout(*own);
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  if (!view) return;
  Rect vr = view->rect();
  viewBounds_ = {vr.min(), vr.max()};
  RectTransform* c = content.get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  // Going through world space takes the content's scale and rotation into account; the bounds are
  // the box around the four transformed corners.
  auto corners = c->GetWorldCorners();
  Matrix4x4 toView = view->worldToLocalMatrix();
  Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 mx{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  for (const Vector3& w : corners) {
    Vector3 p = toView.MultiplyPoint3x4(w);
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vector2 size = mx - mn, centre = (mn + mx) * 0.5f, pivot = c->pivot();
  // The edge on the pivot's side stays put while the box grows. Content from 0 to 60 in a view of
  // 100 has an excess of 40: pivot 0 moves the centre from 30 to 50 and gives 0 to 100, pivot 1
  // moves it to 10 and gives -40 to 60.
  Vector2 excess = viewBounds_.size() - size;
  for (int a = 0; a < 2; ++a)
    if (At(excess, a) > 0) {
      At(centre, a) -= At(excess, a) * (At(pivot, a) - 0.5f);
      At(size, a) = At(viewBounds_.size(), a);
    }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction to add after the content has moved by delta so that no gap shows at the
// view's edges. With a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap at
// the left and returns -20. Axes that do not scroll get no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    float maxOffset = viewBounds_.max.x - mx.x, minOffset = viewBounds_.min.x - mn.x;
    // The small tolerance keeps rounding errors from counting as a gap, which would keep
    // LateUpdate correcting content at rest.
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    float maxOffset = viewBounds_.max.y - mx.y, minOffset = viewBounds_.min.y - mn.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

// An axis that does not scroll keeps its current position whatever the caller asks. The bounds are
// refreshed after a move so that later steps in the same call see it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 cur = c->anchoredPosition();
  if (!horizontal) position.x = cur.x;
  if (!vertical) position.y = cur.y;
  if (position != cur) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

float ScrollRect::NormalizedAxis(int axis) {
  UpdateBounds();
  float cs = At(contentBounds_.size(), axis), vs = At(viewBounds_.size(), axis);
  // Content that fits has no scroll range, so the answer is just 0 or 1; this also keeps the
  // division below from having a zero divisor.
  if (cs <= vs) return At(viewBounds_.min, axis) > At(contentBounds_.min, axis) ? 1.0f : 0.0f;
  // 0 means the lower or left edges meet and 1 the upper or right ones. Content 300 long in a view
  // of 100, starting 50 before the view, gives 50 / 200 = 0.25.
  return (At(viewBounds_.min, axis) - At(contentBounds_.min, axis)) / (cs - vs);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  // Layout may resize the content, so it has to run before the bounds are measured.
  EnsureLayout();
  UpdateBounds();
  float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  // The inverse of NormalizedAxis: value 0.25 with 200 hidden puts the content's minimum 50 before
  // the view's. The value is not clamped, so one outside 0 to 1 scrolls past an edge.
  float contentMin = At(viewBounds_.min, axis) - value * hidden;
  Vector2 pos = c->anchoredPosition();
  float target = At(pos, axis) + contentMin - At(contentBounds_.min, axis);
  if (std::fabs(At(pos, axis) - target) > 0.01f) {
    At(pos, axis) = target;
    c->SetAnchoredPosition(pos);
    // Leftover speed would otherwise carry the content away from the position just set.
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

float ScrollRect::horizontalNormalizedPosition() { return NormalizedAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }
void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedAxis(v.x, 0);
  SetNormalizedAxis(v.y, 1);
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2& local) const {
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, data.pressEventCamera.get(),
                                                                 local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  // Content still gliding from an earlier drag loses its speed here, before a new drag begins.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
  UpdateBounds();
  // The cursor and content positions are stored as a pair that OnDrag measures from. If the cursor
  // cannot be projected, dragging_ is not set and the later drag events are ignored.
  if (!LocalCursor(data, pointerStartLocalCursor_)) return;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!LocalCursor(data, local)) return;
  UpdateBounds();
  // Measuring from the start of the drag rather than the last event keeps errors from adding up
  // and lets the content follow the cursor back after an overshoot.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  // The bounds describe the content where it is now, so the delta is taken from its current
  // position and not from the start.
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The offset has already pulled the content back to the edge; this lets it out again by the
    // damped amount. An overshoot of 100 in a view of 100 shows as about 35.5.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content) return;
  EnsureLayout();
  UpdateBounds();
  Vector2 delta = data.scrollDelta;
  // Anchored positions have y up, so a positive wheel y moves the content down and reveals what is
  // above.
  delta.y = -delta.y;
  // With a single scrolling axis the stronger wheel direction drives it: a scrollDelta of (3, -1)
  // becomes (0, 3) when only vertical is on.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may pass the edge here, and LateUpdate then springs it back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
  velocity_ = {};
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  velocity_ = {};
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  EnsureLayout();
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  // The velocity and spring steps divide by dt, so nothing moves and no change is reported while
  // time stands still.
  if (dt <= 0) return;
  Vector2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      // Each axis is handled on its own, so one can spring back while the other still glides.
      if (movementType == MovementType::Elastic && At(offset, a) != 0) {
        float speed = At(velocity_, a);
        At(position, a) = SmoothDamp(At(c->anchoredPosition(), a), At(c->anchoredPosition(), a) + At(offset, a), speed,
                                     elasticity, dt);
        // Speeds below 1 are cut to zero here and in the inertia branch, so the motion comes to
        // rest instead of fading forever.
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, a) = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of the frame rate: a rate of 0.1
        // leaves a tenth of the speed after one second, however many frames that took.
        At(velocity_, a) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
        At(position, a) += At(velocity_, a) * dt;
      } else {
        At(velocity_, a) = 0;
      }
    }
    // Inertia may have carried the content past an edge in this step, so clamping comes last.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia) {
    // This needs prevPosition_ from before the update below. The blend smooths uneven pointer
    // movement, and a dt of 0.02 goes 0.2 of the way to the new velocity.
    Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
  }
  // A resized view or content counts as a change too, since it alters the normalized position even
  // when the content has not moved.
  bool moved = viewBounds_.min != prevViewBounds_.min || viewBounds_.max != prevViewBounds_.max ||
               contentBounds_.min != prevContentBounds_.min || contentBounds_.max != prevContentBounds_.max ||
               c->anchoredPosition() != prevPosition_;
  if (moved) {
    // The state is stored before the listeners run, so a move made by one of them is noticed in
    // the next LateUpdate.
    prevPosition_ = c->anchoredPosition();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    onValueChanged.Invoke(normalizedPosition());
  }
}

}  // namespace engine
