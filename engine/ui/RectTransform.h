#pragma once
// The transform of a UI object: a rectangle placed by anchors in its parent's rectangle. The local
// position is derived from the anchored position, so a parent that resizes moves its children as the
// mainstream engines do. Coordinates are in canvas units, y up.
#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  RectTransform() = default;
  ~RectTransform() override = default;

  // Creates a UI object with a RectTransform under parent (or a root).
  static RectTransform* Create(std::string name, Transform* parent = nullptr);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min; anchorMax_ = max; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  // Position of the pivot relative to the anchors' reference point.
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, z_}; }
  void SetAnchoredPosition3D(Vector3 v) { anchoredPosition_ = {v.x, v.y}; z_ = v.z; }
  // Size beyond the span of the anchors (the full size when both anchors meet).
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space (its origin is the pivot).
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // Corners in local / world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  void GetWorldCorners(Vector3 corners[4]) const;

  // Makes the rectangle `size` long along an axis without moving the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one parent edge at `inset` from it, `size` long.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 p) override;

  // The parent's rectangle in the parent's local space (empty at the origin for a non-UI parent).
  Rect parentRect() const;

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};
  float z_ = 0;
};

}  // namespace engine
