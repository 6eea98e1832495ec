#include "slots/SaveLoadMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

SaveLoadMgr* SaveLoadMgr::GetInst() { return _inst.Get("SaveLoadmgr is Null"); }

void SaveLoadMgr::Awake() {
  _inst.RegisterFirst(this);
  engine::DontDestroyOnLoad(gameObject());
}

void SaveLoadMgr::SaveXml(int) {}
engine::Routine SaveLoadMgr::CaptureScreenshotAsTexture() { co_return; }
void SaveLoadMgr::ReSetUp() {}
void SaveLoadMgr::OnClickSLPannel() {}
void SaveLoadMgr::SettingInit() {}
void SaveLoadMgr::OnClickSlot(int, int) {}
void SaveLoadMgr::NextBtn_idx() {}
void SaveLoadMgr::PrevBtn_idx() {}
void SaveLoadMgr::OnClickDeleteBtn() {}
void SaveLoadMgr::LoadData() {}
