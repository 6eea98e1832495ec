#pragma once
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "sdk/Services.h"

namespace sdktest {

// Fresh services and an empty main-thread queue per test; Frames() stands in for the frame loop.
class SdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::MainThread::Clear();
    sdk::Services::Reset();
  }
  void TearDown() override {
    sdk::Services::Reset();
    engine::MainThread::Clear();
  }

  static void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) {
      engine::MainThread::RunDue();
      sdk::Services::Tick(dt);
    }
  }
  static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  static void Use(const char* profileText) { ASSERT_TRUE(sdk::Services::Configure(profileText)) << profileText; }
};

}  // namespace sdktest
