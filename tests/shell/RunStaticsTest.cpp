/*
 * Runs two Applications one after the other in a single process to show that static state does not
 * leak between them. The first run adds listeners, raises the tween flag and registers a
 * MakingMgr; the second must find all of these back at their starting values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "services/AdsManager.h"
#include "services/RequestTrackingAuthorizationPlugin.h"
#include "shell/LocalizeManager.h"
#include "shell/MakingMgr.h"
#include "shell/TweenMgr.h"
#include "TestSupport.h"

using namespace engine;

namespace {

std::unique_ptr<Application> NewApp() {
  // The function-local static is created on the first call and lives until the process ends, so
  // both runs share one data folder that outlasts them.
  static const nolu::test::TempFolder data{"nolu-run-statics"};
  return std::make_unique<Application>(ApplicationOptions{.headless = true, .dataDir = data.str()});
}

// What one run leaves in the managers' statics is gone when the next begins.
TEST(RunStaticsTest, NotificationsFlagsAndRegistrationsStartEachRunEmpty) {
  auto app = NewApp();
  const int bannerBaseline = AdsManager::OnLoadedBanner.listenerCount();
  EXPECT_EQ(bannerBaseline, 1) << "the banner notice always has its empty listener";
  AdsManager::OnLoadedBanner.AddListener([](bool) {});
  RequestTrackingAuthorizationPlugin::OnRequestTA.AddListener([](bool) {});
  LocalizeManager::LocalizeChanged.AddListener([] {});
  TweenMgr::isTweening = true;
  auto* making = GameObject::Create("MakingMgr")->AddComponent<MakingMgr>();
  EXPECT_EQ(MakingMgr::GetInst(), making);

  // The old Application must be gone first. Assigning NewApp() directly would build the second one
  // while the first still existed.
  app.reset();
  app = NewApp();
  EXPECT_EQ(AdsManager::OnLoadedBanner.listenerCount(), bannerBaseline);
  EXPECT_EQ(RequestTrackingAuthorizationPlugin::OnRequestTA.listenerCount(), 0);
  EXPECT_EQ(LocalizeManager::LocalizeChanged.listenerCount(), 0);
  EXPECT_FALSE(TweenMgr::isTweening);
  EXPECT_EQ(AdsManager::Instance.get(), nullptr);
  auto* fresh = GameObject::Create("MakingMgr")->AddComponent<MakingMgr>();
  EXPECT_EQ(MakingMgr::GetInst(), fresh);
}

}  // namespace
