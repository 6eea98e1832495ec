// The slot browser of the save panel: three slots a page, their thumbnails, paging, selecting,
// deleting, and the scene's side controls put away while the panel is open.
#include <climits>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/IntroCanvas.h"
#include "slots/SaveLoadMgr.h"
#include "slots/SlotPanel.h"
#include "slots/SlotPages.h"
#include "slots/SlotRules.h"
#include "slots/SlotSceneParts.h"
#include "slots/SlotStore.h"

namespace {

using namespace slotparts;

// The label's text doubles as the card's slot number: RewireSlot and Page read it back from here.
engine::Text* LabelOf(engine::GameObject* slot) { return slot ? slot->GetComponentInChildren<engine::Text>(true) : nullptr; }

}  // namespace

using namespace slotparts;

// The canvas is searched for once and kept; the search runs again when the reference is empty.
IntroCanvas* SaveLoadMgr::Canvas() {
  if (!_introcanvas) _introcanvas = engine::FindObjectOfType<IntroCanvas>(true);
  return _introcanvas.get();
}

// Slots 1, 2, 3 give 0, 1, 2 and slot 4 gives 0 again. Adding 3 before the second remainder keeps
// numbers below 1 in range too: slot 0 gives -1, then 2.
int SaveLoadMgr::PositionOf(int slot) { return ((slot - 1) % 3 + 3) % 3; }

void SaveLoadMgr::OnClickSLPannel() {
  PutSceneControlsAway();

  // The cards are made once and reused by later openings. Without a prefab the flag stays down, so
  // the next opening tries again.
  if (!_isAlreadyInstSlot && _SlotPref) {
    _isAlreadyInstSlot = true;
    engine::Transform* row = nullptr;
    if (_saveLoadPannel)
      if (auto* group = _saveLoadPannel->GetComponentInChildren<engine::HorizontalLayoutGroup>(true)) row = group->transform();
    for (int i = 0; i < 3; ++i) _Slots.push_back(engine::Instantiate(*_SlotPref, row));
  }

  SettingInit();
  for (int i = 0; i < static_cast<int>(_Slots.size()); ++i) {
    // The labels go back to 1, 2, 3 before RewireSlot, which takes each card's number from its
    // label; this matches the first page that SettingInit has just set.
    if (engine::Text* label = LabelOf(_Slots[i])) label->text = std::to_string(i + 1);
    RewireSlot(i);
  }
  engine::Resources::UnloadUnusedAssets();
}

void SaveLoadMgr::SettingInit() {
  _slotIdx = 1;
  _SaveIdx = 1;
  if (_idxMainTxt) _idxMainTxt->text = "1";
  for (auto& slot : _Slots)
    if (slot)
      if (auto* c = slot->GetComponent<SlotController>()) c->SelectSlot(false);
  if (!_Slots.empty() && _Slots[0])
    if (auto* c = _Slots[0]->GetComponent<SlotController>()) c->SelectSlot(true);
  RefreshArrows();
}

void SaveLoadMgr::RefreshArrows() {
  if (_PrevArrow) _PrevArrow->interactable = _slotIdx > 1;
  // Page p ends with slot 3 * p, so holding the page to INT_MAX / 3 keeps its slot numbers within
  // an int.
  if (_NextArrow) _NextArrow->interactable = _slotIdx < slotpages::LastOpenPage() && _slotIdx < INT_MAX / 3;
}

// Binds a card to the number in its label. The position must be a valid index into _Slots, as it
// isn't checked here. A label that is no number leaves the card without a click handler and with
// the placeholder picture.
void SaveLoadMgr::RewireSlot(int position) {
  engine::GameObject* slot = _Slots[position];
  if (!slot) return;
  engine::Text* label = LabelOf(slot);
  const std::optional<int> parsed = label ? ParseInt(label->text) : std::nullopt;
  const bool named = parsed.has_value();
  const int number = parsed.value_or(0);
  if (named) {
    engine::Log::Info("SuccessParse");
  } else {
    engine::Log::Error("FailParse");
  }
  if (auto* button = slot->GetComponent<engine::Button>()) {
    // The old listener carries the number from the page before; left in place, one tap would
    // select both slots.
    button->onClick.RemoveAllListeners();
    if (named) {
      engine::Ref<SaveLoadMgr> self(this);
      button->onClick.AddListener([self, number, position] {
        if (SaveLoadMgr* m = self.get()) m->OnClickSlot(number, position);
      });
    }
  }
  ShowThumb(position, named ? LoadThumb(number) : nullptr);
}

