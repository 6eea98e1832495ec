#include "studio/SideViewObj.h"

#include "engine/anim/Animator.h"
#include "studio/LensTool.h"

void SideViewObj::Awake() {}
void SideViewObj::Start() {}
void SideViewObj::OnEnable() {}
void SideViewObj::OnClickSideViewObj(int) {}
void SideViewObj::DesClickSideViewObj() { isAlready = false; }
void SideViewObj::DesReLoad() {}
void SideViewObj::ActiveSideBar(int) {}
void SideViewObj::ResetActive() {}
LensTool* SideViewObj::_getLensTool() const { return _childTool_Lens.get(); }
engine::Animator* SideViewObj::animator() const { return GetComponent<engine::Animator>(); }
