#pragma once
// Unlocking a locked choice (a hair colour, a wardrobe item) with a rewarded video, through the
// offer dialog of the front-end canvas: the dialog's Ok and No buttons, the video, and the mark a
// granted reward leaves on the choice's button. The owner says what the reward buys.
//
// The owner's closures run later, from the dialog or the video; they hold the owner by a weak
// handle, so nothing here outlives it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Sprite;
}  // namespace engine
class IntroCanvas;

class VideoUnlock {
 public:
  // noOkWarning: the log line of a tap on a locked choice when the dialog has no Ok button.
  explicit VideoUnlock(std::string noOkWarning) : _noOkWarning(std::move(noOkWarning)) {}

  // Takes the dialog's buttons from the canvas (including those of a hidden dialog): the last whose
  // name holds "Ok" and the last whose name holds "No". No also calls onNo; a second Connect adds
  // no second listener.
  void Connect(IntroCanvas* canvas, std::function<void()> onNo);
  // Takes onNo off the No button again.
  void Disconnect();

  // A locked choice was tapped: the dialog opens, showing picture (the choice) when given, and Ok
  // calls only onOk from now on.
  void Offer(std::function<void()> onOk, std::shared_ptr<engine::Sprite> picture = nullptr);
  // Ok: the rewarded video. onGranted runs when the reward is earned; a video not ready yet shows
  // the localised "LoadAd" message; a failed one changes nothing.
  void Watch(std::function<void()> onGranted) const;
  // Hides the dialog.
  void Close() const;

  // The reward's mark on a choice's button: every image under it named with "Rock" (its lock badge)
  // hidden, and its clicks replaced by tap.
  static void Unbadge(engine::GameObject* obj);
  static void Rewire(engine::GameObject* obj, std::function<void()> tap);

  engine::Ref<IntroCanvas> canvas;
  std::vector<engine::Ref<engine::Button>> _ADVbuttons;
  engine::Ref<engine::Button> _ADVOK, _ADVNO;

 private:
  std::string _noOkWarning;
  engine::Ref<engine::Button> _noListenerOn;
  int _noListener = 0;
};
