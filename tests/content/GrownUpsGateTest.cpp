/*
 * Builds the grown-ups gate in a headless application and plays it through simulated pointer taps.
 * Each test hands Ask a callback that counts passes, runs frames until the box has opened, then
 * taps keys found by object name or raw points on the canvas. The outcome is read from that count
 * and from IsAsking and IsResting. A refused attempt puts the gate into a rest during which Ask
 * opens nothing, so tests that ask repeatedly have to wait it out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "content/scenes/GrownUpsPanels.h"
#include "content/scenes/UiBuild.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/input/InputSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/GrownUpsGate.h"
#include "shell/LocalizeLanguage.h"
#include "shell/LocalizeManager.h"
#include "TestSupport.h"

using namespace engine;

namespace {

// The gate as the game builds it, alone on a canvas, driven by pointer taps.
class GrownUpsGateTest : public ::testing::Test {
 public:
  // The localization manager gets its languages and table before the gate is built, and the build
  // scope stays open until the whole scene stands.
  void SetUp() override {
    Tweens::Install();
    BuildScope scope;
    auto* loc = GameObject::Create("LocalizeManager")->AddComponent<LocalizeManager>();
    loc->localizeLanguages = DefaultLocalizeLanguages();
    loc->textAsset = Resources::Load<TextAsset>(kLocalizationTablePath);
    content::ui::MainCamera();
    content::BuildGrownUpsGate(content::ui::ScreenCanvas("Canvas"));
  }

  GrownUpsGate* Gate() { return FindObjectOfType<GrownUpsGate>(true); }

  // Down on one frame, up on the next, as a finger or the script driver taps.
  void TapAt(Vector2 p) {
    InputSource::SetPointer(p, true);
    app.RunFrames(1);
    InputSource::SetPointer(p, false);
    app.RunFrames(1);
  }
  void TapKey(const std::string& name) {
    // The assertion below returns from this helper alone: a missing key is reported as a failure,
    // but the calling test carries on without that tap.
    GameObject* key = GameObject::Find("Canvas/GrownUpsGate/Box/" + name);
    ASSERT_NE(key, nullptr) << name;
    auto* rt = dynamic_cast<RectTransform*>(key->transform());
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their average is the key's centre: (100, 200) and
    // (180, 280) give (140, 240).
    TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  }

  // Declared before the application, which takes its path: the folder is created first and removed
  // after the application is gone.
  nolu::test::TempFolder tmp_{"grownups-gate"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str(),
                                     .assetRoot = NOLU_ASSET_ROOT}};
};

TEST_F(GrownUpsGateTest, AnAdultWhoTypesTheSumGetsThroughOnce) {
  int passed = 0;
  Gate()->Ask([&] { ++passed; });
  app.RunFrames(30);
  EXPECT_TRUE(Gate()->IsAsking());
  // Types the answer digit by digit, so 12 becomes Key1 and then Key2.
  for (char d : std::to_string(Gate()->currentQuestion().answer())) TapKey(std::string("Key") + d);
  EXPECT_EQ(passed, 0);  // not before OK
  TapKey("OkButton");
  EXPECT_EQ(passed, 1);
  EXPECT_FALSE(Gate()->IsAsking());
  EXPECT_FALSE(Gate()->IsResting());
}

TEST_F(GrownUpsGateTest, AWrongKeyATapBesideTheBoxOrCloseShutsItQuietlyAndItRests) {
  struct Case {
    const char* what;
    std::function<void(GrownUpsGateTest&)> tap;
  };
  const Case cases[] = {
      {"wrong digit", [](GrownUpsGateTest& t) {
         // Picks a digit sure to differ from the first one expected: an answer of 14 taps Key2,
         // and a leading 9 wraps round to Key0.
         const int first = std::to_string(t.Gate()->currentQuestion().answer())[0] - '0';
         t.TapKey("Key" + std::to_string((first + 1) % 10));
       }},
      {"beside the box", [](GrownUpsGateTest& t) { t.TapAt({20, 20}); }},
      {"close", [](GrownUpsGateTest& t) { t.TapKey("CloseButton"); }},
      {"ok too early", [](GrownUpsGateTest& t) { t.TapKey("OkButton"); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int passed = 0;
    Gate()->Ask([&] { ++passed; });
    app.RunFrames(30);
    k.tap(*this);
    EXPECT_FALSE(Gate()->IsAsking());
    EXPECT_EQ(passed, 0);
    // Resting: asking again opens nothing.
    Gate()->Ask([&] { ++passed; });
    EXPECT_FALSE(Gate()->IsAsking());
    // The extra tenth of a second carries the clock past the end of the rest, so the next case
    // starts with a gate that can open.
    app.RunSeconds(GrownUpsGate::kRestSeconds + 0.1f);
    EXPECT_FALSE(Gate()->IsResting());
  }
}

// A child tapping anywhere, as fast as taps go, and the gate opened again the moment it may be.
TEST_F(GrownUpsGateTest, TenThousandRandomTapsNeverPassIt) {
  // The count of questions starts at one because the first Ask comes before the loop.
  int passed = 0, asked = 1, keyTaps = 0;
  Gate()->Ask([&] { ++passed; });
  app.RunFrames(30);  // popped open: the keys are where they stay
  std::vector<engine::Rect> keys;
  for (const char* name : {"Key0", "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8", "Key9", "OkButton"}) {
    Vector3 c[4];
    dynamic_cast<RectTransform*>(GameObject::Find(std::string("Canvas/GrownUpsGate/Box/") + name)->transform())->GetWorldCorners(c);
    keys.push_back({c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y});
  }
  // The fixed seed repeats the same sequence of taps on every run, so a failure can be reproduced.
  std::mt19937 rng(20270102);
  std::uniform_real_distribution<float> x(0, 1080), y(0, 1920);
  for (int tap = 0; tap < 10000; ++tap) {
    // Asking just when the gate is neither open nor resting makes the count one of questions
    // opened, not of requests refused.
    if (!Gate()->IsAsking() && !Gate()->IsResting()) {
      Gate()->Ask([&] { ++passed; });
      ++asked;
    }
    const Vector2 p{x(rng), y(rng)};
    // Hits are counted before the tap is sent, because the tap itself may shut the gate.
    if (Gate()->IsAsking())
      for (const engine::Rect& r : keys) keyTaps += r.Contains(p) ? 1 : 0;
    TapAt(p);
  }
  EXPECT_EQ(passed, 0);
  // The taps did reach the gate's keys, question after question.
  EXPECT_GT(asked, 40);
  EXPECT_GT(keyTaps, 10);
}

}  // namespace
