/*
 * Clears services and preferences before each test, so no profile or saved value carries over;
 * tests choose a profile with Use and let time pass with Frames or Seconds.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/Services.h"
#include "TestSupport.h"

namespace servicestest {

// A headless application with the simulated services ticking in its frame loop and empty preferences.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdk::Services::Reset();
    sdk::Services::InstallFrameHook();
    engine::PlayerPrefs::DeleteAll();
  }
  void TearDown() override { engine::PlayerPrefs::DeleteAll(); }

  template <class T>
  T* Make(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
  void Frames(int n) { app.RunFrames(n); }
  void Seconds(float s) { app.RunSeconds(s); }
  // A refused profile ends only this helper: the test is marked as failed, but its next lines
  // still run.
  static void Use(const char* profileText) { ASSERT_TRUE(sdk::Services::Configure(profileText)) << profileText; }

  nolu::test::TempFolder tmp_{"nolu-services"};
  engine::Application app{engine::ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
};

}  // namespace servicestest
