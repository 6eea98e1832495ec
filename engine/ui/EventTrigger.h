#pragma once
// Forwards pointer events to callbacks registered per event type. Like its mainstream counterpart it
// takes every kind of pointer event, so a drag that starts on it stays with it (content passes drags
// on to a scroll view itself when it wants one to scroll).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    Event<PointerEventData&> callback;
  };
  std::vector<Entry> triggers;

  // Adds a run-time listener for an event type (creating its entry when there is none); returns its id.
  int AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn);
  // Same, as a listener bound by scene content (kept by RemoveAllListeners).
  int AddPersistentListener(EventTriggerType type, std::function<void(PointerEventData&)> fn);
  // Removes the run-time listeners of every entry.
  void RemoveAllListeners();
  Entry* FindEntry(EventTriggerType type);

  void OnPointerEnter(PointerEventData& d) override { Execute(EventTriggerType::PointerEnter, d); }
  void OnPointerExit(PointerEventData& d) override { Execute(EventTriggerType::PointerExit, d); }
  void OnPointerDown(PointerEventData& d) override { Execute(EventTriggerType::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Execute(EventTriggerType::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Execute(EventTriggerType::PointerClick, d); }
  void OnInitializePotentialDrag(PointerEventData& d) override { Execute(EventTriggerType::InitializePotentialDrag, d); }
  void OnBeginDrag(PointerEventData& d) override { Execute(EventTriggerType::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Execute(EventTriggerType::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Execute(EventTriggerType::EndDrag, d); }
  void OnDrop(PointerEventData& d) override { Execute(EventTriggerType::Drop, d); }
  void OnScroll(PointerEventData& d) override { Execute(EventTriggerType::Scroll, d); }

 private:
  void Execute(EventTriggerType type, PointerEventData& data);
};

}  // namespace engine
