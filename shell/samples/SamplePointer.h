#pragma once
// What the pointer is over in the render sample, seen through the main camera.
#include "engine/physics/Physics.h"

namespace samples {

// The collider under the pointer (hit filled in), or null.
engine::Collider* UnderPointer(engine::RaycastHit& hit);

}  // namespace samples
