#pragma once
// Base of everything a canvas draws and the event system hits: a coloured rectangle of a
// RectTransform. Subclasses draw themselves through the CanvasPainter their canvas hands them.
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class Canvas;
class DrawContext;
class RectTransform;

// What a graphic gets when its canvas draws it.
class CanvasPainter {
 public:
  CanvasPainter(DrawContext& ctx, const Canvas& canvas) : ctx_(ctx), canvas_(canvas) {}
  DrawContext& ctx() const { return ctx_; }
  const Canvas& canvas() const { return canvas_; }
  // Target pixels of a world point.
  Vector2 WorldToScreen(Vector3 world) const;
  // Target-pixel corners (bottom-left, top-left, top-right, bottom-right) of a rectangle in rt's space.
  std::array<Vector2, 4> ScreenQuad(const RectTransform& rt, Rect local) const;

 private:
  DrawContext& ctx_;
  const Canvas& canvas_;
};

// Components that a canvas draws in hierarchy order besides graphics (particle systems).
class ICanvasDrawable {
 public:
  virtual void DrawInCanvas(CanvasPainter& painter) = 0;

 protected:
  ~ICanvasDrawable() = default;
};

class Graphic : public Component, public ILayoutElement {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The root canvas this graphic belongs to; null outside a canvas.
  Canvas* canvas() const;

  // Multiplier applied on top of color by a selectable's colour transition.
  Color tintColor() const { return tint_; }
  void SetTintColor(Color c) { tint_ = c; }
  // color * tint, as drawn.
  Color drawColor() const { return color * tint_; }
  void SetAlpha(float a) { color.a = a; }
  float alpha() const { return color.a; }

  // Sizes the rectangle to the natural size of the content (sprite, texture); no-op by default.
  virtual void SetNativeSize() {}
  // Called by the canvas; draws in the current alpha and clip of the painter's context.
  virtual void OnDraw(CanvasPainter& painter) = 0;
  // Fine hit test after the rectangle test passed (a graphic may refuse parts of its rectangle).
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const { return true; }

 private:
  Color tint_ = Color::white();
};

}  // namespace engine
