#pragma once
// The simulated services as a whole: the active profile, the per-frame tick, and the record of every
// call the game made, for tests and logs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/Profile.h"

namespace sdk {

// Every call the services record.
enum class Api {
  AdsStart,
  AdsRaiseEventsOnMainThread,
  ConsentUpdate,
  ConsentForm,
  BannerCreate,
  BannerLoad,
  BannerDestroy,
  InterstitialLoad,
  RewardedLoad,
  InterstitialShow,
  RewardedShow,
  PushDependencyCheck,
  PushTopicSubscribe,
  PushTopicUnsubscribe,
  PushPermission,
  ReviewRequestFlow,
  ReviewLaunchFlow,
  TrackingRequest,
};

std::string_view ToString(Api api);

struct CallRecord {
  Api api;
  std::string unitId;  // ad unit or topic, when the call has one
  std::string detail;  // request parameters, as "name=value" pairs
  std::int64_t frame;  // main-thread frame the call was made in
};

class Services {
 public:
  // Applies a `--services` profile text; an unknown name logs an error and keeps the current profile.
  [[nodiscard]] static bool Configure(std::string_view profileText);
  static void SetProfile(const Profile& profile);
  static const Profile& profile();

  // Interactive (a window): a finished full-screen ad waits for its close button. Otherwise it closes
  // by itself when its countdown ends, so headless runs can watch ads.
  static void SetInteractive(bool interactive);
  static bool interactive();

  // Called by the application once per frame with the frame's unscaled time step.
  static void Tick(float unscaledDeltaTime);
  // Alternative to calling Tick: a frame hook of the running engine::Application that ticks the
  // services early in every frame and resets them when the application is torn down.
  static void InstallFrameHook();

  // Forgets all state (ads, consent, push, review, tracking, record) and answers still pending,
  // and returns to the default profile, non-interactive. For tests and application tear-down.
  static void Reset();

  static const std::vector<CallRecord>& Calls();
  static std::vector<CallRecord> CallsOf(Api api);
  static int Count(Api api);
  static int Count(Api api, std::string_view unitId);
  static void ClearCalls();
};

}  // namespace sdk
