/*
 * Runs the notice as a chain of tweens on the canvas group, each started when the one before
 * completes.
 */
#include "shell/MessageAlertView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "shell/ActionSounds.h"

void MessageAlertView::Show(const std::string& message, const std::string& key) {
  if (!canvasGroup) {
    engine::Log::Error("MessageAlertView: no canvas group");
    return;
  }
  // Stops the chain of an earlier call, whose pending fade-out would otherwise cut the new notice
  // short.
  engine::Tweens::Kill(canvasGroup.get());
  canvasGroup->alpha = 0;
  if (text) text->text = message;
  if (icon) {
    std::shared_ptr<engine::Sprite> picture = defaultIcon;
    // The search runs to the end, so the last entry wins if a key is listed twice.
    for (const auto& [k, sprite] : icons)
      if (k == key) picture = sprite;
    icon->sprite = picture;
    icon->SetEnabled(picture != nullptr);
  }
  gameObject()->SetActive(true);
  ActionSounds::Play(ActionSound::Notice);

  engine::Ref<MessageAlertView> self = this;
  engine::Tweens::Fade(canvasGroup.get(), 1.0f, kFadeSeconds).OnComplete([self] {
    if (!self || !self->canvasGroup) return;
    self->canvasGroup->alpha = 1;
    // The delay starts after the fade-in, so the object is hidden about 0.2 + 2.2 + 0.2 = 2.6 s
    // after Show.
    engine::Tweens::Fade(self->canvasGroup.get(), 0.0f, kFadeSeconds).SetDelay(kHoldSeconds).OnComplete([self] {
      if (self) self->gameObject()->SetActive(false);
    });
  });
}
