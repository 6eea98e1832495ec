/*
 * Casts a ray from the main camera through the mouse position and answers the collider it hits, or
 * null without a camera or a hit.
 */
#include "shell/samples/SamplePointer.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace samples {

engine::Collider* UnderPointer(engine::RaycastHit& hit) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || !engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), hit)) return nullptr;
  return hit.collider.get();
}

}  // namespace samples
