/*
 * Builds one button per hair colour, puts the chosen colour on the doll and keeps the record of
 * unlocked colours. Start reads the record, derives _locks from it and wires each button with its
 * lock state. A click on a free colour goes straight to Choose; on a locked one it goes through
 * the offer and the video to Unlock, which stores the record and then calls Choose. _locks is the
 * working state, and hairData is rebuilt from it before it is written.
 */
#include "studio/HairColorScrollView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/ActionSounds.h"
#include "shell/IntroCanvas.h"
#include "shell/MakingMgr.h"
#include "shell/SoundMgr.h"
#include "shell/WorldMgr.h"
#include "studio/ColorButton.h"

namespace {

void ClickSound() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

}  // namespace

// With entries {4, false} and {4, true}, colour 4 is locked; colour 5, without an entry, is locked
// too; colour 2 is free whatever its entry says.
bool HairColorScrollView::LockedBy(const Hair& record, int _idx) {
  if (_idx < 0) return true;
  if (_idx < kFreeColors) return false;
  bool found = false, locked = false;
  for (const HairLockDate& e : record._hairData)
    if (e._Idx == _idx) {
      found = true;
      locked = locked || e._isLock;
    }
  return !found || locked;
}

// With six locks, entries 0 to 5 are written anew from them, a stored entry 7 is carried over, and
// a stored entry 2 is dropped in favour of the new one, which also removes duplicates within the
// list.
Hair HairColorScrollView::CompleteRecord(const Hair& stored, const std::vector<bool>& locks) {
  Hair out;
  const int n = static_cast<int>(locks.size());
  for (int i = 0; i < n; ++i) out._hairData.push_back({i, static_cast<bool>(locks[i])});
  for (const HairLockDate& e : stored._hairData)
    if (e._Idx >= n) out._hairData.push_back(e);
  return out;
}

// The built state wins; beyond it, or before Start has filled it, the stored record decides, and
// without a record just the first three colours are free.
bool HairColorScrollView::IsLocked(int _idx) const {
  if (_idx >= 0 && _idx < static_cast<int>(_locks.size())) return _locks[_idx];
  return isFirstLock ? LockedBy(hairData, _idx) : _idx >= kFreeColors || _idx < 0;
}

// Resets first, so a second call leaves nothing of the earlier record. An empty and an unreadable
// text both leave isFirstLock false, but the unreadable one also sets _recordDamaged, which keeps
// Start from overwriting it.
void HairColorScrollView::InitHair() {
  hairData = Hair{};
  isFirstLock = false;
  _recordDamaged = false;
  const std::string text = engine::PlayerPrefs::GetString(_hairLockKey);
  if (text.empty()) return;
  auto parsed = engine::FromJson<Hair>(text);
  if (!parsed) {
    engine::Log::Warning("hairLock record unreadable: " + parsed.error());
    _recordDamaged = true;
    return;
  }
  hairData = std::move(*parsed);
  isFirstLock = true;
}

void HairColorScrollView::Start() {
  InitHair();

  if (!worldCanvas) worldCanvas = engine::FindObjectOfType<IntroCanvas>(true);
  engine::Ref<HairColorScrollView> self(this);
  unlock.Connect(worldCanvas, [self] {
    if (self) self->OnClick_ADV_No();
  });

  if (!_scroll) _scroll = GetComponent<engine::ScrollRect>();
  if (MakingMgr* mgr = MakingMgr::GetInst()) {
    if (auto s = mgr->SpriteLoader(SpriteSelectorIDX::HAIR)) _Hair = std::move(*s);
    if (auto s = mgr->SpriteLoader(SpriteSelectorIDX::HAIRCOLOR)) _HairColor = std::move(*s);
  }

  _locks.clear();
  engine::Transform* content = _scroll && _scroll->content ? _scroll->content.get() : transform();
  for (int i = 0; i < static_cast<int>(_HairColor.size()); ++i) {
    const bool locked = isFirstLock ? LockedBy(hairData, i) : i >= kFreeColors;
    // Added before the button is made, so that position i still means colour i when the template
    // is missing and the loop moves on.
    _locks.push_back(locked);
    engine::GameObject* go = engine::Instantiate(_ColorSelectObj, content);
    if (!go) {
      engine::Log::Error("HairColorScrollView: colour button template missing");
      continue;
    }
    // Choose finds the chosen button by the name "HairColor" plus the index, so the instance must
    // be called "HairColor" before the number is added.
    go->name += std::to_string(i);
    if (locked) engine::Instantiate(lockIconPref, go->transform());
    // A template with a choice button shows the colour on its picture, over the highlight.
    auto* cb = go->GetComponent<ColorButton>();
    engine::Image* swatch = cb && cb->IconImg ? cb->IconImg.get() : go->GetComponent<engine::Image>();
    if (swatch) swatch->sprite = _HairColor[i];
    auto* button = go->GetComponent<engine::Button>();
    if (!button) button = go->AddComponent<engine::Button>();
    engine::Ref<engine::GameObject> obj(go);
    // The lock state is captured by value and stays as built, which is why Unlock has to rewire
    // the button. The Refs are tested when the click comes, as the panel may be gone by then.
    button->onClick.AddListener([self, obj, i, locked] {
      if (self) self->TestFunc(obj.get(), i, locked);
    });
  }

  // A short record (colours added since it was written) becomes complete; a damaged one is left for
  // the next unlock to replace, so nothing readable is thrown away on a guess.
  if (!_recordDamaged) {
    hairData = CompleteRecord(hairData, _locks);
    StoreRecord();
  }
}

