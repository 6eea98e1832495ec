#include "studio/MakingStairBtn.h"

void MakingStairBtn::Next_Btn() {}
void MakingStairBtn::Prev_Btn() {}
void MakingStairBtn::FirstSetting_BG() {}
void MakingStairBtn::BGBtnOnclick(int _idx) {}
void MakingStairBtn::LoadMainScene() {}
void MakingStairBtn::SetCompletePref(engine::GameObject* _obj) {}
void MakingStairBtn::SetSideBar(engine::GameObject* _obj) {}
void MakingStairBtn::SetOHBtn(engine::GameObject* _obj) {}
