/*
 * A tap runs one coroutine that waits for the frame's end, renders the doll through the tagged
 * camera, starts the flash, hands the picture to savePicture and reports on the notice card.
 * _taking goes up before the coroutine starts and comes down on both of its ways out, so it covers
 * the capture and the saving but not the notice's fading. _last changes only after a successful
 * save, and before Tell reads it for the card.
 */
#include "wardrobe/DollPhoto.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/LocalizeManager.h"
#include "shell/SoundMgr.h"
#include "wardrobe/DollFraming.h"

namespace {

constexpr float kFlashSeconds = 0.45f;
constexpr float kFadeSeconds = 0.25f;

const char* RefusalKey(engine::PhotoRefusal r) {
  switch (r) {
    case engine::PhotoRefusal::NoPicturesFolder: return "PhotoNoFolder";
    case engine::PhotoRefusal::NotWritable: return "PhotoNotWritable";
    case engine::PhotoRefusal::DiskFull: return "PhotoDiskFull";
    default: return "PhotoFailed";
  }
}

// Tell shows these when there is no LocalizeManager or it has no text for the key. The cases run
// parallel to RefusalKey, so a reason added to one needs its twin in the other.
const char* RefusalFallback(engine::PhotoRefusal r) {
  switch (r) {
    case engine::PhotoRefusal::NoPicturesFolder: return "The photo was not saved: there is no pictures folder.";
    case engine::PhotoRefusal::NotWritable: return "The photo was not saved: the pictures folder takes no new files.";
    case engine::PhotoRefusal::DiskFull: return "The photo was not saved: the disk is full.";
    default: return "The photo could not be saved.";
  }
}

}  // namespace

void DollPhoto::OnClickCamera() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
  // One photo at a time: a second tap while the first is taken is the same photo.
  if (_taking) return;
  _taking = true;
  _routine = StartCoroutine(Take());
}

engine::Routine DollPhoto::Take() {
  // The frame as it stands, after every change of this frame.
  co_await engine::WaitForEndOfFrame{};
  std::shared_ptr<engine::Texture2D> shot = Capture();
  if (flash) {
    // A photo taken within 0.45 s of the last finds the old fade still running; left alive, it
    // would pull the alpha down and hide the sheet under the new flash.
    engine::Tweens::Kill(flash.get());
    flash->alpha = 1;
    flash->gameObject()->SetActive(true);
    engine::Ref<engine::CanvasGroup> sheet = flash;
    engine::Tweens::Fade(flash.get(), 0, kFlashSeconds).OnComplete([sheet] {
      if (sheet) sheet->gameObject()->SetActive(false);
    });
  }
  // The flash shows before the encoding and the disk take their time.
  co_await engine::NextFrame{};
  // A failed capture still flashes and reports one frame later. _taking has to come down here as
  // well, or the button would ignore every later tap.
  if (!shot) {
    Tell(false, "PhotoFailed", "The photo could not be saved.");
    _taking = false;
    co_return;
  }
  const engine::PhotoResult result = savePicture(*shot);
  if (result.ok()) {
    _last = shot;
    Tell(true, "PhotoSaved", "Saved to Pictures");
  } else {
    Tell(false, RefusalKey(result.refusal), RefusalFallback(result.refusal));
  }
  _taking = false;
}

// Gives null when the camera is missing or the pixels can't be read. The doll's place and the
// camera's target are both put back before the reading, so the early return after it leaves the
// scene as it was.
std::shared_ptr<engine::Texture2D> DollPhoto::Capture() {
  engine::GameObject* camGo = engine::GameObject::FindWithTag("CharacterCamera");
  engine::Camera* cam = camGo ? camGo->GetComponent<engine::Camera>() : nullptr;
  if (!cam) {
    engine::Log::Error("No CharacterCamera for the photo");
    return nullptr;
  }
  // She stands where the thumbnail has her, in the middle, for the one render only.
  engine::RectTransform* doll = framing ? framing->_doll.get() : nullptr;
  const engine::Vector2 at = doll ? doll->anchoredPosition() : engine::Vector2{};
  // Only x changes, and it is undone after Render within the same call, so DollFraming's
  // LateUpdate never sees the jump and doesn't start a walk from it.
  if (doll) doll->SetAnchoredPosition({framing->_middleX, at.y});
  auto rt = engine::RenderTexture::Create(kWidth, kHeight, 24);
  std::shared_ptr<engine::RenderTexture> previous = cam->targetTexture;
  cam->targetTexture = rt;
  cam->Render();
  cam->targetTexture = previous;
  if (doll) doll->SetAnchoredPosition(at);
  auto shot = std::make_shared<engine::Texture2D>(kWidth, kHeight, engine::TextureFormat::RGB24, false);
  bool read = false;
  {
    engine::ActiveRenderTexture active(rt);
    read = engine::ReadPixels(*shot, engine::Rect{0, 0, float(kWidth), float(kHeight)}, 0, 0);
  }
  if (!read) {
    engine::Log::Error("Photo: the doll's picture could not be read back");
    return nullptr;
  }
  shot->Apply();
  return shot;
}

void DollPhoto::Tell(bool saved, const char* key, const char* fallback) {
  std::string text = fallback;
  if (LocalizeManager* loc = LocalizeManager::Instance.get())
    if (std::optional<std::string> t = loc->Localization(key)) text = *t;
  if (noticeText) noticeText->text = text;
  if (noticePicture) {
    // A refusal clears the texture and hides the picture, so an earlier photo never stands beside
    // a message that nothing was saved.
    noticePicture->texture = saved ? _last : nullptr;
    noticePicture->gameObject()->SetActive(saved);
  }
  if (!notice) return;
  // A card still up from the photo before starts over from alpha 0. In full it fades in for 0.25
  // s, stays 2.5 s and fades out for 0.25 s, about 3 s, and is then switched off.
  engine::Tweens::Kill(notice.get());
  notice->alpha = 0;
  notice->gameObject()->SetActive(true);
  engine::Ref<engine::CanvasGroup> card = notice;
  engine::Tweens::Fade(notice.get(), 1, kFadeSeconds).OnComplete([card] {
    if (!card) return;
    engine::Tweens::Fade(card.get(), 0, kFadeSeconds).SetDelay(kNoticeSeconds).OnComplete([card] {
      if (card) card->gameObject()->SetActive(false);
    });
  });
}
