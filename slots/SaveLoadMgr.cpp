#include "slots/SaveLoadMgr.h"

#include "engine/core/GameObject.h"
#include "slots/SlotStore.h"

SaveLoadMgr* SaveLoadMgr::GetInst() { return _inst.Get("SaveLoadmgr is Null"); }

void SaveLoadMgr::Awake() {
  if (_inst.RegisterFirst(this)) slotstore::Recover();
  engine::DontDestroyOnLoad(gameObject());
  _Slots.clear();
}

void SaveLoadMgr::OnDestroy() {
  // A save cut off here never reached its journal: the next start drops its staged files.
  _txn.reset();
}
