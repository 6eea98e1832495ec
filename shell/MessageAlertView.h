#pragma once
// A short notice with a picture of what it is about: fades in over 0.2 s, stays 2.2 s (long enough
// for a child who cannot read to look at its picture), fades out over 0.2 s and hides itself.
// Showing it again while it is on screen restarts it with the new text.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class MessageAlertView : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kHoldSeconds = 2.2f;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> text;
  // The notice's picture: the one of its message key, else the default one.
  engine::Ref<engine::Image> icon;
  std::vector<std::pair<std::string, std::shared_ptr<engine::Sprite>>> icons;
  std::shared_ptr<engine::Sprite> defaultIcon;

  void Show(const std::string& message, const std::string& key = {});
};
