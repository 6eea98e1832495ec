/*
 * Checks how profile text turns into a Profile and how the shared Services take one over. The
 * parse tests are plain tests that call ParseProfile and inspect only its answer, a profile or an
 * error. The Configure tests run on the fixture, because they change global state that has to be
 * reset around them. Whole profiles are compared with ==, so a field changed by mistake shows up
 * as well as one that was missed.
 */
#include "sdk/Profile.h"

#include <gtest/gtest.h>

#include <functional>

#include "SdkFixture.h"

namespace {

using sdk::ConsentMode;
using sdk::Profile;
using sdk::TaskOutcome;

struct PresetCase {
  const char* text;
  std::function<void(Profile&)> expect;  // applied to the default profile
};

TEST(ProfileParse, PresetsAndSettingsChangeOnlyTheirFields) {
  // Each lambda edits a fresh default Profile, and the parsed text must equal the result. Entries
  // apply from left to right: "nofill,default" first clears fill and then returns to the defaults.
  // Blanks around a name and a trailing comma are accepted, as the " slow , review-error ," row
  // shows.
  const PresetCase cases[] = {
      {"default", [](Profile&) {}},
      {"", [](Profile&) {}},
      {"nofill", [](Profile& p) { p.fill = false; }},
      {"slow", [](Profile& p) { p.loadDelayFrames = 120; }},
      {"consent-granted", [](Profile& p) { p.consent = ConsentMode::RequiredGranted; }},
      {"consent-denied", [](Profile& p) { p.consent = ConsentMode::RequiredDenied; }},
      {"consent-given", [](Profile& p) { p.consent = ConsentMode::AlreadyGranted; }},
      {"consent-error", [](Profile& p) { p.consent = ConsentMode::UpdateError; }},
      {"consent-form-error", [](Profile& p) { p.consent = ConsentMode::FormError; }},
      {"nopush", [](Profile& p) { p.pushAvailable = false; }},
      {"topic-error", [](Profile& p) { p.topicOutcome = TaskOutcome::Faulted; }},
      {"permission-cancel", [](Profile& p) { p.permissionOutcome = TaskOutcome::Canceled; }},
      {"review-error", [](Profile& p) { p.reviewError = true; }},
      {"tracking-denied", [](Profile& p) { p.trackingAllowed = false; }},
      {"show-error", [](Profile& p) { p.showFails = true; }},
      {"nofill,nopush", [](Profile& p) { p.fill = false; p.pushAvailable = false; }},
      {" slow , review-error ,", [](Profile& p) { p.loadDelayFrames = 120; p.reviewError = true; }},
      {"delay=7,answer-delay=3,adseconds=0.5", [](Profile& p) { p.loadDelayFrames = 7; p.answerDelayFrames = 3; p.adSeconds = 0.5f; }},
      {"nofill,default", [](Profile&) {}},  // later names win
  };
  for (const auto& c : cases) {
    sdk::ProfileParse parsed = sdk::ParseProfile(c.text);
    // Stops the test here on failure, because the comparison below dereferences the optional.
    ASSERT_TRUE(parsed.profile) << c.text << " -> " << parsed.error;
    Profile expected;
    c.expect(expected);
    EXPECT_EQ(*parsed.profile, expected) << c.text;
  }
}

TEST(ProfileParse, RejectsUnknownNamesAndBadValues) {
  // A single bad entry rejects the whole text, even after a valid one as in "nofill,bogus". Delays
  // must be above zero, and "nan" is refused although a float parser may accept it.
  const char* bad[] = {"nofil", "consent", "delay=0", "delay=abc", "delay=", "adseconds=-1", "adseconds=nan",
                       "colour=red", "nofill,bogus"};
  for (const char* text : bad) {
    sdk::ProfileParse parsed = sdk::ParseProfile(text);
    EXPECT_FALSE(parsed.profile) << text;
    EXPECT_FALSE(parsed.error.empty()) << text;
  }
  EXPECT_EQ(sdk::ParseProfile("nofill,bogus").error, "bogus");
}

class ServicesConfigure : public sdktest::SdkTest {};

TEST_F(ServicesConfigure, UnknownProfileLogsAndKeepsTheCurrentOne) {
  Use("nofill");
  engine::LogCapture log;
  EXPECT_FALSE(sdk::Services::Configure("nofill,wat"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown services profile 'wat'"));
  // Still false from the first Use, so the failed call did not fall back to the default profile,
  // which fills.
  EXPECT_FALSE(sdk::Services::profile().fill);
}

TEST_F(ServicesConfigure, ResetReturnsToTheDefaultProfile) {
  Use("nofill,nopush");
  // The interactive flag lives in Services and not in Profile, so comparing profiles alone would
  // not show whether it was reset.
  sdk::Services::SetInteractive(true);
  sdk::Services::Reset();
  EXPECT_EQ(sdk::Services::profile(), Profile{});
  EXPECT_FALSE(sdk::Services::interactive());
}

}  // namespace
