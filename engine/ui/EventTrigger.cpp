/*
 * Keeps callbacks grouped by pointer event type and runs the matching ones when an event arrives.
 * Run-time and persistent listeners for a type go into the first entry found for it, which is
 * created on demand.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

// The result points into the triggers vector, so adding an entry can invalidate it.
EventTrigger::Entry* EventTrigger::FindEntry(EventTriggerType type) {
  for (Entry& e : triggers)
    if (e.eventID == type) return &e;
  return nullptr;
}

int EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
  Entry* e = FindEntry(type);
  if (!e) {
    triggers.push_back(Entry{type, {}});
    e = &triggers.back();
  }
  return e->callback.AddListener(std::move(fn));
}

int EventTrigger::AddPersistentListener(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
  Entry* e = FindEntry(type);
  if (!e) {
    triggers.push_back(Entry{type, {}});
    e = &triggers.back();
  }
  return e->callback.AddPersistentListener(std::move(fn));
}

void EventTrigger::RemoveAllListeners() {
  for (Entry& e : triggers) e.callback.RemoveAllListeners();
}

void EventTrigger::Execute(EventTriggerType type, PointerEventData& data) {
  // A callback may add entries; walk by index over the entries present now.
  std::size_t n = triggers.size();
  for (std::size_t i = 0; i < n && i < triggers.size(); ++i)
    if (triggers[i].eventID == type) {
      // Invoke a copy: a callback that adds an entry can reallocate triggers and destroy the
      // original while it runs.
      Event<PointerEventData&> cb = triggers[i].callback;
      cb.Invoke(data);
    }
}

}  // namespace engine
