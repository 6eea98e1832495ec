/*
 * Runs the unlock offer on a dialog shared between scenes. Connect must come first, since it finds
 * the canvas and the buttons that the other steps use. Offer then binds Ok to the tapped choice,
 * Watch asks for the video and reports its outcome, and Close hides the dialog. Unbadge and Rewire
 * are static and change only the object they are given.
 */
#include "shell/VideoUnlock.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AdsManager.h"
#include "shell/ActionSounds.h"
#include "shell/IntroCanvas.h"

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

void ShowLoadAd(IntroCanvas* canvas) {
  if (canvas) canvas->ShowLocalizedAlert("LoadAd", "LoadAd");
}

}  // namespace

void VideoUnlock::Connect(IntroCanvas* found, std::function<void()> onNo) {
  canvas = found;
  _ADVbuttons.clear();
  if (canvas && canvas->m_ADVPannel) {
    for (engine::Button* b : canvas->m_ADVPannel->GetComponentsInChildren<engine::Button>(true)) {
      _ADVbuttons.push_back(b);
      if (Contains(b->gameObject()->name, "Ok")) _ADVOK = b;
      if (Contains(b->gameObject()->name, "No")) _ADVNO = b;
    }
  }
  // When No is still the button listened to, the earlier listener stays and the new onNo is
  // dropped. For a different button, the old one is released before the new one is taken.
  if (_ADVNO && !(_noListener && _noListenerOn == _ADVNO)) {
    Disconnect();
    _noListener = _ADVNO->onClick.AddListener(std::move(onNo));
    _noListenerOn = _ADVNO;
  }
}

void VideoUnlock::Disconnect() {
  // The dialog outlives the scenes that offer unlocks.
  if (_noListenerOn && _noListener) _noListenerOn->onClick.RemoveListener(_noListener);
  // Id 0 stands for "no listener", which makes a repeated Disconnect harmless.
  _noListener = 0;
  _noListenerOn.reset();
}

void VideoUnlock::Offer(std::function<void()> onOk, std::shared_ptr<engine::Sprite> picture) {
  if (canvas) canvas->OnClickADVPannel(true);
  engine::Transform* shown = canvas && canvas->m_ADVPop ? canvas->m_ADVPop->transform()->Find("ItemPicture/Icon") : nullptr;
  if (auto* img = shown ? shown->gameObject()->GetComponent<engine::Image>() : nullptr) {
    img->sprite = picture;
    // Without a picture the icon is hidden, so that an earlier choice's image does not stay on
    // show.
    img->gameObject()->SetActive(picture != nullptr);
  }
  if (!_ADVOK) {
    engine::Log::Warning(_noOkWarning);
    return;
  }
  // Ok is shared by all choices: a closure left from an earlier offer would run as well and act on
  // the wrong one.
  _ADVOK->onClick.RemoveAllListeners();
  _ADVOK->onClick.AddListener(std::move(onOk));
}

void VideoUnlock::Watch(std::function<void()> onGranted) const {
  AdsManager* ads = AdsManager::Instance;
  if (!ads) {
    engine::Log::Error("AdsManager Instance is NULL");
    ShowLoadAd(canvas);
    return;
  }
  // The callback may run after this call has returned, so it captures its own reference to the
  // canvas and not this object.
  engine::Ref<IntroCanvas> shownOn = canvas;
  ads->WatchVideoWithGetItem([shownOn, onGranted = std::move(onGranted)](AdsManager::AdsCallbackState state) {
    switch (state) {
      case AdsManager::AdsCallbackState::Loading: ShowLoadAd(shownOn); break;
      case AdsManager::AdsCallbackState::Success:
        // The sound and the grant belong to Success alone; Loading and Fail never reach onGranted.
        ActionSounds::Play(ActionSound::Unlock);
        onGranted();
        break;
      case AdsManager::AdsCallbackState::Fail: break;
    }
  });
}

void VideoUnlock::Close() const {
  if (canvas) canvas->OnClickADVPannel(false);
}

void VideoUnlock::Unbadge(engine::GameObject* obj) {
  if (!obj) return;
  // The search includes inactive children, so badges under a hidden part of the button are
  // switched off too.
  for (engine::Image* img : obj->GetComponentsInChildren<engine::Image>(true))
    if (Contains(img->gameObject()->name, "Rock")) img->gameObject()->SetActive(false);
}

void VideoUnlock::Rewire(engine::GameObject* obj, std::function<void()> tap) {
  engine::Button* button = obj ? obj->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  // Clearing first matters: the old click would otherwise still open the offer for a choice
  // already granted.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(tap));
}
