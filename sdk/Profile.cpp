/*
 * Turns a comma-separated text into a Profile and lists the names it accepts. ParseProfile starts
 * from the default profile and applies tokens from left to right, looking up plain names in
 * kPresets and sending key=value pairs to ApplySetting. Later tokens win: "slow,delay=5" ends with
 * a load delay of 5 frames, while "delay=5,slow" ends with 120.
 */
#include "sdk/Profile.h"

#include <charconv>
#include <cmath>

namespace sdk {
namespace {

struct Preset {
  std::string_view name;
  void (*apply)(Profile&);
};

constexpr int kSlowLoadFrames = 120;
constexpr int kMaxDelayFrames = 60 * 60 * 10;
constexpr float kMaxAdSeconds = 600.0f;

// Apart from "default", a preset changes one field, so presets combine freely. "default" replaces
// the whole profile and wipes out the tokens before it: "nofill,default" ends with fill true.
constexpr Preset kPresets[] = {
    {"default", [](Profile& p) { p = Profile{}; }},
    {"nofill", [](Profile& p) { p.fill = false; }},
    {"slow", [](Profile& p) { p.loadDelayFrames = kSlowLoadFrames; }},
    {"consent-granted", [](Profile& p) { p.consent = ConsentMode::RequiredGranted; }},
    {"consent-denied", [](Profile& p) { p.consent = ConsentMode::RequiredDenied; }},
    {"consent-given", [](Profile& p) { p.consent = ConsentMode::AlreadyGranted; }},
    {"consent-error", [](Profile& p) { p.consent = ConsentMode::UpdateError; }},
    {"consent-form-error", [](Profile& p) { p.consent = ConsentMode::FormError; }},
    {"nopush", [](Profile& p) { p.pushAvailable = false; }},
    {"topic-error", [](Profile& p) { p.topicOutcome = TaskOutcome::Faulted; }},
    {"topic-cancel", [](Profile& p) { p.topicOutcome = TaskOutcome::Canceled; }},
    {"permission-error", [](Profile& p) { p.permissionOutcome = TaskOutcome::Faulted; }},
    {"permission-cancel", [](Profile& p) { p.permissionOutcome = TaskOutcome::Canceled; }},
    {"review-error", [](Profile& p) { p.reviewError = true; }},
    {"tracking-denied", [](Profile& p) { p.trackingAllowed = false; }},
    {"show-error", [](Profile& p) { p.showFails = true; }},
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The whole text must be a number within lo and hi, both included, so "12x", "+5" and an empty
// value are refused. On failure out keeps its old value.
bool ParseInt(std::string_view v, int lo, int hi, int& out) {
  int x = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), x);
  if (ec != std::errc{} || end != v.data() + v.size() || x < lo || x > hi) return false;
  out = x;
  return true;
}

bool ParseSeconds(std::string_view v, float& out) {
  float x = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), x);
  // from_chars accepts "inf" and "nan". NaN would pass both range tests, because comparisons with
  // it are false, so the finite check is needed.
  if (ec != std::errc{} || end != v.data() + v.size() || !std::isfinite(x) || x < 0 || x > kMaxAdSeconds) return false;
  out = x;
  return true;
}

// One "key=value" setting; false when the key is unknown or the value out of range.
bool ApplySetting(std::string_view key, std::string_view value, Profile& p) {
  // The lower limit of 1 means an answer cannot be asked for with a delay of 0 frames.
  if (key == "delay") return ParseInt(value, 1, kMaxDelayFrames, p.loadDelayFrames);
  if (key == "answer-delay") return ParseInt(value, 1, kMaxDelayFrames, p.answerDelayFrames);
  if (key == "adseconds") return ParseSeconds(value, p.adSeconds);
  return false;
}

}  // namespace

ProfileParse ParseProfile(std::string_view text) {
  Profile p;
  while (true) {
    std::size_t comma = text.find(',');
    // At the last token comma is npos, and substr then takes the rest of the text.
    std::string_view token = Trim(text.substr(0, comma));
    // Empty tokens are skipped, so an empty text gives the default profile and a stray comma does
    // no harm.
    if (!token.empty()) {
      bool known = false;
      // A token with an equals sign is never looked up among the presets.
      if (std::size_t eq = token.find('='); eq != std::string_view::npos) {
        known = ApplySetting(Trim(token.substr(0, eq)), Trim(token.substr(eq + 1)), p);
      } else {
        for (const Preset& preset : kPresets)
          if (preset.name == token) {
            preset.apply(p);
            known = true;
            break;
          }
      }
      // The first bad token ends the parse and the settings before it are dropped with p. The
      // token is copied because it is only a view into the caller's text.
      if (!known) return {std::nullopt, std::string(token)};
    }
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return {p, {}};
}

std::string ProfilePresetNames() {
  std::string out;
  for (const Preset& preset : kPresets) {
    if (!out.empty()) out += ", ";
    out += preset.name;
  }
  // Preset names come from the table, but these keys are written by hand and must be kept in step
  // with ApplySetting.
  out += ", delay=FRAMES, answer-delay=FRAMES, adseconds=SECONDS";
  return out;
}

std::string_view ToString(ConsentMode mode) {
  switch (mode) {
    case ConsentMode::NotRequired: return "NotRequired";
    case ConsentMode::RequiredGranted: return "RequiredGranted";
    case ConsentMode::RequiredDenied: return "RequiredDenied";
    case ConsentMode::AlreadyGranted: return "AlreadyGranted";
    case ConsentMode::UpdateError: return "UpdateError";
    case ConsentMode::FormError: return "FormError";
  }
  return "?";
}

std::string_view ToString(TaskOutcome outcome) {
  switch (outcome) {
    case TaskOutcome::Completed: return "Completed";
    case TaskOutcome::Faulted: return "Faulted";
    case TaskOutcome::Canceled: return "Canceled";
  }
  return "?";
}

}  // namespace sdk
