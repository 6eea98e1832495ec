/*
 * Answers taps in the UI sample with a click sound, sparkles and a fading notice, and opens and
 * closes a pop-up by scaling its box. Earlier tweens on the same target are killed before new ones
 * start, so quick taps restart the motion.
 */
#include "shell/samples/UiSampleController.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace samples {

using namespace engine;

void UiSampleController::Click() {
  if (AudioSource* s = sound.get()) s->PlayOneShot(click);
}

void UiSampleController::Tapped(RectTransform* item, const std::string& what) {
  Click();
  // A null item skips only the sparkles; the log and notice still follow.
  if (ParticleSystem* ps = sparkles.get(); ps && item) {
    ps->transform()->SetPosition(item->position());
    ps->Emit(28);
  }
  Log::Info("UiSample: tapped " + what);
  if (Text* t = notice.get()) {
    t->text = "Tapped " + what;
    Tweens::Kill(t);
    t->color.a = 0;
    // The fade-out is chained on completion: 0.2 s in, 0.8 s hold, 0.4 s out, 1.4 s in all.
    Tweens::Fade(t, 1, 0.2f).OnComplete([ref = Ref<Text>(t)] {
      if (ref) Tweens::Fade(ref.get(), 0, 0.4f).SetDelay(0.8f);
    });
  }
}

void UiSampleController::OpenPopup() {
  RectTransform* p = popup.get();
  if (!p) return;
  Click();
  p->gameObject()->SetActive(true);
  if (RectTransform* b = box.get()) {
    Tweens::Kill(b);
    b->SetLocalScale({0, 0, 1});
    Tweens::Scale(b, 1.0f, 0.4f).SetEase(Ease::OutBack);
  }
}

void UiSampleController::ClosePopup() {
  RectTransform* p = popup.get();
  RectTransform* b = box.get();
  if (!p || !b) return;
  Click();
  Tweens::Kill(b);
  // Shrinks from whatever scale the box has now, and deactivates the pop-up only once the motion
  // has finished.
  Tweens::Scale(b, 0.0f, 0.25f).SetEase(Ease::InBack).OnComplete([ref = Ref<RectTransform>(p)] {
    if (ref) ref->gameObject()->SetActive(false);
  });
}

}  // namespace samples
