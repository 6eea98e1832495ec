#pragma once
// A short notice: fades in over 0.2 s, stays 0.5 s, fades out over 0.2 s and hides itself. Showing
// it again while it is on screen restarts it with the new text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class MessageAlertView : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kHoldSeconds = 0.5f;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> text;

  void Show(const std::string& message);
};
