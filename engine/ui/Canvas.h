#pragma once
// The root of a UI tree and the drawer that paints it. A root canvas places its own rectangle: the
// whole screen (overlay), the viewport of its camera at planeDistance in front of it (screen-space
// camera), or wherever content put it (world space). Before drawing it runs the layout of its tree,
// then draws every graphic in hierarchy order with canvas-group alpha and rectangular masks.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawContext.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component, public Drawer {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;      // screen-space camera: the camera drawing it; world space: the event camera
  float planeDistance = 100;    // screen-space camera: distance of the canvas plane from the camera
  int sortingOrder = 0;         // higher is drawn later (on top) among canvases of the same pass
  float scaleFactor = 1;        // canvas units -> pixels when no CanvasScaler decides it
  float referencePixelsPerUnit = 100;

  RectTransform* rectTransform() const;
  bool isRootCanvas() const;
  // The outermost canvas above (or this one).
  Canvas* rootCanvas() const;
  // The camera that maps this canvas to the screen; null when its world units are screen pixels.
  Camera* eventCamera() const;
  // Pixels covered on screen: the screen, the camera's viewport, or the projected rectangle.
  Rect pixelRect() const;
  // The scale applied at the last refresh (canvas units -> pixels).
  float appliedScaleFactor() const { return appliedScale_; }
  // Screen pixels (origin bottom-left) of a world point of this canvas.
  Vector2 WorldToScreen(Vector3 world) const;

  // Places the root rectangle for the current screen or camera and runs the layout of the tree.
  void Refresh();
  // Refreshes every root canvas (layout is otherwise brought up to date once per frame and before drawing).
  static void ForceUpdateCanvases();
  // Enabled root canvases in active objects, bottom first (the order they are drawn and hit in).
  static std::vector<Canvas*> RootCanvases();

  const Camera* drawCamera() const override;
  int drawOrder() const override { return sortingOrder; }
  bool drawEnabled() const override;
  void Draw(DrawContext& ctx) override;

  void OnEnable() override;
  void OnDisable() override;

  std::uint64_t enableSerial() const { return enableSerial_; }

 private:
  float appliedScale_ = 1;
  std::uint64_t enableSerial_ = 0;
  Ref<Camera> refreshedCamera_;
};

}  // namespace engine
