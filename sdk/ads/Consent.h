#pragma once
// The ad SDK's privacy-consent service: consent information and the consent form.
#include <functional>
#include <optional>
#include <string>

namespace sdk::ads {

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;  // treat the user as under the age of consent
};

struct FormError {
  int code = 0;
  std::string message;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

using ConsentCallback = std::function<void(const std::optional<FormError>& error)>;

class ConsentInformation {
 public:
  // Refreshes what the user must answer; `onDone` gets an error or nothing, in a later frame.
  static void Update(const ConsentRequestParameters& parameters, ConsentCallback onDone);
  // Whether ads may be requested with what is known now.
  static bool CanRequestAds();
  static ConsentStatus status();
  // The last parameters passed to Update.
  static std::optional<ConsentRequestParameters> lastParameters();
};

class ConsentForm {
 public:
  // Loads and shows the form when the user must answer; `onDismissed` gets an error or nothing,
  // in a later frame, once the user answered or straight away when no form was needed.
  static void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed);
  static bool IsShowing();
};

}  // namespace sdk::ads
