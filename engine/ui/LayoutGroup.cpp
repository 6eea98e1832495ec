/*
 * Measures and places the children of layout groups one axis at a time, and fits an object to its
 * own content size. Measuring collects the children during the horizontal pass and stores minimum,
 * preferred and flexible totals; placing reads that list and, in rows and columns, those totals.
 * Horizontal measuring must therefore come before vertical measuring, and each axis must be
 * measured before it is placed. Positions are counted from the left and top edges.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
}  // namespace

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Rebuilds the list of raw child pointers in hierarchy order; children without a RectTransform or
// outside the layout are left out.
void LayoutGroup::CollectChildren() {
  rectChildren_.clear();
  for (Transform* t : transform()->children())
    if (auto* rt = dynamic_cast<RectTransform*>(t); rt && LayoutUtility::TakesPartInLayout(rt)) rectChildren_.push_back(rt);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

// The alignment value is read as a 3 x 3 grid, row by row: 5 gives 1 horizontally (5 % 3 = 2) and
// 0.5 vertically (5 / 3 = 1).
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

// Width 300 with padding 10 left and 20 right and 150 of content leaves 120; centred, the content
// starts at 10 + 60 = 70. The surplus may be negative, and then centred content overflows on both
// sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  float available = Axis(rectTransform()->rect().size(), axis);
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Moves the child without resizing it. Both anchors go to the left or top edge, and since y grows
// upwards a distance from the top becomes negative: pos 20, size 100 and pivot 0.5 give -20 - 50 =
// -70.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
  Vector2 amin = child->anchorMin(), amax = child->anchorMax(), ap = child->anchoredPosition();
  float anchor = axis == 0 ? 0.0f : 1.0f;
  SetAxis(amin, axis, anchor);
  SetAxis(amax, axis, anchor);
  child->SetAnchors(amin, amax);
  float size = Axis(child->sizeDelta(), axis), pivot = Axis(child->pivot(), axis);
  SetAxis(ap, axis, axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot));
  child->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
  // A child whose size is not controlled reports its present size as both minimum and preferred,
  // so interpolating between them cannot change it.
  if (!controlSize) {
    min = Axis(child->sizeDelta(), axis);
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Forced expansion gives even an uncontrolled child a share of the spare space; its cell grows
  // while the child keeps its size.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True for the axis across the stacking direction: the width of a vertical group or the height
  // of a horizontal one. There the largest child counts; along the stack the sizes add up.
  bool alongOtherAxis = isVertical != (axis == 1);
  for (RectTransform* child : rectChildren_) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop added a gap after each child, but n children have n - 1 gaps: three of 50 with
  // spacing 10 make 180 - 10 = 170.
  if (!alongOtherAxis && !rectChildren_.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // A child may prefer less than its minimum; keeping the preferred total at or above the minimum
  // keeps the interpolation range in SetChildrenAlongAxis from turning negative.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = Axis(rectTransform()->rect().size(), axis);
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignmentOnAxis = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  std::size_t n = rectChildren_.size();
  // Reversal only changes the reading order; the collected list stays as it is.
  auto childAt = [&](std::size_t i) { return rectChildren_[reverseArrangement ? n - 1 - i : i]; };
  if (alongOtherAxis) {
    float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (std::size_t i = 0; i < n; ++i) {
      RectTransform* child = childAt(i);
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      // A flexible child may fill the inner size, others stop at their preferred size. With size
      // 200, inner size 180, minimum 50 and preferred 100 the result is 180 or 100. The inner max
      // keeps the upper bound from falling below the lower one, which std::clamp requires.
      float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
      float start = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        // The cell may be larger than the child, which is then aligned inside it: a child of 100
        // in a cell of 180, centred, moves by 40.
        float offsetInCell = (required - Axis(child->sizeDelta(), axis)) * alignmentOnAxis;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding.left : padding.top;
  float itemFlexibleMultiplier = 0;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    // Without flexible children the whole block is aligned in the spare space; padding is
    // subtracted because GetStartOffset adds it again. Otherwise the surplus is shared by weight:
    // 90 over weights 1 and 2 gives 30 and 60.
    if (GetTotalFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - (axis == 0 ? padding.horizontal() : padding.vertical()));
    else if (GetTotalFlexibleSize(axis) > 0)
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
  }
  // 0 means minimum sizes, 1 preferred sizes. Totals of 100 and 200 in a size of 150 give 0.5, so
  // a child with 40 and 80 gets 60. Below the minimum total the factor stays 0 and the children
  // overflow. Equal totals are skipped to avoid dividing by zero.
  float minMaxLerp = 0;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  for (std::size_t i = 0; i < n; ++i) {
    RectTransform* child = childAt(i);
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - Axis(child->sizeDelta(), axis)) * alignmentOnAxis;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    // Advance by the cell's size, not the child's, so uncontrolled children stay in their own
    // cells.
    pos += childSize + spacing;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInput(int axis) {
  if (axis == 0) CollectChildren();
  CalcAlongAxis(axis, false);
}

void VerticalLayoutGroup::CalculateLayoutInput(int axis) {
  if (axis == 0) CollectChildren();
  CalcAlongAxis(axis, true);
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  int count = static_cast<int>(rectChildren_.size());
  if (axis == 0) {
    CollectChildren();
    // Count again, since the first value was taken before the list was rebuilt.
    count = static_cast<int>(rectChildren_.size());
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
      // Rounds up, so 7 children in 3 rows need 3 columns; the small subtraction guards an exact
      // quotient such as 6 / 3 against rounding up to the next column.
      minColumns = preferredColumns = Mathf::CeilToInt(float(count) / float(std::max(1, constraintCount)) - 0.001f);
    } else {
      minColumns = 1;
      // Prefers a roughly square grid: 10 children give a root of 3.16 and so 4 columns.
      preferredColumns = Mathf::CeilToInt(std::sqrt(float(count)));
    }
    // One spacing is taken off because the last column has no gap after it: 3 columns of 100 with
    // spacing 10 need 320 plus padding. The -1 reports no flexible size.
    SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * float(minColumns) - spacing.x,
                          padding.horizontal() + (cellSize.x + spacing.x) * float(preferredColumns) - spacing.x, -1, 0);
    return;
  }
  int minRows;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = Mathf::CeilToInt(float(count) / float(std::max(1, constraintCount)) - 0.001f);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = std::max(1, constraintCount);
  } else {
    // The row count depends on the current width, so the width must be settled before this pass.
    // Adding one spacing makes up for the last column's missing gap: width 320 without padding,
    // cells of 100 and spacing 10 give 330 / 110 = 3 columns, and 10 children then take 4 rows.
    float width = rectTransform()->rect().width;
    int cellCountX = std::max(1, Mathf::FloorToInt((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    minRows = Mathf::CeilToInt(float(count) / float(cellCountX));
  }
  float minSpace = padding.vertical() + (cellSize.y + spacing.y) * float(minRows) - spacing.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
  if (axis == 0) {
    // Cells are sized in the horizontal half; both axes are placed in the vertical half.
    for (RectTransform* child : rectChildren_) {
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(cellSize);
    }
    return;
  }
  int count = static_cast<int>(rectChildren_.size());
  // The clamps below use count as an upper bound, so it must be at least 1.
  if (count == 0) return;
  Vector2 size = rectTransform()->rect().size();
  int cellCountX = 1, cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = std::max(1, constraintCount);
    // Integer division rounded up: 7 children in 3 columns take 2 + 1 = 3 rows.
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = std::max(1, constraintCount);
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    // A cell step of zero or less could never fill the line, so the number of columns is unlimited
    // here and is cut to what the children need below.
    cellCountX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, Mathf::FloorToInt((size.x - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    cellCountY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, Mathf::FloorToInt((size.y - padding.vertical() + spacing.y + 0.001f) / (cellSize.y + spacing.y)));
  }
  // The remainder picks the right side and the quotient the bottom: a value of 2 starts at the
  // left of the bottom row.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Only cells in use count, so alignment works on the occupied block: with room for 8 columns
    // and 5 children, actualX is 5.
    actualX = std::clamp(cellCountX, 1, count);
    actualY = std::clamp(cellCountY, 1, Mathf::CeilToInt(float(count) / float(cellsPerMainAxis)));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, count);
    actualX = std::clamp(cellCountX, 1, Mathf::CeilToInt(float(count) / float(cellsPerMainAxis)));
  }
  Vector2 required{float(actualX) * cellSize.x + float(actualX - 1) * spacing.x,
                   float(actualY) * cellSize.y + float(actualY - 1) * spacing.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Mirrors the index within the used columns, so with 3 columns 0 becomes 2; rows are mirrored
    // the same way.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    RectTransform* child = rectChildren_[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * float(px), cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * float(py), cellSize.y);
  }
}

// The size comes from this same object's layout components, so they must have been measured for
// this axis first. An unconstrained axis keeps its size.
void ContentSizeFitter::SetLayout(int axis) {
  FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  if (fit == FitMode::Unconstrained) return;
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
