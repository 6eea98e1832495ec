#pragma once
// Sizes that layout groups and content size fitters ask of an object's components. A negative value
// means "no opinion"; among components with an opinion the highest priority wins, ties take the
// largest value.
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class ILayoutElement {
 public:
  // Called bottom-up before a layout pass sets sizes along an axis (0 horizontal, 1 vertical).
  virtual void CalculateLayoutInput(int axis) {}
  virtual float LayoutMinWidth() const { return -1; }
  virtual float LayoutPreferredWidth() const { return -1; }
  virtual float LayoutFlexibleWidth() const { return -1; }
  virtual float LayoutMinHeight() const { return -1; }
  virtual float LayoutPreferredHeight() const { return -1; }
  virtual float LayoutFlexibleHeight() const { return -1; }
  virtual int LayoutPriority() const { return 0; }

 protected:
  ~ILayoutElement() = default;
};

// Overrides the sizes an object reports to its layout group, or takes it out of the layout.
class LayoutElement : public Component, public ILayoutElement {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  int layoutPriority = 1;

  float LayoutMinWidth() const override { return minWidth; }
  float LayoutPreferredWidth() const override { return preferredWidth; }
  float LayoutFlexibleWidth() const override { return flexibleWidth; }
  float LayoutMinHeight() const override { return minHeight; }
  float LayoutPreferredHeight() const override { return preferredHeight; }
  float LayoutFlexibleHeight() const override { return flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }
};

namespace LayoutUtility {
float GetMinSize(const RectTransform* rt, int axis);
float GetPreferredSize(const RectTransform* rt, int axis);
float GetFlexibleSize(const RectTransform* rt, int axis);
inline float GetMinWidth(const RectTransform* rt) { return GetMinSize(rt, 0); }
inline float GetMinHeight(const RectTransform* rt) { return GetMinSize(rt, 1); }
inline float GetPreferredWidth(const RectTransform* rt) { return GetPreferredSize(rt, 0); }
inline float GetPreferredHeight(const RectTransform* rt) { return GetPreferredSize(rt, 1); }
// True when the object takes part in its parent's layout (active, no ignoring LayoutElement).
bool TakesPartInLayout(const RectTransform* rt);
}  // namespace LayoutUtility

}  // namespace engine
