#pragma once
// Shared plumbing of the sdk modules; not for game code.
#include <functional>
#include <string>

#include "sdk/Services.h"

namespace sdk::detail {

// Runs fn on the main thread `frames` frames from now, unless Services::Reset ran in between.
void Post(std::function<void()> fn, int frames);
void PostAnswer(std::function<void()> fn);  // after the profile's answer delay
void PostLoad(std::function<void()> fn);    // after the profile's load delay

void Record(Api api, std::string unitId = {}, std::string detail = {});

// Module state, forgotten by Services::Reset.
void ResetAdPlatform();
void ResetConsent();
void ResetAds();
void ResetPush();
void ResetReview();
void ResetTracking();

void TickAds(float unscaledDeltaTime);

}  // namespace sdk::detail
