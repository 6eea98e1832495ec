/*
 * Shows the localized video notice and runs the settings pop-up on TweenMgr's pop-up motion.
 * Opening and closing animate the box, while the dimmer around it is switched on before the
 * opening and off by a delayed "HideSetting" call after the closing. That pending call also marks
 * a close in progress.
 */
#include "shell/samples/ShellSampleController.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "shell/LocalizeManager.h"
#include "shell/MessageAlertView.h"
#include "shell/TweenMgr.h"

namespace samples {

using namespace engine;

void ShellSampleController::ShowLoadAdNotice() {
  LocalizeManager* manager = LocalizeManager::Instance.get();
  if (!manager) {
    Log::Error("ShellSample: no LocalizeManager");
    return;
  }
  // A missing translation is shown as empty text.
  if (MessageAlertView* view = alert.get()) view->Show(manager->Localization("LoadAd").value_or(""));
}

void ShellSampleController::OpenSetting() {
  RectTransform* popup = settingPopup.get();
  RectTransform* box = settingBox.get();
  if (!popup || !box) return;
  // Reopening within 0.3 s of a close would otherwise let the pending call hide the pop-up again.
  CancelInvoke("HideSetting");
  if (Text* info = appInfo.get())
    if (LocalizeManager* manager = LocalizeManager::Instance.get())
      info->text = FormatVersion(manager->Localization("AppInfo").value_or(""), Application::version());
  popup->gameObject()->SetActive(true);
  Tweens::Kill(box);  // a close still running would fight the opening
  TweenMgr::DoPopupOpen(0, 1, kPopupOpenSeconds, box);
}

void ShellSampleController::CloseSetting() {
  RectTransform* popup = settingPopup.get();
  RectTransform* box = settingBox.get();
  // A second close would set the box back to full scale and restart the shrinking, so a pending
  // hide ends the call.
  if (!popup || !box || !popup->gameObject()->activeSelf() || IsInvoking("HideSetting")) return;
  Tweens::Kill(box);
  TweenMgr::DoPopupOpen(1, 0, kPopupCloseSeconds, box);
  // Scheduled for the tween's own length, because its completion callback is already taken by the
  // one that lowers isTweening.
  Invoke("HideSetting", kPopupCloseSeconds, [popup = Ref<RectTransform>(popup)] {
    if (popup) popup->gameObject()->SetActive(false);
  });
}

std::string ShellSampleController::FormatVersion(std::string format, const std::string& version) {
  // Replaces the three characters of the placeholder: "v{0}" with "1.2" gives "v1.2". A format
  // without it comes back unchanged.
  if (auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, version);
  return format;
}

}  // namespace samples
