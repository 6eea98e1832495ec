/*
 * Chains the advertising start-up through callbacks. InitAds stores the caller's continuation and
 * gathers consent. If ads may then be requested, it asks for tracking authorization, and the
 * OnRequestTA event leads to HandlerRequestTA, which starts the SDK, preloads ads and runs the
 * continuation; otherwise the continuation runs straight away. Start must have added the event
 * listener before the tracking step, or the chain stops there.
 */
#include "services/GameManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "sdk/ads/AdPlatform.h"
#include "sdk/ads/Consent.h"
#include "services/AdsManager.h"
#include "services/RequestTrackingAuthorizationPlugin.h"

using sdk::ads::ConsentForm;
using sdk::ads::ConsentInformation;
using sdk::ads::FormError;

namespace {
std::optional<std::string> MessageOf(const std::optional<FormError>& error) {
  if (!error) return std::nullopt;
  return error->message;
}
}  // namespace

void GameManager::Awake() { Instance.KeepFirst(this); }

void GameManager::Start() {
  engine::Ref<GameManager> self(this);
  _taListener = RequestTrackingAuthorizationPlugin::OnRequestTA.AddListener([self](bool isAgree) {
    if (self) self->HandlerRequestTA(isAgree);
  });
}

void GameManager::OnDestroy() {
  // The id is 0 until Start has run, so an object destroyed earlier has nothing to remove.
  if (_taListener != 0) RequestTrackingAuthorizationPlugin::OnRequestTA.RemoveListener(_taListener);
  _taListener = 0;
}

void GameManager::InitAds(std::function<void()> callback) {
  initAdsCallback = std::move(callback);
  engine::Ref<GameManager> self(this);
  // The error text is ignored: CanRequestAds alone decides, so a failed update can still lead to
  // the SDK's start.
  GatherConsent([self](const std::optional<std::string>&) {
    if (!self) return;
    if (ConsentInformation::CanRequestAds()) {
      RequestTrackingAuthorizationPlugin::RequestTrackingAuthorization();
    } else if (self->initAdsCallback) {
      // Without consent the studio still loads; the SDK just does not start.
      self->initAdsCallback();
    }
  });
}

void GameManager::GatherConsent(std::function<void(const std::optional<std::string>& error)> complete) {
  sdk::ads::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  sdk::ads::AdPlatform::SetRaiseAdEventsOnMainThread(true);
  engine::Ref<GameManager> self(this);
  ConsentInformation::Update(parameters, [self, complete = std::move(complete)](const std::optional<FormError>& updateError) {
    if (!self || !complete) return;
    // The form is tried only when the update succeeded and ads may not be requested yet.
    if (updateError || ConsentInformation::CanRequestAds()) {
      complete(MessageOf(updateError));
      return;
    }
    ConsentForm::LoadAndShowConsentFormIfRequired([self, complete](const std::optional<FormError>& formError) {
      if (self) complete(MessageOf(formError));
    });
  });
}

void GameManager::HandlerRequestTA(bool) {
  engine::Ref<GameManager> self(this);
  sdk::ads::AdPlatform::Start([self](const sdk::ads::InitializationStatus&) {
    if (!self) return;
    // A scene without an AdsManager skips the preloading but still reaches the continuation.
    if (AdsManager* ads = AdsManager::Instance) ads->InitAds();
    if (self->initAdsCallback) self->initAdsCallback();
  });
}
