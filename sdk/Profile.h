#pragma once
// How the simulated services behave: fill, delays, consent, push, review, tracking. Chosen with
// `--services PROFILE` (named presets joined by commas, plus key=value settings) or set by tests.
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

enum class ConsentMode {
  NotRequired,      // the user never has to answer; ads may be requested
  RequiredGranted,  // the form is shown and the user agrees
  RequiredDenied,   // the form is shown and the user refuses
  AlreadyGranted,   // answered yes on an earlier run: no form, ads may be requested
  UpdateError,      // the consent information cannot be updated
  FormError,        // the form is required but cannot be loaded
};

// How an asynchronous push task ends.
enum class TaskOutcome { Completed, Faulted, Canceled };

struct Profile {
  bool fill = true;             // ad loads succeed (false: every load answers "no fill")
  int loadDelayFrames = 2;      // frames until an ad load answers
  int answerDelayFrames = 1;    // frames until any other answer (start-up, consent, push, review)
  float adSeconds = 5.0f;       // countdown of a shown interstitial or rewarded ad
  bool showFails = false;       // showing a ready full-screen ad fails
  ConsentMode consent = ConsentMode::NotRequired;
  bool pushAvailable = true;
  TaskOutcome topicOutcome = TaskOutcome::Completed;
  TaskOutcome permissionOutcome = TaskOutcome::Completed;
  bool reviewError = false;     // requesting the review flow answers an error
  bool trackingAllowed = true;  // the tracking prompt's answer

  bool operator==(const Profile&) const = default;
};

struct ProfileParse {
  std::optional<Profile> profile;  // empty when the text is not understood
  std::string error;               // what was not understood
};

// Parses "default", "nofill", "slow", "consent-granted", "consent-denied", "consent-given",
// "consent-error", "consent-form-error", "nopush", "topic-error", "topic-cancel",
// "permission-error", "permission-cancel", "review-error", "tracking-denied", "show-error",
// "delay=N", "answer-delay=N", "adseconds=S", applied left to right over the default profile.
[[nodiscard]] ProfileParse ParseProfile(std::string_view text);

// The names ParseProfile understands, for help texts.
std::string ProfilePresetNames();

std::string_view ToString(ConsentMode mode);
std::string_view ToString(TaskOutcome outcome);

}  // namespace sdk
