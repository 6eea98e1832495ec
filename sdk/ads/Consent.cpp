/*
 * Keeps the user's consent state and answers update and form requests as the active profile
 * dictates. Update moves the status to what the profile's mode calls for, and the form turns
 * Required into Obtained with a yes or a no. The status changes in the posted answers, not in the
 * calls themselves, so callers must wait for the callback before they go on to the form or to
 * loading ads.
 */
#include "sdk/ads/Consent.h"

#include <utility>

#include "engine/core/Log.h"
#include "sdk/Internal.h"
#include "sdk/ads/AdsInternal.h"

namespace sdk::ads {
namespace {

enum FormErrorCode { kInternal = 0, kNotUpdated = 1, kNetwork = 2, kFormUnavailable = 3, kFormShowing = 4 };

struct State {
  ConsentStatus status = ConsentStatus::Unknown;
  // Tells a yes from a no once the status is Obtained; a refused form ends as Obtained too.
  bool granted = false;
  bool formShowing = false;
  std::optional<ConsentRequestParameters> lastParameters;
};

State& S() {
  static State s;
  return s;
}

void Answer(const ConsentCallback& fn, std::optional<FormError> error) {
  if (fn) fn(error);
}

}  // namespace

void ConsentInformation::Update(const ConsentRequestParameters& parameters, ConsentCallback onDone) {
  detail::Record(Api::ConsentUpdate, {},
                 parameters.tagForUnderAgeOfConsent ? "tagForUnderAgeOfConsent=true" : "tagForUnderAgeOfConsent=false");
  // Stored at the call rather than in the answer, so the parameters are kept even when the update
  // fails.
  S().lastParameters = parameters;
  detail::PostAnswer([onDone = std::move(onDone)] {
    auto& s = S();
    // The profile is read when the answer runs, not when Update was called.
    switch (Services::profile().consent) {
      case ConsentMode::NotRequired:
        s.status = ConsentStatus::NotRequired;
        break;
      case ConsentMode::AlreadyGranted:
        s.status = ConsentStatus::Obtained;
        s.granted = true;
        break;
      case ConsentMode::RequiredGranted:
      case ConsentMode::RequiredDenied:
      case ConsentMode::FormError:
        // An answer given earlier in this run stands; the form is not asked again.
        if (s.status != ConsentStatus::Obtained) s.status = ConsentStatus::Required;
        break;
      case ConsentMode::UpdateError:
        engine::Log::Info("SDK ads: consent information update failed");
        // Returns before the shared answer below, so the callback runs once. The status and the
        // grant keep their earlier values.
        Answer(onDone, FormError{kNetwork, "Consent information could not be updated: the network is unreachable."});
        return;
    }
    Answer(onDone, std::nullopt);
  });
}

bool ConsentInformation::CanRequestAds() {
  const auto& s = S();
  // Unknown and Required both give false, and so does Obtained after a refusal.
  return s.status == ConsentStatus::NotRequired || (s.status == ConsentStatus::Obtained && s.granted);
}

ConsentStatus ConsentInformation::status() { return S().status; }

std::optional<ConsentRequestParameters> ConsentInformation::lastParameters() { return S().lastParameters; }

void ConsentForm::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
  detail::Record(Api::ConsentForm);
  auto& s = S();
  // The status is still Required while the form is up, so without this test a second call would
  // start another form.
  if (s.formShowing) {
    detail::Post([onDismissed = std::move(onDismissed)] { Answer(onDismissed, FormError{kFormShowing, "The consent form is already showing."}); }, 1);
    return;
  }
  if (s.status == ConsentStatus::Unknown) {
    detail::Post([onDismissed = std::move(onDismissed)] {
      Answer(onDismissed, FormError{kNotUpdated, "Consent information has not been updated."});
    }, 1);
    return;
  }
  // Unknown is handled above, which leaves NotRequired and Obtained: there is nothing to ask, and
  // the callback gets no error. A user who refused is not asked again either.
  if (s.status != ConsentStatus::Required) {
    detail::Post([onDismissed = std::move(onDismissed)] { Answer(onDismissed, std::nullopt); }, 1);
    return;
  }
  // The status stays Required on this path, so a later call tries the form again.
  if (Services::profile().consent == ConsentMode::FormError) {
    detail::PostAnswer([onDismissed = std::move(onDismissed)] {
      engine::Log::Info("SDK ads: consent form could not be loaded");
      Answer(onDismissed, FormError{kFormUnavailable, "The consent form could not be loaded."});
    });
    return;
  }
  s.formShowing = true;
  engine::Log::Info("SDK ads: consent form shown");
  detail::PostAnswer([onDismissed = std::move(onDismissed)] {
    auto& st = S();
    st.formShowing = false;
    st.status = ConsentStatus::Obtained;
    // Each mode other than RequiredDenied counts as a yes.
    st.granted = Services::profile().consent != ConsentMode::RequiredDenied;
    engine::Log::Info(st.granted ? "SDK ads: consent granted" : "SDK ads: consent denied");
    Answer(onDismissed, std::nullopt);
  });
}

bool ConsentForm::IsShowing() { return S().formShowing; }

bool internal::AdsAllowed() {
  ConsentMode mode = Services::profile().consent;
  // Unlike CanRequestAds, these modes let ads load before Update has answered, while the status is
  // still Unknown. The other modes need a form answered with a yes, or a grant from an earlier
  // update.
  if (mode == ConsentMode::NotRequired || mode == ConsentMode::AlreadyGranted) return true;
  return S().status == ConsentStatus::Obtained && S().granted;
}

}  // namespace sdk::ads

void sdk::detail::ResetConsent() { sdk::ads::S() = {}; }
