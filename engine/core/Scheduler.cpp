/*
 * Holds delayed calls and running coroutines in two lists, both tied to an owning component. Start
 * runs a routine up to its first wait; later passes check the innermost wait of each chain and
 * resume it through Step, while Finish removes and destroys ended routines. Callbacks and resumed
 * routines may change these lists, so the passes work from snapshots and look entries up again by
 * id.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Handle = std::coroutine_handle<detail::RoutinePromise>;
using detail::WaitKind;

struct PendingInvoke {
  std::uint64_t id;
  Ref<Component> owner;
  // Compared but not dereferenced, so an entry can still be matched by owner once the Ref reads
  // null.
  const Component* ownerKey;
  std::string name;
  float due;
  float repeat;
  std::function<void()> fn;
};

struct RunningRoutine {
  std::uint64_t id;
  Ref<Component> owner;
  const Component* ownerKey;
  Handle root;
  bool stopped = false;
};

struct SchedulerState {
  std::vector<PendingInvoke> invokes;
  std::vector<RunningRoutine> routines;
  // Shared by invokes and routines; starts at 1 because a Coroutine id of 0 means none.
  std::uint64_t nextId = 1;
  std::uint64_t running = 0;  // routine being resumed right now
};

SchedulerState& S() {
  static SchedulerState s;
  return s;
}

// Only the innermost routine of a chain can be resumed; its ancestors are suspended on their
// children.
Handle Deepest(Handle h) {
  while (h.promise().wait.kind == WaitKind::Child && h.promise().wait.child) h = h.promise().wait.child;
  return h;
}

RunningRoutine* FindRoutine(std::uint64_t id) {
  for (auto& r : S().routines)
    if (r.id == id) return &r;
  return nullptr;
}

// Resumes the innermost routine until it waits; finished children hand control back to their parent.
// Returns false when the whole routine has finished.
bool Step(std::uint64_t id) {
  auto& s = S();
  for (;;) {
    RunningRoutine* r = FindRoutine(id);
    if (!r || r->stopped) return false;
    Handle root = r->root;
    Handle h = Deepest(root);
    s.running = id;
    h.resume();
    s.running = 0;
    // The resumed code may have started or removed routines, so the old pointer may dangle. This
    // check also comes before h.done(), as h's frame may be gone.
    r = FindRoutine(id);
    if (!r || r->stopped) return false;
    if (h.done()) {
      if (h == root) return false;
      // With root A waiting on B and B on C, a finished C stops this walk at B, which is then
      // resumed.
      Handle parent = root;
      while (parent.promise().wait.child != h) parent = parent.promise().wait.child;
      h.destroy();
      // Drops the handle of the destroyed child, which Deepest would otherwise follow.
      parent.promise().wait = {};
      continue;  // the parent goes on in the same frame
    }
    if (h.promise().wait.kind == WaitKind::Child) continue;  // a child starts right away
    return true;
  }
}

void Finish(std::uint64_t id) {
  auto& v = S().routines;
  auto it = std::find_if(v.begin(), v.end(), [id](auto& r) { return r.id == id; });
  if (it == v.end()) return;
  Handle h = it->root;
  // Erased before the frame is destroyed, since destructors of the routine's locals may call back
  // into the scheduler.
  v.erase(it);
  DestroyRoutineChain(h);
}

bool Ready(Handle h, bool endOfFrame) {
  auto& w = h.promise().wait;
  if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
  if (w.kind == WaitKind::EndOfFrame) return false;
  // A wait begun in frame 10 is ready in frame 11 at the earliest, even WaitForSeconds{0}.
  // End-of-frame waits are decided above and may resume in the frame they began.
  if (w.frame >= Time::frameCount()) return false;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return Time::time() >= w.until;
    case WaitKind::SecondsRealtime: return Time::unscaledTime() >= w.until;
    default: return false;
  }
}

void RunPass(bool endOfFrame) {
  auto& s = S();
  std::vector<std::uint64_t> ids;
  // Routines started during the pass aren't in this list; Start has already run them to their
  // first wait.
  for (auto& r : s.routines) ids.push_back(r.id);
  for (auto id : ids) {
    RunningRoutine* r = FindRoutine(id);
    if (!r) continue;
    if (r->stopped || !r->owner) {
      Finish(id);
      continue;
    }
    if (!Ready(Deepest(r->root), endOfFrame)) continue;
    if (!Step(id)) Finish(id);
  }
}

}  // namespace

void Scheduler::AddInvoke(Component* owner, std::string name, float delay, float repeatRate, std::function<void()> fn) {
  auto& s = S();
  // A negative delay counts as 0. The call still waits for a RunInvokes pass.
  s.invokes.push_back({s.nextId++, Ref<Component>(owner), owner, std::move(name), Time::time() + std::max(0.0f, delay),
                       repeatRate, std::move(fn)});
}

void Scheduler::CancelInvokes(const Component* owner, std::string_view name, bool all) {
  std::erase_if(S().invokes, [&](const PendingInvoke& p) { return p.ownerKey == owner && (all || p.name == name); });
}

bool Scheduler::IsInvoking(const Component* owner, std::string_view name, bool any) {
  for (auto& p : S().invokes)
    if (p.ownerKey == owner && p.owner && (any || p.name == name)) return true;
  return false;
}

void Scheduler::RunInvokes() {
  auto& s = S();
  float now = Time::time();
  std::vector<PendingInvoke> snapshot;
  for (auto& p : s.invokes)
    if (p.due <= now) snapshot.push_back(p);
  // Calls run by due time; equal times keep the order in which they were added.
  std::stable_sort(snapshot.begin(), snapshot.end(), [](auto& a, auto& b) { return a.due < b.due; });
  for (auto& p : snapshot) {
    auto it = std::find_if(s.invokes.begin(), s.invokes.end(), [&](auto& q) { return q.id == p.id; });
    if (it == s.invokes.end()) continue;  // cancelled by an earlier call
    if (!it->owner) {
      s.invokes.erase(it);
      continue;
    }
    // Counts from the due time, not from now, so lateness doesn't add up: due 1.0 with repeat 0.5,
    // run at 1.02, is next due at 1.5. An entry that is several repeats behind still runs once per
    // pass.
    if (it->repeat > 0) it->due += it->repeat;
    else s.invokes.erase(it);
    // Runs the snapshot's copy, because the call may cancel invokes or add new ones and so move or
    // erase the stored entry.
    p.fn();
  }
  std::erase_if(s.invokes, [](auto& p) { return !p.owner; });
}

Coroutine Scheduler::Start(Component* owner, Routine routine) {
  // On the early returns the routine parameter still owns its frame and destroys it.
  if (!routine.valid()) return {};
  if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the the game object '" +
               (owner->gameObject() ? owner->gameObject()->name : std::string("?")) + "' is inactive!");
    return {};
  }
  auto& s = S();
  std::uint64_t id = s.nextId++;
  s.routines.push_back({id, Ref<Component>(owner), owner, routine.release()});
  if (!Step(id)) Finish(id);
  // The id is returned even if the routine has already finished; stopping it then finds no entry
  // and does nothing.
  return Coroutine{id};
}

void Scheduler::Stop(const Component* owner, Coroutine c) {
  RunningRoutine* r = FindRoutine(c.id);
  if (!r || r->ownerKey != owner) return;
  // Destroying a coroutine that isn't suspended is undefined behaviour, so the running one is only
  // marked and Step reports it as ended.
  if (S().running == c.id) r->stopped = true;  // finished once it yields
  else Finish(c.id);
}

void Scheduler::StopAll(const Component* owner) {
  // Ids are gathered first because Stop can erase from the list being walked.
  std::vector<std::uint64_t> ids;
  for (auto& r : S().routines)
    if (r.ownerKey == owner) ids.push_back(r.id);
  for (auto id : ids) Stop(owner, Coroutine{id});
}

int Scheduler::runningCount() { return static_cast<int>(S().routines.size()); }

void Scheduler::RunRoutines() { RunPass(false); }
void Scheduler::RunEndOfFrame() { RunPass(true); }

void Scheduler::Forget(const Component* owner) {
  CancelInvokes(owner, {}, true);
  StopAll(owner);
}

void Scheduler::Clear() {
  auto& s = S();
  s.invokes.clear();
  // The list is emptied before the frames are destroyed, so destructors that call back find no
  // half-destroyed entries. nextId isn't reset, which keeps old Coroutine handles from matching
  // new routines.
  auto routines = std::move(s.routines);
  s.routines.clear();
  for (auto& r : routines) DestroyRoutineChain(r.root);
  s.running = 0;
}

}  // namespace engine
