#pragma once
// Conversions between screen pixels (origin bottom-left) and UI rectangles. A null camera means the
// rectangle's world units are screen pixels (overlay canvases).
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {
// Where the screen point's ray meets the rectangle's plane, in its local space; false when parallel.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screen, const Camera* cam, Vector2& local);
bool ScreenPointToWorldPointInRectangle(const RectTransform* rt, Vector2 screen, const Camera* cam, Vector3& world);
bool RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen, const Camera* cam = nullptr);
Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
}  // namespace RectTransformUtility

}  // namespace engine