std::shared_ptr<engine::Texture2D> SaveLoadMgr::LoadThumb(int slot) {
  return slotrules::ReadThumb(slot);
}

void SaveLoadMgr::ShowThumb(int position, std::shared_ptr<engine::Texture2D> tex) {
  if (position < 0 || position >= static_cast<int>(_Slots.size()) || !_Slots[position]) return;
  // A null texture means no thumbnail, and the card shows _TransImg instead.
  if (auto* raw = _Slots[position]->GetComponentInChildren<engine::RawImage>(true)) raw->texture = tex ? tex : _TransImg;
}

engine::RectTransform* SaveLoadMgr::ThumbOf(int position) const {
  if (position < 0 || position >= static_cast<int>(_Slots.size()) || !_Slots[position]) return nullptr;
  auto* raw = _Slots[position]->GetComponentInChildren<engine::RawImage>(true);
  return raw ? dynamic_cast<engine::RectTransform*>(raw->transform()) : nullptr;
}

// Moves each label by delta and rewires its card to the new number, so a delta of 3 turns 1, 2, 3
// into 4, 5, 6.
void SaveLoadMgr::Page(int delta) {
  for (int i = 0; i < static_cast<int>(_Slots.size()); ++i) {
    engine::Text* label = LabelOf(_Slots[i]);
    if (!label) continue;
    if (std::optional<int> n = ParseInt(label->text)) {
      // Widened before adding, so a label near INT_MAX can't overflow before the range test below.
      const long long next = static_cast<long long>(*n) + delta;
      // A label past the int range would no longer name a slot.
      label->text = (next >= 1 && next <= INT_MAX) ? std::to_string(next) : std::string("-");
    }
    RewireSlot(i);
  }
  engine::Resources::UnloadUnusedAssets();
}

void SaveLoadMgr::NextBtn_idx() {
  Click();
  // The same limits as in RefreshArrows, tested again so that a call made while the arrow is
  // disabled changes nothing.
  if (_slotIdx >= INT_MAX / 3 || _slotIdx >= slotpages::LastOpenPage()) return;
  ++_slotIdx;
  if (_idxMainTxt) _idxMainTxt->text = std::to_string(_slotIdx);
  Page(3);
  RefreshArrows();
}

void SaveLoadMgr::PrevBtn_idx() {
  Click();
  if (_slotIdx < 2) return;
  --_slotIdx;
  if (_idxMainTxt) _idxMainTxt->text = std::to_string(_slotIdx);
  Page(-3);
  RefreshArrows();
}

// _idx is the slot number and _idxOrigin the card's position: on page 2 the middle card passes 5
// and 1. All cards are unselected first, so one at most stays marked.
void SaveLoadMgr::OnClickSlot(int _idx, int _idxOrigin) {
  Click();
  _SaveIdx = _idx;
  for (auto& slot : _Slots)
    if (slot)
      if (auto* c = slot->GetComponent<SlotController>()) c->SelectSlot(false);
  if (_idxOrigin >= 0 && _idxOrigin < static_cast<int>(_Slots.size()) && _Slots[_idxOrigin])
    if (auto* c = _Slots[_idxOrigin]->GetComponent<SlotController>()) c->SelectSlot(true);
}

void SaveLoadMgr::OnClickDeleteBtn() {
  Click();
  if (_saving) {
    engine::Log::Warning("Save running, slot not deleted");
    return;
  }
  AfterAsking(_SaveIdx, true, &SaveLoadMgr::DeleteNow);
}

void SaveLoadMgr::DeleteNow(int slot) {
  // Tested a second time because a save may have started while the question was waiting for its
  // answer.
  if (_saving) {
    engine::Log::Warning("Save running, slot not deleted");
    return;
  }
  // When the deletion fails, the card keeps its thumbnail.
  if (!slotstore::DeleteSlot(slot)) return;
  // The number is turned back into a card position, so slot 5 clears the card at position 1.
  ShowThumb(PositionOf(slot), nullptr);
  RefreshArrows();
}
