/*
 * Builds a scene with a status line and a button, and has a controller keep one rewarded video
 * ready while a banner shows. Starting the SDK leads to the banner and the first load; a loaded
 * video waits for a tap, and closing it drops it and loads the next. SDK answers arrive through
 * callbacks that capture a Ref to the controller and test it before use, since the controller may
 * be gone by then.
 */
#include "sdk/overlay/AdSampleScene.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdPlatform.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/RewardedAd.h"

namespace sdk::overlay {
namespace {

using namespace engine;

constexpr Color kInk{0.17f, 0.14f, 0.25f, 1};
constexpr Color kMuted{0.43f, 0.40f, 0.53f, 1};
constexpr Color kAccent{0.48f, 0.36f, 0.98f, 1};

class AdSampleController : public Component {
 public:
  Ref<Text> status;
  Ref<Button> watch;

  void Start() override {
    Ref<AdSampleController> self = this;
    if (watch) watch->onClick.AddListener([self] {
      if (self) self->Watch();
    });
    Show("Starting the ad services\u2026");
    ads::AdPlatform::Start([self](const ads::InitializationStatus&) {
      if (!self) return;
      self->banner_ = ads::BannerView::Create(std::string(ads::TestUnits::kBanner), ads::AdSize::Banner(), ads::AdPosition::Top);
      self->banner_->LoadAd({});
      self->LoadVideo();
    });
  }

  // Either pointer can be null here: the banner until the SDK has started, the video until a load
  // succeeds or after a close.
  void OnDestroy() override {
    if (banner_) banner_->Destroy();
    if (video_) video_->Destroy();
  }

 private:
  void Show(const std::string& text) {
    if (status) status->text = text;
  }

  void LoadVideo() {
    // Allows one request at a time and keeps a video that can still be shown. A tap during loading
    // therefore reaches this line and changes nothing.
    if (loading_ || (video_ && video_->CanShowAd())) return;
    loading_ = true;
    Show("Loading a video\u2026");
    Ref<AdSampleController> self = this;
    ads::RewardedAd::Load(std::string(ads::TestUnits::kRewarded), {},
                          [self](std::shared_ptr<ads::RewardedAd> ad, const std::optional<ads::AdError>& error) {
                            if (!self) return;
                            // Cleared before the result is looked at, so a failed load does not
                            // block the next try.
                            self->loading_ = false;
                            if (!ad || error) {
                              Log::Info("AdSample: no video: " + (error ? error->message : std::string("no ad")));
                              self->Show("No video right now. Tap to try again.");
                              return;
                            }
                            self->video_ = std::move(ad);
                            // The listener is added to this ad object, so each newly loaded video
                            // needs its own.
                            self->video_->OnAdFullScreenContentClosed.AddListener([self] {
                              if (self) self->Closed();
                            });
                            Log::Info("AdSample: video ready");
                            // CoinsLine ends in a newline, so with one coin the status reads
                            // "Coins: 1" above "A video is ready."
                            self->Show(self->CoinsLine() + "A video is ready.");
                          });
  }

  void Watch() {
    // A tap with nothing to show becomes a request to load, which is how the user retries after a
    // failure.
    if (!video_ || !video_->CanShowAd()) {
      Log::Info("AdSample: no video yet");
      LoadVideo();
      return;
    }
    // Reset for each showing, so Closed reports on this video and not on an earlier one.
    rewarded_ = false;
    Ref<AdSampleController> self = this;
    video_->Show([self](const ads::Reward& reward) {
      if (!self) return;
      self->rewarded_ = true;
      self->coins_ += reward.amount;
      char line[96];
      std::snprintf(line, sizeof line, "AdSample: Reward earned (%g %s)", reward.amount, reward.type.c_str());
      Log::Info(line);
    });
  }

  void Closed() {
    Log::Info(rewarded_ ? "AdSample: video closed" : "AdSample: video closed without the reward");
    // Dropped first, so the finished ad cannot satisfy the CanShowAd test in LoadVideo.
    video_.reset();
    LoadVideo();
  }

  std::string CoinsLine() const {
    char line[64];
    std::snprintf(line, sizeof line, "Coins: %g\n", coins_);
    return line;
  }

  std::shared_ptr<ads::BannerView> banner_;
  std::shared_ptr<ads::RewardedAd> video_;
  bool loading_ = false;
  bool rewarded_ = false;
  double coins_ = 0;
};

RectTransform* Place(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return rt;
}

Text* Label(const char* name, Transform* parent, Vector2 pos, Vector2 size, const std::string& text, int fontSize,
            FontStyle style, Color color) {
  auto* t = Place(name, parent, pos, size)->gameObject()->AddComponent<Text>();
  t->text = text;
  t->font = "NanumSquareRound, DejaVu Sans";
  t->fontSize = fontSize;
  t->fontStyle = style;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = color;
  // The button's label covers the whole button, so text must not take pointer hits meant for the
  // button beneath it.
  t->raycastTarget = false;
  return t;
}

void BuildAdSample() {
  auto* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->SetPosition({0, 0, -10});
  camGo->AddComponent<Camera>()->backgroundColor = Color32{246, 226, 236, 255};

  RectTransform* canvas = RectTransform::Create("Canvas");
  canvas->gameObject()->AddComponent<Canvas>();
  canvas->gameObject()->AddComponent<CanvasScaler>();

  Label("Title", canvas, {0, 420}, {960, 140}, "Ad sample", 96, FontStyle::Bold, kInk);
  Text* status = Label("Status", canvas, {0, 170}, {900, 260}, "", 52, FontStyle::Normal, kMuted);

  RectTransform* button = Place("WatchVideo", canvas, {0, -180}, {660, 180});
  button->gameObject()->AddComponent<Image>()->color = kAccent;
  auto* b = button->gameObject()->AddComponent<Button>();
  Label("Label", button, {0, 0}, {660, 180}, "Watch video", 64, FontStyle::Bold, Color::white());

  auto* controller = canvas->gameObject()->AddComponent<AdSampleController>();
  // Start adds the tap listener only if watch is set, and Show writes nothing without status.
  controller->status = status;
  controller->watch = b;
}

}  // namespace

void RegisterAdSampleScene() { SceneManager::Register("AdSample", BuildAdSample); }

}  // namespace sdk::overlay
