/*
 * Connects a component to the engine's shared services. Enable changes go to World, while delayed
 * calls and coroutines go to Scheduler with this component as their owner, so they can be
 * cancelled per component. Little state is kept here beyond the enabled flag and the owning
 * object, which is null until the component is attached.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // The flag has to change before World is told, so that the refresh sees the new state.
  enabled_ = on;
  World::RefreshComponent(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->tag == tag; }

void Component::Invoke(std::string name, float seconds, std::function<void()> fn) {
  Scheduler::AddInvoke(this, std::move(name), seconds, 0.0f, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float seconds, float repeatRate, std::function<void()> fn) {
  // Zero is what Invoke passes for a call that runs once, so it cannot serve as a repeat rate.
  if (repeatRate <= 0) {
    Log::Error("InvokeRepeating needs a repeat rate above zero");
    return;
  }
  Scheduler::AddInvoke(this, std::move(name), seconds, repeatRate, std::move(fn));
}

// The last argument selects all calls, and the empty name beside it is then only a filler.
void Component::CancelInvoke() { Scheduler::CancelInvokes(this, {}, true); }
void Component::CancelInvoke(std::string_view name) { Scheduler::CancelInvokes(this, name, false); }
bool Component::IsInvoking() const { return Scheduler::IsInvoking(this, {}, true); }
bool Component::IsInvoking(std::string_view name) const { return Scheduler::IsInvoking(this, name, false); }

Coroutine Component::StartCoroutine(Routine routine) { return Scheduler::Start(this, std::move(routine)); }
void Component::StopCoroutine(Coroutine c) { Scheduler::Stop(this, c); }
void Component::StopAllCoroutines() { Scheduler::StopAll(this); }

}  // namespace engine
