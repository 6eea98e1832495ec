/*
 * Exercises the life of game objects and components: the order of callbacks, delayed destruction,
 * searches, coroutines, delayed calls, scene changes, prefabs and transforms. Components defined
 * here note what happens to them, either in an event list shared through a global pointer or in
 * their own fields. Tests change the scene, run frames or seconds of a headless application and
 * compare the record with the expected order. Since Start, Update and queued destruction happen
 * while frames run, it matters whether a check stands before or after a run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "TestSupport.h"

using namespace engine;

namespace {

// Null outside a test, in which case probes drop their events.
std::vector<std::string>* g_events = nullptr;

// The name is read when a callback runs, so events show whether tagName had been set by then.
struct Probe : Component {
  std::string tagName = "p";
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override { Add("Update"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }
  void Add(const std::string& what) {
    if (g_events) g_events->push_back(tagName + "." + what);
  }
};

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events = &events; }
  // The members are destroyed after this, events first and app later. Clearing the pointer keeps a
  // callback during the application's shutdown from writing to a list that is gone.
  void TearDown() override { g_events = nullptr; }
  // Empties the list as it returns it, so a check sees just the events since the previous one.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  nolu::test::TempFolder tmp_{"nolu-core"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(CoreTest, ActiveObjectAwakesAtOnceAndStartsBeforeFirstUpdate) {
  auto* go = GameObject::Create("A");
  go->AddComponent<Probe>();
  // Both callbacks ran inside AddComponent, before any frame.
  EXPECT_EQ(Take(), (Events{"p.Awake", "p.OnEnable"}));
  app.RunFrames(2);
  // Two frames give one Start and two Updates, so Start isn't repeated.
  EXPECT_EQ(Take(), (Events{"p.Start", "p.Update", "p.Update"}));
}

TEST_F(CoreTest, ComponentOnInactiveObjectWaitsForActivationOfItsParent) {
  auto* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  auto* child = GameObject::Create("Child", parent->transform());
  auto* probe = child->AddComponent<Probe>();
  app.RunFrames(1);
  // Neither Awake nor a frame callback may reach a component below an inactive parent, even though
  // the child's own flag is on.
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Events{"p.Awake", "p.OnEnable"}));
  probe->SetEnabled(false);
  parent->SetActive(false);
  parent->SetActive(true);
  // Switching the parent off and on adds nothing here, because a component disabled by itself
  // stays out of it.
  EXPECT_EQ(Take(), (Events{"p.OnDisable"}));
  probe->SetEnabled(true);
  app.RunFrames(1);
  // No frame ran while the probe was first enabled, so its Start was still due; Awake isn't
  // repeated.
  EXPECT_EQ(Take(), (Events{"p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(CoreTest, BuildScopeHoldsAwakeUntilFieldsAreSet) {
  Probe* probe = nullptr;
  {
    // Awake is held back until this object's scope ends, which is why the closing brace must come
    // before the check.
    BuildScope scope;
    probe = GameObject::Create("A")->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty());
    probe->tagName = "configured";
  }
  EXPECT_EQ(Take(), (Events{"configured.Awake", "configured.OnEnable"}));
}

struct Destroyer : Component {
  Ref<GameObject> victim;
  void Update() override {
    // The reference turns false once the victim is gone, so later frames don't destroy it twice.
    if (victim) Destroy(victim.get());
  }
};

TEST_F(CoreTest, DestructionDuringUpdateTakesEffectAtEndOfFrameAndNullsRefs) {
  auto* victim = GameObject::Create("Victim");
  auto* probe = victim->AddComponent<Probe>();
  auto* killer = GameObject::Create("Killer")->AddComponent<Destroyer>();
  killer->victim = victim;
  Ref<Probe> ref(probe);
  // Throws away the Awake and OnEnable events from the setup.
  Take();
  app.RunFrames(1);
  // The victim comes first in hierarchy order, so its Update still ran this frame.
  EXPECT_EQ(Take(), (Events{"p.Start", "p.Update", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(GameObject::Find("Victim"), nullptr);
  EXPECT_FALSE(killer->victim);
}

TEST_F(CoreTest, LookupsFollowHierarchyOrderAndRespectInactive) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B", a->transform());
  auto* c = GameObject::Create("C");
  b->tag = "Cloth";
  c->tag = "Cloth";
  b->AddComponent<Probe>()->tagName = "b";
  c->AddComponent<Probe>()->tagName = "c";
  EXPECT_EQ(GameObject::Find("A/B"), b);
  // B comes first because its root A stands before C, although B is itself a child.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Cloth"), (std::vector<GameObject*>{b, c}));
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("B"), nullptr);
  // Inactive A hides the probe on B, leaving the one on C.
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
  auto all = FindObjectsOfType<Probe>(true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->tagName, "b");
  // The search respects the inactive state of the object it starts from; passing true lifts that.
  EXPECT_EQ(a->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_NE(a->GetComponentInChildren<Probe>(true), nullptr);
}

// What a search over the hierarchy must find, walked afresh every time.
std::vector<Probe*> ProbesByWalk(bool includeInactive) {
  std::vector<Probe*> out;
  std::vector<GameObject*> stack(World::roots().rbegin(), World::roots().rend());
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    // Skipping an object skips everything below it, since its children are never pushed. That is
    // why activeSelf is enough: an inactive ancestor has already cut the branch off.
    if (go->isPendingDestroy() || (!includeInactive && !go->activeSelf())) continue;
    for (Probe* p : go->GetComponents<Probe>()) out.push_back(p);
    const auto& ch = go->transform()->children();
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  return out;
}

TEST_F(CoreTest, RepeatedSearchesSeeEveryChangeOfTheHierarchy) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", a->transform());
  GameObject* c = GameObject::Create("C", a->transform());
  GameObject* d = GameObject::Create("D");
  Probe* pb = b->AddComponent<Probe>();
  c->AddComponent<Probe>();
  d->AddComponent<Probe>();
  // The changes build on each other: each starts from the hierarchy the previous one left, so
  // their order matters. For example, B moves under D before D is destroyed, and so goes with it.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing", [] {}},
      {"a component added", [&] { a->AddComponent<Probe>(); }},
      {"an object deactivated", [&] { b->SetActive(false); }},
      {"an object activated", [&] { b->SetActive(true); }},
      {"a parent deactivated", [&] { a->SetActive(false); }},
      {"a parent activated", [&] { a->SetActive(true); }},
      {"siblings reordered", [&] { c->transform()->SetAsFirstSibling(); }},
      {"roots reordered", [&] { d->transform()->SetSiblingIndex(0); }},
      {"an object moved to another parent", [&] { b->transform()->SetParent(d->transform(), false); }},
      {"an object made a root", [&] { c->transform()->SetParent(nullptr, false); }},
      {"an object created", [&] { GameObject::Create("E", c->transform())->AddComponent<Probe>(); }},
      {"a component queued for destruction", [&] { Object::Destroy(pb); }},
      {"queued destructions done", [&] { World::FlushDestroyed(); }},
      {"an object queued for destruction", [&] { Object::Destroy(d); }},
      {"queued destructions done again", [&] { World::FlushDestroyed(); }},
  };
  for (const auto& [what, change] : changes) {
    FindObjectsOfType<Probe>();  // a search before the change, which must not be answered again
    // Both kinds of search are made beforehand, so that a remembered answer of either kind would
    // be caught if it outlived the change.
    FindObjectsOfType<Probe>(true);
    change();
    EXPECT_EQ(FindObjectsOfType<Probe>(), ProbesByWalk(false)) << what;
    EXPECT_EQ(FindObjectsOfType<Probe>(true), ProbesByWalk(true)) << what;
    // The single search must agree with the first entry of the walk, or give null when the walk
    // finds nothing.
    EXPECT_EQ(FindObjectOfType<Probe>(), ProbesByWalk(false).empty() ? nullptr : ProbesByWalk(false).front()) << what;
  }
}

// The stamps form a timeline: one at the start, one after a frame, one after half a second, then
// the child's -1 and a last one from the parent.
struct Timed : Component {
  int fired = 0;
  std::vector<float> stamps;
  Routine Steps() {
    stamps.push_back(Time::time());
    co_await NextFrame{};
    stamps.push_back(Time::time());
    co_await WaitForSeconds{0.5f};
    stamps.push_back(Time::time());
    // The parent goes on once the child has finished, so the child's mark must stand before the
    // parent's next stamp.
    co_await Child();
    stamps.push_back(Time::time());
  }
  Routine Child() {
    co_await WaitForSeconds{0.25f};
    stamps.push_back(-1);
  }
};

TEST_F(CoreTest, RoutinesResumeOnLaterFramesAndAwaitChildren) {
  auto* t = GameObject::Create("T")->AddComponent<Timed>();
  t->StartCoroutine(t->Steps());
  ASSERT_EQ(t->stamps.size(), 1u);  // runs to its first wait at once
  app.RunFrames(1);
  ASSERT_EQ(t->stamps.size(), 2u);
  app.RunSeconds(0.5f);
  ASSERT_EQ(t->stamps.size(), 3u);
  // The small allowance is for rounding in summed float times.
  EXPECT_GE(t->stamps[2] - t->stamps[1], 0.5f - 1e-4f);
  app.RunSeconds(0.3f);
  // 0.3 seconds covers the child's 0.25, so both its mark and the parent's last stamp have
  // arrived.
  ASSERT_EQ(t->stamps.size(), 5u);
  EXPECT_EQ(t->stamps[3], -1);
  EXPECT_EQ(Scheduler::runningCount(), 0);
}

TEST_F(CoreTest, RoutineAndInvokeStopWithTheirComponent) {
  auto* go = GameObject::Create("T");
  auto* t = go->AddComponent<Timed>();
  t->StartCoroutine(t->Steps());
  t->Invoke("Fire", 0.2f, [t] { ++t->fired; });
  EXPECT_TRUE(t->IsInvoking("Fire"));
  Destroy(go);
  // Runs well past the 0.2 second delay. The pointer t is not read afterwards, because its object
  // has been destroyed by then.
  app.RunSeconds(1.0f);
  EXPECT_EQ(Scheduler::runningCount(), 0);
}

TEST_F(CoreTest, InvokeRunsOnceAfterItsDelayAndCanBeCancelled) {
  auto* t = GameObject::Create("T")->AddComponent<Timed>();
  t->Invoke("Fire", 0.5f, [t] { ++t->fired; });
  // Adds 100 so that a failed cancellation is easy to tell: the count would be 101 instead of 1.
  t->Invoke("Other", 0.5f, [t] { t->fired += 100; });
  t->CancelInvoke("Other");
  app.RunSeconds(0.4f);
  EXPECT_EQ(t->fired, 0);
  // 0.4 plus 0.2 seconds passes the delay of 0.5; the further second below shows that the call
  // doesn't repeat.
  app.RunSeconds(0.2f);
  EXPECT_EQ(t->fired, 1);
  EXPECT_FALSE(t->IsInvoking());
  app.RunSeconds(1);
  EXPECT_EQ(t->fired, 1);
}

TEST_F(CoreTest, DeactivationStopsRoutines) {
  auto* go = GameObject::Create("T");
  auto* t = go->AddComponent<Timed>();
  t->StartCoroutine(t->Steps());
  go->SetActive(false);
  // Routines end inside SetActive itself, without a frame in between.
  EXPECT_EQ(Scheduler::runningCount(), 0);
  // Created before the refused start, so that its error message is captured.
  LogCapture log;
  t->StartCoroutine(t->Steps());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

// Leaves a call pending for a second, to see whether it outlives its component.
struct Scheduling : Component {
  void Start() override {
    Invoke("GoOn", 1.0f, [] { Log::Info("should not run"); });
  }
};

TEST_F(CoreTest, SceneLoadKeepsPersistentObjectsAndDropsCallsOfDestroyedOnes) {
  SceneManager::Register("One", [] {
    auto* keep = GameObject::Create("Keeper");
    keep->AddComponent<Probe>()->tagName = "keep";
    // Keeps this object through the change to the second scene, while Local is dropped with the
    // first.
    DontDestroyOnLoad(keep);
    GameObject::Create("Local")->AddComponent<Scheduling>();
  });
  SceneManager::Register("Two", [] { GameObject::Create("Fresh")->AddComponent<Probe>()->tagName = "fresh"; });
  std::vector<std::string> loaded;
  SceneManager::sceneLoaded().AddListener([&](const std::string& n) { loaded.push_back(n); });
  app.LoadScene("One");
  // Start runs in this frame and schedules the delayed call.
  app.RunFrames(1);
  Take();
  LogCapture log;
  struct Loader : Component {
    // Asks for the new scene in the middle of an Update, while the objects of the old one are
    // still being worked on. The change is complete when that frame ends.
    void Update() override { SceneManager::LoadScene("Two"); Destroy(this); }
  };
  GameObject::Create("Loader")->AddComponent<Loader>();
  app.RunFrames(1);
  EXPECT_EQ(SceneManager::activeSceneName(), "Two");
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("Local"), nullptr);
  EXPECT_NE(GameObject::Find("Fresh"), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"One", "Two"}));
  // Two seconds exceed the one-second delay, so a surviving call would have logged by now.
  app.RunSeconds(2);
  EXPECT_FALSE(log.Contains("should not run"));
  app.LoadScene("Missing");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing"));
  // A failed load reports an error and leaves the current scene in place.
  EXPECT_EQ(SceneManager::activeSceneName(), "Two");
}

TEST_F(CoreTest, PrefabInstancesAreIndependentAndAwakeAfterTheFactory) {
  // The factory sets tagName after AddComponent, yet the events below carry "item": Instantiate
  // holds Awake back until the factory has returned.
  Prefab prefab("Item", [](Transform* parent) {
    auto* go = GameObject::Create("Item", parent);
    go->AddComponent<Probe>()->tagName = "item";
    GameObject::Create("Icon", go->transform());
    return go;
  });
  auto* holder = GameObject::Create("Holder");
  auto* a = Instantiate(prefab, holder->transform());
  auto* b = Instantiate(prefab, holder->transform());
  EXPECT_NE(a, b);
  EXPECT_EQ(holder->transform()->childCount(), 2);
  EXPECT_EQ(Take(), (Events{"item.Awake", "item.OnEnable", "item.Awake", "item.OnEnable"}));
  EXPECT_NE(a->transform()->Find("Icon"), nullptr);
}

TEST_F(CoreTest, TransformHierarchyComposesAndReparentingKeepsWorldPosition) {
  auto* a = GameObject::Create("A");
  a->transform()->SetLocalPosition({100, 50, 0});
  a->transform()->SetLocalScale({2, 2, 1});
  a->transform()->SetLocalEulerAngles({0, 0, 90});
  auto* b = GameObject::Create("B", a->transform());
  b->transform()->SetLocalPosition({10, 0, 0});
  Vector3 p = b->transform()->position();
  // The parent's scale turns the offset 10, 0 into 20, 0, the quarter turn makes it 0, 20, and
  // adding 100, 50 gives 100, 70.
  EXPECT_NEAR(p.x, 100, 1e-3);
  EXPECT_NEAR(p.y, 70, 1e-3);
  b->transform()->SetParent(nullptr);
  EXPECT_NEAR(b->transform()->position().y, 70, 1e-3);
  // To look the same without a parent, B takes over the scale of 2 and the turn of 90 degrees as
  // its own.
  EXPECT_NEAR(b->transform()->localScale().x, 2, 1e-4);
  EXPECT_NEAR(b->transform()->eulerAngles().z, 90, 1e-3);
}

// Makes two applications in turn instead of using the fixture. The inner block ends the first one
// before the second is created.
TEST(CoreIsolation, NothingSurvivesIntoTheNextApplication) {
  {
    nolu::test::TempFolder tmp{"nolu-iso"};
    Application app({.headless = true, .dataDir = tmp.str()});
    auto* go = GameObject::Create("Leftover");
    DontDestroyOnLoad(go);
    // Leaves behind a persistent object with a five-second call, the things most likely to leak
    // into the next run.
    go->AddComponent<Timed>()->Invoke("x", 5, [] {});
    app.RunFrames(3);
    Log::Info("logged in the first run");
  }
  nolu::test::TempFolder tmp{"nolu-iso"};
  Application app({.headless = true, .dataDir = tmp.str()});
  EXPECT_EQ(GameObject::Find("Leftover"), nullptr);
  EXPECT_EQ(World::objectCount(), 0u);
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_FALSE(Log::Contains("logged in the first run")) << "the log history is the run's own";
}

}  // namespace
