/*
 * Holds the live object hierarchy in one shared state and drives component callbacks from it.
 * RefreshComponent delivers Awake, OnEnable and OnDisable by comparing a component's flags with
 * its current state, and does nothing while a build scope is open. Destruction has two steps:
 * QueueDestroy marks objects as pending, and FlushDestroyed later runs the final callbacks and
 * deletes them. The frame passes work on a snapshot of components, and a component needs RunStarts
 * before it gets Update or LateUpdate.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct DelayedDestroy {
  Ref<Object> target;
  // Measured on Time::time(), which follows the time scale: at scale 0.5 a delay of 2 s lasts 4 s
  // unscaled, and at scale 0 it does not run down.
  float due;
};

struct WorldState {
  std::vector<GameObject*> roots;
  // Keyed by the raw pointer so that DestroyNow can erase by it; erasing the entry deletes the
  // object. The roots list owns nothing.
  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned;
  std::vector<Ref<Object>> destroyQueue;
  std::vector<DelayedDestroy> delayed;
  int buildDepth = 0;
  bool inFrame = false;
};

WorldState& W() {
  static WorldState w;
  return w;
}

std::uint64_t g_hierarchyVersion = 0;

// Snapshot of components in hierarchy order (raw pointers are safe within a frame: deletion is deferred).
std::vector<Component*> LiveComponents() {
  std::vector<Component*> out;
  for (GameObject* go : AllGameObjects(false))
    for (auto& c : go->components()) out.push_back(c.get());
  return out;
}

}  // namespace

std::vector<GameObject*>& World::roots() { return W().roots; }

std::uint64_t World::hierarchyVersion() { return g_hierarchyVersion; }
void World::NoteHierarchyChange() { ++g_hierarchyVersion; }

void World::Adopt(GameObject* go) { W().owned.emplace(go, std::unique_ptr<GameObject>(go)); }
std::size_t World::objectCount() { return W().owned.size(); }
bool World::inFrame() { return W().inFrame; }
void World::SetInFrame(bool on) { W().inFrame = on; }

void World::AddRoot(GameObject* go, int index) {
  auto& r = W().roots;
  // A negative index, or one past the end, appends.
  if (index < 0 || index > static_cast<int>(r.size())) r.push_back(go);
  else r.insert(r.begin() + index, go);
  NoteHierarchyChange();
}

void World::RemoveRoot(GameObject* go) {
  auto& r = W().roots;
  r.erase(std::remove(r.begin(), r.end(), go), r.end());
  NoteHierarchyChange();
}

bool World::building() { return W().buildDepth > 0; }
void World::BeginBuild() { ++W().buildDepth; }
void World::EndBuild() {
  // Only the outermost scope delivers: closing a nested one takes the depth from 2 to 1 and
  // returns here.
  if (--W().buildDepth > 0) return;
  W().buildDepth = 0;
  // Deliver the held-back Awake/OnEnable in hierarchy order.
  std::vector<GameObject*> all = AllGameObjects(false);
  // Held as Refs because each callback runs other code; the check below skips a component that is
  // gone by its turn.
  std::vector<Ref<Component>> comps;
  for (GameObject* go : all)
    for (auto& c : go->components()) comps.emplace_back(c.get());
  for (auto& c : comps)
    if (c) RefreshComponent(c.get());
}

// Repeated calls are harmless, since awoken_ and enabledCalled_ record what was delivered. Awake
// needs only an active object, while OnEnable also needs the component enabled, so a disabled
// component on an active object gets Awake now and OnEnable later.
void World::RefreshComponent(Component* c) {
  if (building() || c->pendingDestroy_) return;
  GameObject* go = c->gameObject_;
  if (!go || go->pendingDestroy_) return;
  if (dynamic_cast<Transform*>(c)) return;
  Ref<Component> self(c);
  bool activeHier = go->activeInHierarchy();
  if (activeHier && !c->awoken_) {
    // Set before the call, so a refresh triggered from inside Awake does not deliver it twice.
    c->awoken_ = true;
    c->Awake();
    if (!self || c->pendingDestroy_) return;
    // Awake may have changed the object's active state, so it is read again before OnEnable is
    // decided.
    activeHier = go->activeInHierarchy();
  }
  bool alive = activeHier && c->enabled_ && c->awoken_;
  if (alive && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  } else if (!alive && c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  if (!self) return;
  // Tied to the object's state, not the component's: disabling just the component does not stop
  // its scheduled work here.
  if (!go->activeInHierarchy()) Scheduler::StopAll(c);
}

void World::RefreshHierarchy(GameObject* go) {
  if (building()) return;
  std::vector<Ref<Component>> comps;
  for (GameObject* g : go->SelfAndDescendants(true))
    for (auto& c : g->components()) comps.emplace_back(c.get());
  for (auto& c : comps)
    if (c) RefreshComponent(c.get());
}

void World::QueueDestroy(Object* obj, float delaySeconds) {
  auto& w = W();
  // A delayed target is not marked pending yet, so it stays live until FlushDestroyed finds it
  // due.
  if (delaySeconds > 0) {
    w.delayed.push_back({Ref<Object>(obj), Time::time() + delaySeconds});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    if (go->pendingDestroy_) return;
    // The whole subtree is marked at once, but only its top object is queued; DestroyNow gathers
    // the rest.
    for (GameObject* g : go->SelfAndDescendants(true)) {
      g->pendingDestroy_ = true;
      for (auto& c : g->components_) c->pendingDestroy_ = true;
    }
    go->pendingDestroy_ = true;
    NoteHierarchyChange();
    w.destroyQueue.emplace_back(obj);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("Destroying a Transform is not permitted; destroy the game object instead");
      return;
    }
    if (c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    // Searches such as Transform::Find skip pending objects, so marking already counts as a
    // hierarchy change.
    NoteHierarchyChange();
    w.destroyQueue.emplace_back(obj);
  }
}

void World::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  Scheduler::Forget(c);
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  // Repeated because OnDisable or OnDestroy may have scheduled new work for this component.
  Scheduler::Forget(c);
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) {
    // Moved out first, so the component's destructor runs at the end of this block, when the list
    // no longer contains it.
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
    NoteHierarchyChange();
  }
}

void World::DestroyNow(GameObject* go) {
  std::vector<GameObject*> subtree;
  // Collect through transforms directly: everything below is pending, so SelfAndDescendants would skip it.
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    subtree.push_back(g);
    auto& ch = g->transform()->children();
    // Pushed in reverse so the first child is popped first: a parent with children A and B yields
    // parent, A, A's descendants, then B.
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  for (GameObject* g : subtree)
    for (auto& c : g->components_) {
      Scheduler::Forget(c.get());
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
    }
  // A second pass, so every OnDisable in the subtree has run before the first OnDestroy, and no
  // object of it has been deleted yet.
  for (GameObject* g : subtree)
    for (auto& c : g->components_) {
      if (c->awoken_ && !dynamic_cast<Transform*>(c.get())) c->OnDestroy();
      Scheduler::Forget(c.get());
    }
  go->transform()->Detach();
  auto& owned = W().owned;
  // Parents precede their descendants in subtree, so going backwards deletes children before
  // parents.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) owned.erase(*it);
  NoteHierarchyChange();
}

void World::FlushDestroyed() {
  auto& w = W();
  float now = Time::time();
  std::vector<Ref<Object>> due;
  std::erase_if(w.delayed, [&](DelayedDestroy& d) {
    if (!d.target) return true;
    if (d.due <= now) {
      due.push_back(d.target);
      return true;
    }
    return false;
  });
  for (auto& d : due)
    if (d) QueueDestroy(d.get(), 0);
  // Destruction callbacks may destroy more; keep going until the queue is empty.
  for (int guard = 0; !w.destroyQueue.empty() && guard < 1000; ++guard) {
    // Taken out of the shared state because callbacks may append to destroyQueue during the loop;
    // those entries wait for the next round. After 1000 rounds the remainder stays queued for a
    // later flush.
    auto queue = std::move(w.destroyQueue);
    w.destroyQueue.clear();
    for (auto& r : queue) {
      Object* o = r.get();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(go);
      else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
    }
  }
}

void World::DestroySceneObjects() {
  std::vector<GameObject*> doomed;
  for (GameObject* r : W().roots)
    if (!r->dontDestroyOnLoad_) doomed.push_back(r);
  for (GameObject* r : doomed) QueueDestroy(r, 0);
  FlushDestroyed();
}

void World::DestroyAll() {
  auto& w = W();
  w.delayed.clear();
  // A copy, since destroying a root removes it from w.roots.
  std::vector<GameObject*> doomed = w.roots;
  for (GameObject* r : doomed) QueueDestroy(r, 0);
  FlushDestroyed();
  w.destroyQueue.clear();
  w.roots.clear();
  // Deletes objects the flush did not reach, such as ones created by tear-down callbacks; World
  // sends these no OnDisable or OnDestroy.
  w.owned.clear();
  // The version is raised, not reset, so a number remembered from before the tear-down does not
  // match again.
  NoteHierarchyChange();
  w.buildDepth = 0;
  w.inFrame = false;
}

void World::RunStarts() {
  for (Component* c : LiveComponents()) {
    // Flags are tested at each component's turn, so one disabled or destroyed by an earlier Start
    // is skipped. It stays unstarted and gets its Start in a later pass if enabled again.
    if (c->pendingDestroy_ || c->started_ || !c->enabledCalled_) continue;
    c->started_ = true;
    c->Start();
  }
}

void World::RunUpdates() {
  // A component added during this pass is not in the snapshot, and it needs RunStarts before its
  // first Update.
  for (Component* c : LiveComponents())
    if (c->started_ && c->enabledCalled_ && !c->pendingDestroy_) c->Update();
}

void World::RunLateUpdates() {
  for (Component* c : LiveComponents())
    if (c->started_ && c->enabledCalled_ && !c->pendingDestroy_) c->LateUpdate();
}

}  // namespace engine
