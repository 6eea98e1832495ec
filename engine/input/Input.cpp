/*
 * Turns pointer, button and touch reports into a steady per-frame picture. The InputSource methods
 * compare each report with what was last reported and queue the differences. Input::Update() takes
 * events from that queue, applies them to the contacts and button flags, and builds the touch list
 * that the getters read until the next update. Mouse and touch feed each other: the primary button
 * can appear as a finger, and the first real finger drives the pointer and button 0.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSource.h"

namespace engine {
namespace {

constexpr int kButtons = 3;
constexpr int kMouseKey = -1;  // the mouse's key among contacts in the per-frame transition rule

enum class Kind { MouseMove, MouseButton, TouchDown, TouchMove, TouchUp, TouchCancel };
struct Event {
  Kind kind;
  int id;  // button or finger
  bool down;
  Vector2 pos;
};

// An ended or canceled contact stays in the list until the next Update(), so its last phase can be
// read for one frame.
struct Contact {
  int fingerId;
  Vector2 pos, prevPos;
  bool began = true, ended = false, canceled = false;
  bool hidden = false;     // not reported while multi-touch is off
  bool fromMouse = false;  // the mouse's primary button seen as a finger
};

struct State {
  // What the source has been told (so SetPointer and SetTouches can queue differences).
  Vector2 srcMouse;
  bool srcButtons[kButtons] = {};
  std::vector<TouchPoint> srcFingers;
  std::deque<Event> queue;

  // This frame.
  Vector2 mouse;
  bool held[kButtons] = {}, down[kButtons] = {}, up[kButtons] = {};
  // The mouse's own buttons, kept apart from held, which also takes in the primary finger.
  // Otherwise a finger's press would look like a mouse button that was never released.
  bool mouseHeld[kButtons] = {};
  std::vector<Contact> contacts;
  std::vector<Touch> touches;
};
State& S() {
  static State s;
  return s;
}

// Finished contacts are passed over, so a finger id can be used again for a new touch.
Contact* RealContact(State& s, int id) {
  for (auto& c : s.contacts)
    if (!c.fromMouse && c.fingerId == id && !c.ended && !c.canceled) return &c;
  return nullptr;
}

Contact* MouseContact(State& s) {
  for (auto& c : s.contacts)
    if (c.fromMouse && !c.ended && !c.canceled) return &c;
  return nullptr;
}

bool AnyVisibleAlive(const State& s, const Contact* except) {
  for (auto& c : s.contacts)
    if (&c != except && !c.hidden && !c.ended && !c.canceled) return true;
  return false;
}

void AddContact(State& s, Contact c) {
  s.contacts.push_back(c);
  Contact& added = s.contacts.back();
  // Decided once, when the contact is added: a second finger stays hidden even after the first one
  // lifts.
  if (!Input::multiTouchEnabled && AnyVisibleAlive(s, &added)) added.hidden = true;
}

int KeyOf(const Event& e) {
  return e.kind == Kind::MouseMove || e.kind == Kind::MouseButton ? kMouseKey : e.id;
}
bool IsTransition(const Event& e) {
  return e.kind == Kind::MouseButton || e.kind == Kind::TouchDown || e.kind == Kind::TouchUp ||
         e.kind == Kind::TouchCancel;
}

void Apply(State& s, const Event& e) {
  switch (e.kind) {
    case Kind::MouseMove:
      s.mouse = e.pos;
      break;
    case Kind::MouseButton:
      // A repeated press or release changes nothing and sets no flag.
      if (e.id < 0 || e.id >= kButtons || s.mouseHeld[e.id] == e.down) break;
      s.mouseHeld[e.id] = e.down;
      (e.down ? s.down : s.up)[e.id] = true;
      if (e.id == 0 && Input::simulateTouchWithMouse) {
        if (e.down) {
          bool realDown = false;
          // The mouse stands in as a finger only when no real finger is down.
          for (auto& c : s.contacts) realDown = realDown || (!c.fromMouse && !c.ended && !c.canceled);
          if (!realDown) AddContact(s, {0, s.mouse, s.mouse, true, false, false, false, true});
        } else if (Contact* c = MouseContact(s)) {
          c->pos = s.mouse;
          c->ended = true;
        }
      }
      break;
    case Kind::TouchDown:
      // A second down for a finger that is still live only moves it and does not begin a new
      // touch.
      if (Contact* c = RealContact(s, e.id)) {
        c->pos = e.pos;
      } else {
        AddContact(s, {e.id, e.pos, e.pos});
      }
      break;
    case Kind::TouchMove:
      if (Contact* c = RealContact(s, e.id)) c->pos = e.pos;
      break;
    case Kind::TouchUp:
      if (Contact* c = RealContact(s, e.id)) {
        c->pos = e.pos;
        c->ended = true;
      }
      break;
    case Kind::TouchCancel:
      if (Contact* c = RealContact(s, e.id)) c->canceled = true;
      break;
  }
}

// The order of the tests sets the priority: a finger that moves and lifts in the same frame
// reports Ended, not Moved.
TouchPhase PhaseOf(const Contact& c) {
  if (c.canceled) return TouchPhase::Canceled;
  if (c.ended) return TouchPhase::Ended;
  if (c.began) return TouchPhase::Began;
  return c.pos == c.prevPos ? TouchPhase::Stationary : TouchPhase::Moved;
}

}  // namespace

void Input::Install() {
  FrameHooks::Add("engine.input", FramePhase::EarlyUpdate, [] { Update(); }, [] { Reset(); });
}

void Input::Reset() {
  // Clears the source's record and the waiting events as well as the current frame.
  S() = State{};
  multiTouchEnabled = true;
  simulateTouchWithMouse = true;
  captured = false;
}

void Input::Update() {
  State& s = S();
  // Press and release flags last one frame; held state carries on through mouseHeld.
  for (int b = 0; b < kButtons; ++b) s.down[b] = s.up[b] = false;
  std::erase_if(s.contacts, [](const Contact& c) { return c.ended || c.canceled; });
  for (auto& c : s.contacts) {
    // Saved before new events are applied, so that pos - prevPos is this frame's movement.
    c.prevPos = c.pos;
    c.began = false;
  }

  // At most one press or release per contact a frame; the rest waits for the next frame.
  std::vector<int> changed;
  while (!s.queue.empty()) {
    const Event e = s.queue.front();
    const int key = KeyOf(e);
    // Stops at the first event of a contact that has already changed, and later events of other
    // contacts wait too, which keeps the queue in order. With down, move and up queued for finger
    // 3, this frame applies the down and the next applies the move and the up. A quick tap is thus
    // seen as Began and then Ended.
    if (std::find(changed.begin(), changed.end(), key) != changed.end()) break;
    s.queue.pop_front();
    Apply(s, e);
    if (IsTransition(e)) changed.push_back(key);
  }
  if (Contact* c = MouseContact(s)) c->pos = s.mouse;

  // Reported touches, and the first real finger as the pointer.
  s.touches.clear();
  const Contact* primary = nullptr;
  for (auto& c : s.contacts) {
    if (c.hidden) continue;
    // Covers fingers that were already visible when multi-touch was switched off: only the first
    // is reported.
    if (!multiTouchEnabled && !s.touches.empty()) break;
    Touch t;
    t.fingerId = c.fingerId;
    t.position = c.pos;
    t.deltaPosition = c.began ? Vector2{} : c.pos - c.prevPos;
    t.deltaTime = Time::unscaledDeltaTime();
    t.phase = PhaseOf(c);
    s.touches.push_back(t);
    // The mouse's own contact is left out, since its position and button are already in the state.
    if (!primary && !c.fromMouse) primary = &c;
  }
  // Rebuilt from the mouse alone each frame, then combined with the finger below, so a lifted
  // finger leaves no hold behind.
  for (int b = 0; b < kButtons; ++b) s.held[b] = s.mouseHeld[b];
  if (primary) {
    // In the frame the finger ends, held drops and up is set, unless the mouse button is itself
    // still down.
    s.held[0] = s.held[0] || (!primary->ended && !primary->canceled);
    s.down[0] = s.down[0] || primary->began;
    s.up[0] = s.up[0] || primary->ended || primary->canceled;
    s.mouse = primary->pos;
    // Keeps the source's record in step with the pointer. If the mouse was last reported at (5,5)
    // and a finger drew the pointer to (9,9), a new report of (5,5) now counts as a move;
    // otherwise MovePointer() would drop it as unchanged.
    s.srcMouse = primary->pos;
  }
}

// While captured is set these answer false, but the Raw versions still report the real state.
bool Input::GetMouseButtonDown(int b) { return !captured && RawMouseButtonDown(b); }
bool Input::GetMouseButton(int b) { return !captured && RawMouseButton(b); }
bool Input::GetMouseButtonUp(int b) { return !captured && RawMouseButtonUp(b); }
bool Input::RawMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().down[b]; }
bool Input::RawMouseButton(int b) { return b >= 0 && b < kButtons && S().held[b]; }
bool Input::RawMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().up[b]; }
Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0}; }
int Input::touchCount() { return captured ? 0 : static_cast<int>(S().touches.size()); }
const std::vector<Touch>& Input::touches() {
  static const std::vector<Touch> none;
  return captured ? none : S().touches;
}

Touch Input::GetTouch(int index) {
  // touchCount() is 0 while input is captured, so any index then logs the error and returns a
  // default Touch.
  if (index < 0 || index >= touchCount()) {
    Log::Error("Input: GetTouch(" + std::to_string(index) + ") with " + std::to_string(touchCount()) + " touches");
    return {};
  }
  return S().touches[std::size_t(index)];
}

void InputSource::MovePointer(Vector2 position) {
  State& s = S();
  // Compared with the last reported position, not the applied one, because earlier moves may still
  // be waiting in the queue.
  if (position == s.srcMouse) return;
  s.srcMouse = position;
  s.queue.push_back({Kind::MouseMove, 0, false, position});
}

void InputSource::SetButton(int button, bool down) {
  State& s = S();
  if (button < 0 || button >= kButtons || s.srcButtons[button] == down) return;
  s.srcButtons[button] = down;
  s.queue.push_back({Kind::MouseButton, button, down, s.srcMouse});
}

void InputSource::SetPointer(Vector2 position, bool down) {
  // The move is queued before the button, so a press is applied at the new position.
  MovePointer(position);
  SetButton(0, down);
}

void InputSource::TouchDown(int id, Vector2 pos) {
  State& s = S();
  // Keeps one entry per finger id, even when a down arrives twice without an up.
  std::erase_if(s.srcFingers, [&](const TouchPoint& f) { return f.fingerId == id; });
  s.srcFingers.push_back({id, pos});
  s.queue.push_back({Kind::TouchDown, id, true, pos});
}

void InputSource::TouchMove(int id, Vector2 pos) {
  State& s = S();
  for (auto& f : s.srcFingers)
    if (f.fingerId == id) {
      // An unchanged position queues nothing, and a finger that is not down is ignored.
      if (f.position == pos) return;
      f.position = pos;
      s.queue.push_back({Kind::TouchMove, id, true, pos});
      return;
    }
}

void InputSource::TouchUp(int id, Vector2 pos) {
  State& s = S();
  // Nothing was erased, so the finger was not down and there is nothing to lift.
  if (std::erase_if(s.srcFingers, [&](const TouchPoint& f) { return f.fingerId == id; }) == 0) return;
  s.queue.push_back({Kind::TouchUp, id, false, pos});
}

void InputSource::TouchCancel(int id) {
  State& s = S();
  if (std::erase_if(s.srcFingers, [&](const TouchPoint& f) { return f.fingerId == id; }) == 0) return;
  s.queue.push_back({Kind::TouchCancel, id, false, {}});
}

// Takes the full set of fingers now down and works out the events. With 1 and 2 known and 2 and 3
// given, finger 1 goes up, 3 goes down, and 2 moves if its position changed.
void InputSource::SetTouches(std::span<const TouchPoint> fingers) {
  State& s = S();
  // A copy, because TouchUp() erases from srcFingers during the loop.
  auto current = s.srcFingers;
  for (auto& f : current) {
    auto it = std::find_if(fingers.begin(), fingers.end(), [&](const TouchPoint& n) { return n.fingerId == f.fingerId; });
    // The new set has no position for a missing finger, so it lifts where it was last reported.
    if (it == fingers.end()) TouchUp(f.fingerId, f.position);
  }
  for (auto& n : fingers) {
    auto it = std::find_if(s.srcFingers.begin(), s.srcFingers.end(), [&](const TouchPoint& f) { return f.fingerId == n.fingerId; });
    if (it == s.srcFingers.end())
      TouchDown(n.fingerId, n.position);
    else
      TouchMove(n.fingerId, n.position);
  }
}

// Buttons get an ordinary release while fingers are canceled, so touches end as Canceled and not
// Ended. The events are queued and take effect in later updates.
void InputSource::ReleaseAll() {
  State& s = S();
  for (int b = 0; b < kButtons; ++b)
    if (s.srcButtons[b]) {
      s.srcButtons[b] = false;
      s.queue.push_back({Kind::MouseButton, b, false, s.srcMouse});
    }
  // Queued directly, since TouchCancel() would erase from the list being walked.
  for (auto& f : s.srcFingers) s.queue.push_back({Kind::TouchCancel, f.fingerId, false, {}});
  s.srcFingers.clear();
}

// Can still be true right after Update(), when a second press or release was held over.
bool InputSource::pending() { return !S().queue.empty(); }

}  // namespace engine
