/*
 * Connects the game's moments to sound, particles and tweens. Awake subscribes to six shared
 * events and keeps their ids in _listeners; OnDestroy uses the same ids to unsubscribe. Between
 * the two, each event leads to one of four reactions, and any effect whose reference is unset is
 * skipped while the rest of the reaction still runs.
 */
#include "shell/RewardMoments.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/ActionSounds.h"
#include "shell/GameMoments.h"
#include "shell/TweenMgr.h"

void RewardMoments::Awake() {
  // The closures hold a checked reference rather than a bare pointer, so an event that arrives
  // after this component is gone does nothing.
  engine::Ref<RewardMoments> self(this);
  _listeners[0] = GameMoments::SpaDone.AddListener([self] {
    if (self) self->Celebrate();
  });
  _listeners[1] = GameMoments::MakeupDone.AddListener([self] {
    if (self) self->Celebrate();
  });
  _listeners[2] = GameMoments::DressingRoomEntered.AddListener([self] {
    if (self) self->Fanfare();
  });
  _listeners[3] = GameMoments::OutfitDone.AddListener([self] {
    if (self) self->Fanfare();
  });
  _listeners[4] = GameMoments::Shutter.AddListener([self] {
    if (self) self->Flash();
  });
  _listeners[5] = GameMoments::Saved.AddListener([self](engine::RectTransform* thumb) {
    if (self) self->FrameThumbnail(thumb);
  });
}

// Each index must name the same event as in Awake: an id means something only to the event that
// issued it.
void RewardMoments::OnDestroy() {
  GameMoments::SpaDone.RemoveListener(_listeners[0]);
  GameMoments::MakeupDone.RemoveListener(_listeners[1]);
  GameMoments::DressingRoomEntered.RemoveListener(_listeners[2]);
  GameMoments::OutfitDone.RemoveListener(_listeners[3]);
  GameMoments::Shutter.RemoveListener(_listeners[4]);
  GameMoments::Saved.RemoveListener(_listeners[5]);
}

void RewardMoments::Celebrate() {
  ActionSounds::Play(ActionSound::Sparkle);
  if (sparkles) sparkles->Play();
}

void RewardMoments::Fanfare() {
  ActionSounds::Play(ActionSound::Fanfare);
  if (sparkles) sparkles->Play();
}

// The shutter sounds even when no flash image is set.
void RewardMoments::Flash() {
  ActionSounds::Play(ActionSound::Shutter);
  if (!flash) return;
  // A fade left from an earlier shot would go on lowering the alpha and switch the image off in
  // the middle of the new flash, so it is stopped first.
  engine::Tweens::Kill(flash.get());
  flash->gameObject()->SetActive(true);
  flash->SetAlpha(0.85f);
  engine::Ref<engine::Image> f = flash;
  engine::Tweens::Fade(flash.get(), 0, kFlashSeconds).OnComplete([f] {
    if (f) f->gameObject()->SetActive(false);
  });
}

void RewardMoments::FrameThumbnail(engine::RectTransform* thumb) {
  if (confetti) confetti->Play();
  if (!thumbFrame || !thumb) return;
  auto* frame = static_cast<engine::RectTransform*>(thumbFrame->transform());
  frame->SetPosition(thumb->position());
  const engine::Vector2 size = thumb->rect().size();
  // The frame is 36 units larger than the thumbnail on each axis: a 200 by 300 thumbnail gets a
  // 236 by 336 frame.
  frame->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x + 36);
  frame->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y + 36);
  thumbFrame->gameObject()->SetActive(true);
  engine::Tweens::Kill(frame);
  TweenMgr::DoPopupOpen(0.6f, 1, 0.3f, frame);
  // A second save inside kFrameSeconds restarts the wait. With saves at 0 s and 1 s the frame
  // hides at 2.8 s, not at 1.8 s.
  CancelInvoke("HideFrame");
  Invoke("HideFrame", kFrameSeconds, [this] {
    if (thumbFrame) thumbFrame->gameObject()->SetActive(false);
  });
}
