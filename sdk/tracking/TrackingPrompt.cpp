/*
 * Answers tracking-permission requests from one stored status. The first answer delivered settles
 * it from the active profile, and later ones repeat it. The status changes when the posted answer
 * runs, not when the request is made, so status() stays NotDetermined until then.
 */
#include "sdk/tracking/TrackingPrompt.h"

#include <utility>

#include "engine/core/Log.h"
#include "sdk/Internal.h"

namespace sdk::tracking {
namespace {

struct State {
  AuthorizationStatus status = AuthorizationStatus::NotDetermined;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

std::string_view ToString(AuthorizationStatus status) {
  switch (status) {
    case AuthorizationStatus::NotDetermined: return "NotDetermined";
    case AuthorizationStatus::Restricted: return "Restricted";
    case AuthorizationStatus::Denied: return "Denied";
    case AuthorizationStatus::Authorized: return "Authorized";
  }
  return "?";
}

void TrackingPrompt::RequestAuthorization(std::function<void(AuthorizationStatus)> onAnswer) {
  detail::Record(Api::TrackingRequest);
  detail::PostAnswer([onAnswer = std::move(onAnswer)] {
    auto& s = S();
    // Of two requests made before any answer, the first settles the status here and the second
    // skips this block.
    if (s.status == AuthorizationStatus::NotDetermined) {
      s.status = Services::profile().trackingAllowed ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
      engine::Log::Info("SDK tracking: user answered " + std::string(ToString(s.status)));
    }
    // An empty callback is accepted; the choice is stored all the same.
    if (onAnswer) onAnswer(s.status);
  });
}

AuthorizationStatus TrackingPrompt::status() { return S().status; }

}  // namespace sdk::tracking

void sdk::detail::ResetTracking() { sdk::tracking::S() = {}; }
