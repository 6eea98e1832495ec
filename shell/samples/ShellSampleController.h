#pragma once
// The shell sample's handlers: the not-ready notice of the video button, and the settings pop-up
// with the game's name and version that opens and closes with the shell's pop-up motion.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class MessageAlertView;

namespace samples {

class ShellSampleController : public engine::Component {
 public:
  static constexpr float kPopupOpenSeconds = 0.4f;
  static constexpr float kPopupCloseSeconds = 0.3f;

  engine::Ref<MessageAlertView> alert;
  engine::Ref<engine::RectTransform> settingPopup;  // the dimmer
  engine::Ref<engine::RectTransform> settingBox;    // the panel that pops open
  engine::Ref<engine::Text> appInfo;

  // The notice players get when a video is not ready yet.
  void ShowLoadAdNotice();
  void OpenSetting();
  // Pops the panel shut, then hides the dimmer; a second call while closing does nothing.
  void CloseSetting();

  // format with "{0}" replaced by version (the first occurrence).
  static std::string FormatVersion(std::string format, const std::string& version);
};

}  // namespace samples
