#pragma once
// What the player's fingers and mouse do, read once per frame. Screen pixels, origin bottom-left.
// The pointer and the touches describe the same contacts, as on a phone: a mouse press is also the
// first finger, and without a mouse the first finger drives the pointer (button 0).
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;   // since the last frame; zero when it began
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Registers the per-frame update with the application's frame loop (EarlyUpdate).
  static void Install();

  // Button 0 is the primary pointer (left mouse button or first finger), 1 right, 2 middle.
  static bool GetMouseButtonDown(int button);  // went down this frame
  static bool GetMouseButton(int button);      // held this frame
  static bool GetMouseButtonUp(int button);    // went up this frame
  static Vector3 mousePosition();              // z = 0

  static int touchCount();
  // The touch at index in [0, touchCount()); a default touch (logged) otherwise.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  // Off: only the first finger on the screen is reported; fingers that land while it is down stay
  // unreported until they lift. Game code sets it; each application starts with it on.
  // Presses, holds, releases and touches as the platform saw them, even while captured.
  static bool RawMouseButtonDown(int button);
  static bool RawMouseButton(int button);
  static bool RawMouseButtonUp(int button);

  // Set by something drawn over the game (a full-screen ad) that takes the pointer: while true the
  // game, its UI included, sees no presses and no touches.
  static inline bool captured = false;
  static inline bool multiTouchEnabled = true;
  // The mouse's primary button is also reported as finger 0 (when no real finger is down), so the
  // desktop window behaves like a phone. Each application starts with it on.
  static inline bool simulateTouchWithMouse = true;

  // Per-frame step: consumes what the input source queued since the last frame.
  static void Update();
  static void Reset();
};

}  // namespace engine
