/*
 * Turns pointer samples into enter, exit, press, click, drag and drop calls on UI components. Each
 * sample raycasts the canvases, takes the topmost hit, then runs press, release, hover and drag in
 * that order on data kept per pointer between frames. The press picks the objects that OnPointerUp
 * and OnDrag will go to, whatever is under the pointer by then. Handlers run in the middle of
 * these steps and may change the pointer's state.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr int kMousePointer = -1;

struct State {
  std::map<int, std::shared_ptr<PointerEventData>> pointers;
};
State& S() {
  static State s;
  return s;
}

GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (GameObject* x = a; x; x = x->parentObject())
    for (GameObject* y = b; y; y = y->parentObject())
      if (x == y) return x;
  return nullptr;
}

// Moving from A/B/C to A/D sends exit to C and B and enter to D; A contains both and gets neither.
void HandlePointerExitAndEnter(PointerEventData& d, GameObject* newEnter) {
  if (!newEnter || !d.pointerEnter) {
    // A copy, because a handler may change the hover list while it is being walked.
    auto hovered = d.hovered;
    for (auto& h : hovered) ExecuteEvents::Execute<IPointerExitHandler>(h.get(), [&](auto& x) { x.OnPointerExit(d); });
    d.hovered.clear();
    if (!newEnter) {
      d.pointerEnter = nullptr;
      return;
    }
  }
  if (d.pointerEnter.get() == newEnter) return;
  GameObject* common = FindCommonRoot(d.pointerEnter.get(), newEnter);
  if (GameObject* old = d.pointerEnter.get()) {
    for (GameObject* g = old; g && g != common; g = g->parentObject()) {
      ExecuteEvents::Execute<IPointerExitHandler>(g, [&](auto& x) { x.OnPointerExit(d); });
      std::erase_if(d.hovered, [g](const Ref<GameObject>& h) { return h.get() == g || !h; });
    }
  }
  // Set before the enter calls, so their handlers already see the new object.
  d.pointerEnter = newEnter;
  d.enterEventCamera = d.pointerCurrentRaycast.camera;
  for (GameObject* g = newEnter; g && g != common; g = g->parentObject()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](auto& x) { x.OnPointerEnter(d); });
    d.hovered.emplace_back(g);
  }
}

void ProcessPress(PointerEventData& d, GameObject* over) {
  d.eligibleForClick = true;
  d.delta = {};
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  d.pressEventCamera = d.pointerPressRaycast.camera;
  if (d.pointerEnter.get() != over) HandlePointerExitAndEnter(d, over);
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](auto& x) { x.OnPointerDown(d); });
  // Lets an object that handles only clicks be pressed, and so be clicked on release.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  float now = Time::unscaledTime();
  if (pressed && pressed == d.lastPress.get()) {
    // Clicks on one object with presses at 1.0, 1.2 and 1.6 s count 1, 2 and 1, since the last gap
    // is over 0.3 s. Unscaled time keeps this independent of the game's time scale.
    d.clickCount = now - d.clickTime < 0.3f ? d.clickCount + 1 : 1;
  } else {
    d.clickCount = 1;
  }
  d.pointerPress = pressed;
  d.rawPointerPress = over;
  d.clickTime = now;
  // Chosen once for the whole gesture; if nothing from the pressed object upwards handles drags,
  // it is null and ProcessDrag does nothing.
  d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  if (GameObject* drag = d.pointerDrag.get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, [&](auto& x) { x.OnInitializePotentialDrag(d); });
}

void ProcessRelease(PointerEventData& d, GameObject* over) {
  ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](auto& x) { x.OnPointerUp(d); });
  GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // Read after OnPointerUp, so a press that the handler ended gives no click.
  GameObject* pressed = d.pointerPress.get();
  // A click needs the click handler under the release to be the pressed object. Dragging doesn't
  // cancel it when the pressed and dragged objects are the same, and no drop is sent then.
  if (pressed && pressed == upHandler && d.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](auto& x) { x.OnPointerClick(d); });
  } else if (d.pointerDrag && d.dragging) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](auto& x) { x.OnDrop(d); });
  }
  d.eligibleForClick = false;
  if (pressed) d.lastPress = pressed;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  // OnEndDrag comes after OnDrop, and dragging is cleared only once it returns.
  if (d.pointerDrag && d.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](auto& x) { x.OnEndDrag(d); });
  d.dragging = false;
  d.pointerDrag = nullptr;
  if (over != d.pointerEnter.get()) {
    // Leaving to nothing first clears the hover list, so the second call enters the whole chain
    // again, shared parents included.
    HandlePointerExitAndEnter(d, nullptr);
    HandlePointerExitAndEnter(d, over);
  }
}

void ProcessDrag(PointerEventData& d) {
  if (!d.IsPointerMoving() || !d.pointerDrag) return;
  if (!d.dragging) {
    float t = EventSystem::dragThresholdPixels();
    if (!d.useDragThreshold || (d.pressPosition - d.position).sqrMagnitude() >= t * t) {
      // OnBeginDrag runs before dragging is set, and the same call then goes on to send the first
      // OnDrag.
      ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](auto& x) { x.OnBeginDrag(d); });
      d.dragging = true;
    }
  }
  if (!d.dragging) return;
  // Once a drag starts on another object than the pressed one, the press is over: no click follows.
  if (d.pointerPress.get() != d.pointerDrag.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](auto& x) { x.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  if (GameObject* drag = d.pointerDrag.get())
    ExecuteEvents::Execute<IDragHandler>(drag, [&](auto& x) { x.OnDrag(d); });
}

// Having no event system at all doesn't pause input; having only disabled ones does.
bool UiInputPaused() {
  auto systems = FindObjectsOfType<EventSystem>();
  if (systems.empty()) return false;
  for (EventSystem* es : systems)
    if (es->enabled()) return false;
  return true;
}

}  // namespace

EventSystem* EventSystem::current() {
  for (EventSystem* es : FindObjectsOfType<EventSystem>())
    if (es->enabled()) return es;
  return nullptr;
}

float EventSystem::dragThresholdPixels() {
  EventSystem* es = current();
  float reference = es ? float(es->pixelDragThreshold) : 10.0f;
  // The smaller axis ratio decides: on a 540 x 960 screen the scale is 0.5, so a threshold of 10
  // becomes 5 pixels.
  float scale = std::min(float(Screen::width()) / 1080.0f, float(Screen::height()) / 1920.0f);
  return reference * (scale > 0 ? scale : 1.0f);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) {
  std::vector<RaycastResult> hits;
  std::vector<Canvas*> canvases = Canvas::RootCanvases();
  CanvasTree tree;
  for (std::size_t ci = 0; ci < canvases.size(); ++ci) {
    Canvas* canvas = canvases[ci];
    // Places the canvas first, so the quads tested below match the current screen and layout.
    canvas->Refresh();
    Camera* cam = canvas->eventCamera();
    if (cam && canvas->renderMode == RenderMode::ScreenSpaceCamera) {
      Rect px = canvas->pixelRect();
      if (p.x < px.xMin() || p.x > px.xMax() || p.y < px.yMin() || p.y > px.yMax()) continue;
    }
    CollectCanvasTree(*canvas, tree);
    for (std::size_t i = 0; i < tree.elements.size(); ++i) {
      const CanvasElement& e = tree.elements[i];
      Graphic* g = e.graphic;
      if (!g || !g->raycastTarget || !e.blocksRaycasts) continue;
      if (e.clip >= 0) {
        const Rect& c = tree.clips[static_cast<std::size_t>(e.clip)];
        if (p.x < c.xMin() || p.x > c.xMax() || p.y < c.yMin() || p.y > c.yMax()) continue;
      }
      RectTransform* rt = g->rectTransform();
      if (!rt || !QuadContains(ScreenQuadOf(*canvas, *rt), p) || !g->IsRaycastLocationValid(p)) continue;
      RaycastResult r;
      r.gameObject = e.go;
      r.graphic = g;
      r.canvas = canvas;
      r.camera = cam;
      r.screenPosition = p;
      // Canvas order outweighs element order: element 3 of canvas 1 gets 1000003, above anything
      // in canvas 0 as long as a canvas has no more than a million elements.
      r.depth = static_cast<int>(ci * 1000000 + i);
      r.sortingOrder = canvas->sortingOrder;
      hits.push_back(std::move(r));
    }
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
  return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  const PointerEventData* d = pointerData(pointerId);
  return d && d->pointerEnter;
}

const PointerEventData* EventSystem::pointerData(int pointerId) {
  auto it = S().pointers.find(pointerId);
  return it == S().pointers.end() ? nullptr : it->second.get();
}

void EventSystem::ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released) {
  auto& slot = S().pointers[pointerId];
  bool fresh = !slot;
  if (fresh) {
    slot = std::make_shared<PointerEventData>();
    slot->pointerId = pointerId;
    slot->position = position;
  }
  // Handlers may reach for the event system again (even reset it); keep the data alive for this call.
  std::shared_ptr<PointerEventData> keep = slot;
  PointerEventData& d = *keep;
  // A new pointer has no earlier position, so it starts without movement.
  d.delta = fresh ? Vector2{} : position - d.position;
  d.position = position;
  d.button = InputButton::Left;
  d.scrollDelta = {};
  d.used = false;
  auto hits = RaycastAll(position);
  d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* over = d.pointerCurrentRaycast.gameObject.get();
  // Press goes before release, so a tap that starts and ends within one frame can still click.
  if (pressed) ProcessPress(d, over);
  if (released) ProcessRelease(d, over);
  HandlePointerExitAndEnter(d, over);
  ProcessDrag(d);
}

void EventSystem::RemovePointer(int pointerId) {
  auto it = S().pointers.find(pointerId);
  if (it == S().pointers.end()) return;
  // Taken out of the map before the exit calls, so a handler that looks the pointer up finds it
  // gone while the data itself stays alive.
  std::shared_ptr<PointerEventData> d = std::move(it->second);
  S().pointers.erase(it);
  HandlePointerExitAndEnter(*d, nullptr);
}

void EventSystem::Process() {
  if (UiInputPaused()) return;
  // The input module reports the first finger as the primary pointer, so one pointer covers the
  // mouse and the touch screen.
  Vector3 m = Input::mousePosition();
  ProcessPointer(kMousePointer, {m.x, m.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
}

// Sends no exit or release events; the next sample of a pointer starts with fresh data.
void EventSystem::Reset() { S().pointers.clear(); }

}  // namespace engine
