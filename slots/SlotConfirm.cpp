/*
 * Holds the callback of one pending question and runs it only on the tick. Both answers end in
 * Close, which drops the callback and the thumbnail; a new Ask replaces a callback still waiting.
 */
#include "slots/SlotConfirm.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "shell/SoundMgr.h"
#include "shell/TweenMgr.h"

namespace {

constexpr float kPopSeconds = 0.3f;

void Click() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

}  // namespace

void SlotConfirm::Ask(Action action, std::shared_ptr<engine::Texture2D> thumb, std::function<void()> onYes) {
  _onYes = std::move(onYes);
  if (_thumb) _thumb->texture = std::move(thumb);
  if (_actionIcon) _actionIcon->sprite = action == Action::Delete ? _deleteIcon : _saveIcon;
  gameObject()->SetActive(true);
  if (_box) TweenMgr::DoPopupOpen(0.6f, 1, kPopSeconds, _box->transform());
}

bool SlotConfirm::IsAsking() const { return gameObject()->activeSelf(); }

void SlotConfirm::OnClickYes() {
  Click();
  // Taken out before Close clears _onYes. The callback runs after the question is hidden, so it
  // can ask another without having it closed.
  std::function<void()> yes = std::move(_onYes);
  Close();
  if (yes) yes();
}

void SlotConfirm::OnClickNo() {
  Click();
  Close();
}

void SlotConfirm::Close() {
  _onYes = nullptr;
  if (_thumb) _thumb->texture = nullptr;
  gameObject()->SetActive(false);
}
