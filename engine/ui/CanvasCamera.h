#pragma once
#include <vector>

// The few camera questions the UI asks, in one place.
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;

namespace canvas_camera {
bool Usable(const Camera* cam);  // alive, enabled and in an active object
Camera* MainCamera();
Vector2 WorldToScreen(const Camera& cam, Vector3 world);
bool ScreenRay(const Camera& cam, Vector2 screen, Vector3& origin, Vector3& direction);
Rect PixelRect(const Camera& cam);
// Cameras in the order the renderer draws their passes.
std::vector<const Camera*> PassOrder();
// World height that the camera sees at a distance in front of it.
float VisibleHeightAt(const Camera& cam, float distance);
// Centre and orientation of the plane `distance` in front of the camera.
void PlaneFrame(const Camera& cam, float distance, Vector3& centre, Quaternion& rotation);
}  // namespace canvas_camera

}  // namespace engine
