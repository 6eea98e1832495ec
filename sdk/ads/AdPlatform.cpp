/*
 * Starts the simulated ad SDK and keeps two flags in one function-local state. Start only
 * schedules the work: the started flag turns true when the posted answer runs, so IsStarted stays
 * false until then.
 */
#include "sdk/ads/AdPlatform.h"

#include <utility>

#include "engine/core/Log.h"
#include "sdk/Internal.h"

namespace sdk::ads {
namespace {

struct State {
  bool started = false;
  bool raiseOnMainThread = false;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

void AdPlatform::Start(std::function<void(const InitializationStatus&)> onComplete) {
  detail::Record(Api::AdsStart);
  auto finish = [onComplete = std::move(onComplete)] {
    if (!S().started) engine::Log::Info("SDK ads: started");
    S().started = true;
    if (onComplete) onComplete(InitializationStatus{true, "simulated ad network ready"});
  };
  // A second Start made before the first answer has run also goes through PostAnswer. Each call
  // carries its own callback, while the log line is written once.
  if (S().started) detail::Post(std::move(finish), 1);
  else detail::PostAnswer(std::move(finish));
}

bool AdPlatform::IsStarted() { return S().started; }

void AdPlatform::SetRaiseAdEventsOnMainThread(bool onMainThread) {
  detail::Record(Api::AdsRaiseEventsOnMainThread, {}, onMainThread ? "onMainThread=true" : "onMainThread=false");
  S().raiseOnMainThread = onMainThread;
}

bool AdPlatform::raiseAdEventsOnMainThread() { return S().raiseOnMainThread; }

}  // namespace sdk::ads

void sdk::detail::ResetAdPlatform() { sdk::ads::S() = {}; }