void HairColorScrollView::OnDestroy() { unlock.Disconnect(); }

void HairColorScrollView::StoreRecord() const {
  engine::PlayerPrefs::SetString(_hairLockKey, engine::ToJson(hairData));
  engine::PlayerPrefs::Save();
}

void HairColorScrollView::TestFunc(engine::GameObject* _obj, int _idx, bool _isLock) {
  ClickSound();
  if (_isLock) {
    engine::Ref<HairColorScrollView> self(this);
    engine::Ref<engine::GameObject> obj(_obj);
    // Nothing is unlocked here: accepting leads to the video, and Unlock runs from the callback
    // handed to it.
    unlock.Offer(
        [self, obj, _idx] {
          if (self) self->OnClick_ADV_OK_Test(obj.get(), _idx, false);
        },
        _idx >= 0 && _idx < static_cast<int>(_HairColor.size()) ? _HairColor[_idx] : nullptr);
    return;
  }
  Choose(_idx);
}

void HairColorScrollView::Choose(int idx) {
  if (WorldMgr* world = WorldMgr::GetInst()) world->design.hair = idx;
  if (idx < 0 || idx >= static_cast<int>(_Hair.size())) {
    engine::Log::Warning("HairColorScrollView: no hair picture for this colour");
    return;
  }
  if (_TargetHair)
    if (auto* img = _TargetHair->GetComponent<engine::Image>()) img->sprite = _Hair[idx];
  ActionSounds::Play(ActionSound::Choose);
  const std::string chosen = "HairColor" + std::to_string(idx);
  // Goes over the whole row, so the button chosen before loses its highlight in the same pass.
  for (ColorButton* b : GetComponentsInChildren<ColorButton>(true)) b->SetSelected(b->gameObject()->name == chosen);
}

void HairColorScrollView::OnClick_ADV_OK_Test(engine::GameObject* _obj, int _idx, bool) {
  engine::Ref<HairColorScrollView> self(this);
  engine::Ref<engine::GameObject> obj(_obj);
  unlock.Watch([self, obj, _idx] {
    if (self) self->Unlock(obj.get(), _idx);
  });
}

void HairColorScrollView::Unlock(engine::GameObject* obj, int idx) {
  if (idx < 0) return;
  VideoUnlock::Unbadge(obj);
  // Colours between the old end and idx start locked: with six entries and idx 8, colours 6 and 7
  // are added as locked and 8 is then freed.
  if (idx >= static_cast<int>(_locks.size())) _locks.resize(idx + 1, true);
  _locks[idx] = false;
  // After a damaged record hairData is empty, so the new text comes from _locks alone. The flag is
  // cleared because the text stored next replaces the unreadable one.
  hairData = CompleteRecord(hairData, _locks);
  _recordDamaged = false;
  StoreRecord();
  engine::Ref<HairColorScrollView> self(this);
  engine::Ref<engine::GameObject> ref(obj);
  VideoUnlock::Rewire(obj, [self, ref, idx] {
    if (self) self->TestFunc(ref.get(), idx, false);
  });
  unlock.Close();
  // The colour bought is the colour she wanted: on at once, not at a second tap.
  Choose(idx);
}

void HairColorScrollView::OnClick_ADV_No() {
  ClickSound();
  unlock.Close();
}

bool HairColorScrollView::OnClick_ADV_OK() {
  ClickSound();
  unlock.Close();
  return true;
}
