#pragma once
// A scroll view: dragging moves `content` inside `viewport` (own rectangle when unset), horizontally
// and/or vertically, clamped or springing back elastically, with optional inertia. The normalised
// positions are 0 at the bottom/left end and 1 at the top/right end. OnBeginDrag/OnDrag/OnEndDrag
// may also be called by other handlers that pass their pointer events on.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  Event<Vector2> onValueChanged;

  float horizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value);
  Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v);
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
  };
  void EnsureLayout();
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedAxis(float value, int axis);
  float NormalizedAxis(int axis);
  bool LocalCursor(const PointerEventData& data, Vector2& local) const;

  Bounds contentBounds_, viewBounds_, prevContentBounds_, prevViewBounds_;
  Vector2 velocity_;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  bool dragging_ = false;
};

}  // namespace engine
