#include "shell/MessageAlertView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "shell/ActionSounds.h"

void MessageAlertView::Show(const std::string& message) {
  if (!canvasGroup) {
    engine::Log::Error("MessageAlertView: no canvas group");
    return;
  }
  engine::Tweens::Kill(canvasGroup.get());
  canvasGroup->alpha = 0;
  if (text) text->text = message;
  gameObject()->SetActive(true);
  ActionSounds::Play(ActionSound::Notice);

  engine::Ref<MessageAlertView> self = this;
  engine::Tweens::Fade(canvasGroup.get(), 1.0f, kFadeSeconds).OnComplete([self] {
    if (!self || !self->canvasGroup) return;
    self->canvasGroup->alpha = 1;
    engine::Tweens::Fade(self->canvasGroup.get(), 0.0f, kFadeSeconds).SetDelay(kHoldSeconds).OnComplete([self] {
      if (self) self->gameObject()->SetActive(false);
    });
  });
}
