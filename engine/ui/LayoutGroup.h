#pragma once
// Layout groups place their active children (those without an ignoring LayoutElement) in a row, a
// column or a grid inside their padding, and report the size that needs to their own parent or a
// ContentSizeFitter. Children are anchored top-left, as the mainstream engines do.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

// Something that sets sizes and positions during the top-down half of a layout pass.
class ILayoutController {
 public:
  virtual void SetLayout(int axis) = 0;
  // Controllers of an object's own size run before those that place its children.
  virtual bool controlsSelf() const { return false; }

 protected:
  ~ILayoutController() = default;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  RectTransform* rectTransform() const;
  // The children the last pass laid out.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

  float LayoutMinWidth() const override { return totalMin_[0]; }
  float LayoutPreferredWidth() const override { return totalPreferred_[0]; }
  float LayoutFlexibleWidth() const override { return totalFlexible_[0]; }
  float LayoutMinHeight() const override { return totalMin_[1]; }
  float LayoutPreferredHeight() const override { return totalPreferred_[1]; }
  float LayoutFlexibleHeight() const override { return totalFlexible_[1]; }

 protected:
  void CollectChildren();
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  // Offset from the top/left edge that aligns content of this size (without padding).
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
  void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;

  std::vector<RectTransform*> rectChildren_;

 private:
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool reverseArrangement = false;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                     float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;
};

// Sizes its own rectangle to the minimum or preferred size of its content (usually a layout group
// on the same object).
class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(int axis) override;
  bool controlsSelf() const override { return true; }
};

}  // namespace engine
