#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Singleton.h"
#include "TestSupport.h"

using namespace engine;

namespace {

enum class Rule { KeepFirst, LogAndLeave, RegisterFirst };

// One probe class per rule, so the slots do not share state between rows.
template <Rule R>
struct Probe : Component {
  static inline Singleton<Probe> _inst;
  static Probe* GetInst() { return _inst.Get("Probe Instance is Null"); }
  bool registered = false;
  void Awake() override {
    if constexpr (R == Rule::KeepFirst) registered = _inst.KeepFirst(this);
    if constexpr (R == Rule::LogAndLeave) registered = _inst.LogAndLeave(this, "Probe Already Set");
    if constexpr (R == Rule::RegisterFirst) registered = _inst.RegisterFirst(this);
  }
};

inline RunScoped<Event<bool>> g_notice;

std::unique_ptr<Application> NewApp() {
  static const nolu::test::TempFolder data{"singleton"};
  return std::make_unique<Application>(ApplicationOptions{.headless = true, .dataDir = data.str()});
}

struct Outcome {
  bool newcomerAlive;       // after a frame
  bool newcomerSurvivesLoad;  // the newcomer's object across a scene load (when it lives)
  const char* error;        // logged by the newcomer, or null
};

template <Rule R>
void CheckRule(const Outcome& want) {
  SCOPED_TRACE(static_cast<int>(R));
  auto app = NewApp();
  SceneManager::Register("Empty", [] {});
  auto* first = GameObject::Create("First")->AddComponent<Probe<R>>();
  EXPECT_TRUE(first->registered);
  EXPECT_EQ(Probe<R>::GetInst(), first);

  LogCapture log;
  auto* second = GameObject::Create("Second")->AddComponent<Probe<R>>();
  Ref<GameObject> secondGo(second->gameObject());
  EXPECT_FALSE(second->registered);
  app->RunFrames(1);
  EXPECT_EQ(static_cast<bool>(secondGo), want.newcomerAlive);
  EXPECT_EQ(Probe<R>::GetInst(), first) << "the first stays registered";
  if (want.error) EXPECT_TRUE(log.Contains(LogLevel::Error, want.error));
  else EXPECT_FALSE(log.Contains(LogLevel::Error, "Probe"));

  // Destroyed counts as absent: the look-up logs the class's text, and the next one registers.
  Destroy(first->gameObject());
  if (secondGo) Destroy(secondGo.get());
  app->RunFrames(1);
  LogCapture absent;
  EXPECT_EQ(Probe<R>::GetInst(), nullptr);
  EXPECT_TRUE(absent.Contains(LogLevel::Error, "Probe Instance is Null"));
  auto* third = GameObject::Create("Third")->AddComponent<Probe<R>>();
  EXPECT_TRUE(third->registered);
  EXPECT_EQ(Probe<R>::GetInst(), third);

  // Keep-first survives scene loads on its own; the others leave that to their class.
  Ref<GameObject> thirdGo(third->gameObject());
  app->LoadScene("Empty");
  app->RunFrames(1);
  EXPECT_EQ(static_cast<bool>(thirdGo), want.newcomerSurvivesLoad);

  // The next run starts empty even while an object of this one would still be reachable.
  g_notice.AddListener([](bool) {});
  app.reset();
  EXPECT_EQ(Probe<R>::_inst.get(), nullptr);
  EXPECT_EQ(g_notice.listenerCount(), 0);
  app = NewApp();
  EXPECT_EQ(Probe<R>::_inst.get(), nullptr);
  auto* fresh = GameObject::Create("Fresh")->AddComponent<Probe<R>>();
  EXPECT_TRUE(fresh->registered);
}

TEST(SingletonTest, EachRuleKeepsTheFirstAndTreatsNewcomersAndDestroyedOnesAsItSays) {
  CheckRule<Rule::KeepFirst>({.newcomerAlive = false, .newcomerSurvivesLoad = true, .error = nullptr});
  CheckRule<Rule::LogAndLeave>({.newcomerAlive = true, .newcomerSurvivesLoad = false, .error = "Probe Already Set"});
  CheckRule<Rule::RegisterFirst>({.newcomerAlive = true, .newcomerSurvivesLoad = false, .error = nullptr});
}

TEST(SingletonTest, SameInstanceClaimingTwiceStaysRegistered) {
  auto app = NewApp();
  auto* p = GameObject::Create("P")->AddComponent<Probe<Rule::KeepFirst>>();
  EXPECT_TRUE(Probe<Rule::KeepFirst>::_inst.KeepFirst(p));
  app->RunFrames(1);
  EXPECT_EQ(Probe<Rule::KeepFirst>::GetInst(), p);
}

}  // namespace
