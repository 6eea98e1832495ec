#pragma once
// UI pointer events. Each frame (PreUpdate) the pointer — the first touch when there are touches,
// the mouse otherwise — is ray-cast against the graphics of every root canvas, topmost first, and
// the press, drag and release are sent to the handler components, as the mainstream engines do:
// pointer down to the nearest handler above the hit, begin drag once the pointer moved past the drag
// threshold, drag, end drag, pointer up to the object that took the press, and click when the release
// happens over the object that took the press.
//
// Processing runs without any scene object; an EventSystem component in a scene only carries
// settings, and disabling it pauses UI input.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Component {
 public:
  int pixelDragThreshold = 10;  // at the 1080 x 1920 reference; scaled with the screen

  // The enabled event system component of the scene, or null.
  static EventSystem* current();

  // UI hits under a screen point, topmost first. Only raycast targets in active objects count; canvas
  // groups that do not block raycasts let hits through; masks clip hits.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
  // Whether the pointer (-1 mouse, else a finger id) is over a UI hit.
  static bool IsPointerOverGameObject(int pointerId = -1);
  // The live event data of a pointer, null when that pointer is not tracked.
  static const PointerEventData* pointerData(int pointerId);
  // Drag threshold in screen pixels now.
  static float dragThresholdPixels();

  // One pointer sample: position, pressed this frame, released this frame. The frame hook feeds the
  // input devices through this; tools may feed their own pointer.
  static void ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released);
  // Forgets a pointer (after a touch ended), sending exits to what it hovered.
  static void RemovePointer(int pointerId);

  // Frame hook: reads Input and processes the pointers.
  static void Process();
  static void Reset();
};

}  // namespace engine
