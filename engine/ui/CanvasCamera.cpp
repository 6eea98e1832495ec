/*
 * Answers the canvas code's camera questions by forwarding to Camera, and works out the plane on
 * which a screen-space-camera canvas is placed. It holds no state.
 */
#include "engine/ui/CanvasCamera.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace engine::canvas_camera {

bool Usable(const Camera* cam) { return cam && cam->isActiveAndEnabled(); }

Camera* MainCamera() { return Camera::main(); }

Vector2 WorldToScreen(const Camera& cam, Vector3 world) {
  Vector3 s = cam.WorldToScreenPoint(world);
  return {s.x, s.y};
}

bool ScreenRay(const Camera& cam, Vector2 screen, Vector3& origin, Vector3& direction) {
  Ray r = cam.ScreenPointToRay({screen.x, screen.y, 0});
  origin = r.origin;
  direction = r.direction;
  // The ray is written out even when the result is false, which means it has no direction to
  // follow.
  return direction.sqrMagnitude() > 0;
}

Rect PixelRect(const Camera& cam) { return cam.pixelRect(); }

std::vector<const Camera*> PassOrder() {
  auto all = Camera::allCameras();
  return {all.begin(), all.end()};
}

float VisibleHeightAt(const Camera& cam, float distance) {
  if (cam.orthographic) return 2 * cam.orthographicSize;
  // The field of view is the full vertical angle in degrees: 60 at distance 100 gives 2 * 100 *
  // tan(30 degrees), about 115.5.
  return 2 * distance * std::tan(cam.fieldOfView * Mathf::Deg2Rad * 0.5f);
}

void PlaneFrame(const Camera& cam, float distance, Vector3& centre, Quaternion& rotation) {
  Transform* t = cam.transform();
  rotation = t->rotation();
  centre = t->position() + t->forward() * distance;
}

}  // namespace engine::canvas_camera
