/*
 * Holds the state the simulated services share: the active profile, the interactive flag, a log of
 * calls and a generation number. Work goes through detail::Post, which delays it by a number of
 * frames and drops it if Reset has run since. Record adds to the log that Calls, CallsOf and Count
 * read. The state has no lock of its own.
 */
#include "sdk/Services.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "sdk/Internal.h"

namespace sdk {
namespace {

constexpr std::size_t kCallLimit = 10000;

struct State {
  Profile profile;
  bool interactive = false;
  // Raised by each Reset; Post compares it to tell callbacks queued before a reset from those
  // queued after.
  std::uint64_t generation = 1;
  std::vector<CallRecord> calls;
};

State& S() {
  // Built on first use, so a call made during another file's static initialisation still finds it
  // ready.
  static State s;
  return s;
}

}  // namespace

std::string_view ToString(Api api) {
  switch (api) {
    case Api::AdsStart: return "ads.start";
    case Api::AdsRaiseEventsOnMainThread: return "ads.raiseEventsOnMainThread";
    case Api::ConsentUpdate: return "consent.update";
    case Api::ConsentForm: return "consent.form";
    case Api::BannerCreate: return "banner.create";
    case Api::BannerLoad: return "banner.load";
    case Api::BannerDestroy: return "banner.destroy";
    case Api::InterstitialLoad: return "interstitial.load";
    case Api::RewardedLoad: return "rewarded.load";
    case Api::InterstitialShow: return "interstitial.show";
    case Api::RewardedShow: return "rewarded.show";
    case Api::PushDependencyCheck: return "push.dependencyCheck";
    case Api::PushTopicSubscribe: return "push.subscribe";
    case Api::PushTopicUnsubscribe: return "push.unsubscribe";
    case Api::PushPermission: return "push.permission";
    case Api::ReviewRequestFlow: return "review.requestFlow";
    case Api::ReviewLaunchFlow: return "review.launchFlow";
    case Api::TrackingRequest: return "tracking.request";
  }
  return "?";
}

bool Services::Configure(std::string_view profileText) {
  ProfileParse parsed = ParseProfile(profileText);
  // A text that does not parse leaves the active profile as it was.
  if (!parsed.profile) {
    engine::Log::Error("SDK: unknown services profile '" + parsed.error + "' (known: " + ProfilePresetNames() + ")");
    return false;
  }
  SetProfile(*parsed.profile);
  return true;
}

// Callers can pass a Profile that never went through ParseProfile, so the lower limits are applied
// again here. A delay of 0 becomes 1, and a negative, infinite or NaN adSeconds becomes 0; there
// is no upper limit.
void Services::SetProfile(const Profile& profile) {
  Profile p = profile;
  p.loadDelayFrames = std::max(1, p.loadDelayFrames);
  p.answerDelayFrames = std::max(1, p.answerDelayFrames);
  if (!std::isfinite(p.adSeconds) || p.adSeconds < 0) p.adSeconds = 0;
  S().profile = p;
}

// Refers to the live profile, so a later SetProfile or Reset changes what the caller sees through
// it.
const Profile& Services::profile() { return S().profile; }

void Services::SetInteractive(bool interactive) { S().interactive = interactive; }
bool Services::interactive() { return S().interactive; }

void Services::Tick(float unscaledDeltaTime) {
  // A NaN or negative step counts as no time passed, but the ads are still ticked.
  if (!std::isfinite(unscaledDeltaTime) || unscaledDeltaTime < 0) unscaledDeltaTime = 0;
  detail::TickAds(unscaledDeltaTime);
}

void Services::InstallFrameHook() {
  // The first function runs in the early update of a frame; the second gives the hook Reset as its
  // reset action.
  engine::FrameHooks::Add(
      "sdk.services", engine::FramePhase::EarlyUpdate, [] { Tick(engine::Time::unscaledDeltaTime()); }, [] { Reset(); });
}

void Services::Reset() {
  auto& s = S();
  // Callbacks still queued carry the old number and will do nothing when their frame comes, so
  // none of them can touch the module state cleared below.
  ++s.generation;
  s.profile = Profile{};
  s.interactive = false;
  s.calls.clear();
  detail::ResetAdPlatform();
  detail::ResetConsent();
  detail::ResetAds();
  detail::ResetPush();
  detail::ResetReview();
  detail::ResetTracking();
}

// This is the log itself, not a copy. A later Record can move or erase entries, so take CallsOf
// when the records must outlast further calls.
const std::vector<CallRecord>& Services::Calls() { return S().calls; }

std::vector<CallRecord> Services::CallsOf(Api api) {
  std::vector<CallRecord> out;
  for (const CallRecord& c : S().calls)
    if (c.api == api) out.push_back(c);
  return out;
}

int Services::Count(Api api) {
  return static_cast<int>(std::count_if(S().calls.begin(), S().calls.end(), [&](const CallRecord& c) { return c.api == api; }));
}

int Services::Count(Api api, std::string_view unitId) {
  return static_cast<int>(std::count_if(S().calls.begin(), S().calls.end(),
                                        [&](const CallRecord& c) { return c.api == api && c.unitId == unitId; }));
}

void Services::ClearCalls() { S().calls.clear(); }

namespace detail {

void Post(std::function<void()> fn, int frames) {
  // The number is taken when the work is posted and compared when it runs. Work posted in
  // generation 3 is dropped if a Reset has made it 4 by then.
  std::uint64_t generation = S().generation;
  engine::MainThread::Post(
      [generation, fn = std::move(fn)] {
        if (generation == S().generation) fn();
      },
      std::max(1, frames));
}

// The delay is read at posting time, so a profile set afterwards does not move answers already on
// their way.
void PostAnswer(std::function<void()> fn) { Post(std::move(fn), S().profile.answerDelayFrames); }
void PostLoad(std::function<void()> fn) { Post(std::move(fn), S().profile.loadDelayFrames); }

void Record(Api api, std::string unitId, std::string detail) {
  // With 10000 records the oldest 5000 go and the new one makes 5001, so Count can fall during a
  // long run.
  auto& calls = S().calls;
  // A long run must not grow without bound; the oldest half goes.
  if (calls.size() >= kCallLimit) calls.erase(calls.begin(), calls.begin() + kCallLimit / 2);
  calls.push_back({api, std::move(unitId), std::move(detail), engine::Time::frameCount()});
}

}  // namespace detail
}  // namespace sdk
