/*
 * Makes one slot manager reachable to others, ties it to the cross-scene load hand-over, and
 * forwards the interface's choices to the design held by WorldMgr. The first instance to register
 * binds the hand-over callbacks, and OnDestroy unbinds them.
 */
#include "slots/SaveLoadMgr.h"

#include "engine/core/GameObject.h"
#include "shell/LoadHandOver.h"
#include "shell/WorldMgr.h"
#include "slots/SlotStore.h"

SaveLoadMgr* SaveLoadMgr::GetInst() { return _inst.Get("SaveLoadmgr is Null"); }

void SaveLoadMgr::Awake() {
  if (_inst.RegisterFirst(this)) {
    slotstore::Recover();
    engine::Ref<SaveLoadMgr> self(this);
    LoadHandOver::Bind([self] { return self && self->_checkSceneLoaded; },
                       [self](bool inStudio) {
                         if (!self) return;
                         // Cleared before LoadData, which raises the flag again when the design
                         // needs another scene; clearing it afterwards would lose that request.
                         self->SetCheckSceneLoad(false);
                         self->LoadData();
                         // Has to stay set during LoadData, or a MainScene record would load
                         // MainScene again instead of being restored in place.
                         if (inStudio) self->_isEqualSceneLoad = false;
                       });
  }
  engine::DontDestroyOnLoad(gameObject());
  _Slots.clear();
}

namespace {

Design* CurrentDesign() {
  WorldMgr* world = WorldMgr::GetInst();
  return world ? &world->design : nullptr;
}

}  // namespace

void SaveLoadMgr::SettingInfo_Skin(int _idx) {
  if (Design* d = CurrentDesign()) d->skin = _idx;
}
void SaveLoadMgr::SettingInfo_eye(int _idx) {
  if (Design* d = CurrentDesign()) d->eye = _idx;
}
void SaveLoadMgr::SettingInfo_hair(int _idx) {
  if (Design* d = CurrentDesign()) d->hair = _idx;
}
void SaveLoadMgr::SettingInfo_BG(int _idx) {
  if (Design* d = CurrentDesign()) d->background = _idx;
}

void SaveLoadMgr::OnDestroy() {
  // A duplicate being destroyed leaves the registered instance's binding alone.
  if (!_inst.get() || _inst.get() == this) LoadHandOver::Unbind();
  // A save cut off here never reached its journal: the next start drops its staged files.
  _txn.reset();
}
