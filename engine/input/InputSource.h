#pragma once
// Feeds the input module: the window's event loop, the script driver and tests call these between
// frames. Changes are queued and reach Input at the next frame; a press and a release that arrive
// before the same frame are spread over two frames, so no tap is lost.
#include <span>

#include "engine/math/Vector.h"

namespace engine {

struct TouchPoint {
  int fingerId = 0;
  Vector2 position;
};

class InputSource {
 public:
  // Mouse. Position in screen pixels, origin bottom-left.
  static void MovePointer(Vector2 position);
  static void SetButton(int button, bool down);
  // Position and primary button in one call (what the script driver does each frame).
  static void SetPointer(Vector2 position, bool down);

  // Touch screen. Finger ids are the platform's; reusing an id after its release starts a new touch.
  static void TouchDown(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchUp(int fingerId, Vector2 position);
  static void TouchCancel(int fingerId);
  // The set of fingers now on the screen: missing ones are released, new ones pressed, others moved.
  static void SetTouches(std::span<const TouchPoint> fingers);

  // Drops everything queued and lifts every contact (focus lost).
  static void ReleaseAll();
  static bool pending();  // something is queued for the next frame
};

}  // namespace engine
