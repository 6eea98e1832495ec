#pragma once
// What a pointer event carries to its handlers: screen positions in pixels (origin bottom-left), the
// objects pressed, dragged and hovered, and the ray-cast hits at the press and now.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;
  Ref<Camera> camera;      // the canvas's event camera; null for overlay canvases
  Vector2 screenPosition;
  int depth = 0;           // draw rank: higher is drawn later (on top)
  int sortingOrder = 0;
  bool isValid() const { return gameObject.get() != nullptr; }
};

class PointerEventData {
 public:
  int pointerId = -1;  // -1 for the mouse, the finger id for touches
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  Ref<Camera> pressEventCamera;  // camera of the canvas hit at the press (null for overlays)
  Ref<Camera> enterEventCamera;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;     // the object that took the press (and gets up and click)
  Ref<GameObject> rawPointerPress;  // the object hit at the press
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;
  bool used = false;

  void Use() { used = true; }
  void Reset() { used = false; }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
