#include "studio/HairColorScrollView.h"

void HairColorScrollView::Start() {}
void HairColorScrollView::InitHair() {}
void HairColorScrollView::TestFunc(engine::GameObject*, int, bool) {}
void HairColorScrollView::OnClick_ADV_OK_Test(engine::GameObject*, int, bool) {}
void HairColorScrollView::OnClick_ADV_No() {}
bool HairColorScrollView::OnClick_ADV_OK() { return true; }
bool HairColorScrollView::IsLocked(int) const { return false; }
