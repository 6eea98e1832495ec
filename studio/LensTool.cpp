#include "studio/LensTool.h"

#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"
#include "studio/ColorButton.h"

void LensTool::Start() {}
void LensTool::OnClickLensTool(int) {}
void LensTool::DesClickLensTool() { _LensToolSelect = false; }
void LensTool::AlreadyInsToll(const std::string&) {}
void LensTool::OnClickMethod_Lens(int, ColorButton*) {}
void LensTool::selectImgEnable(const std::vector<engine::Ref<ColorButton>>& buttons) {
  for (auto& b : buttons)
    if (b && b->IsSelected()) b->SetSelected(false);
}
void LensTool::OnPointerDown(engine::PointerEventData&) { engine::Log::Info("Pointer Down"); }
void LensTool::Init1() {}
void LensTool::Init2() {}
void LensTool::Init3() {}
void LensTool::OnPointDown_EyeBrush(engine::PointerEventData&, int, ColorButton*) {}
void LensTool::OnDrag_EyeBrush(engine::PointerEventData&, ColorButton*) {}
void LensTool::OnPointUp_EyeBrush(engine::PointerEventData&, ColorButton*) {}
void LensTool::OnPointDown_LipStick(engine::PointerEventData&, int, ColorButton*) {}
void LensTool::OnDrag_LipStick(engine::PointerEventData&) {}
void LensTool::OnPointUp_LipStick(engine::PointerEventData&) {}
void LensTool::OnPointDown_Cheek(engine::PointerEventData&, int, ColorButton*) {}
void LensTool::OnDrag_Cheek(engine::PointerEventData&) {}
void LensTool::OnPointUp_Cheek(engine::PointerEventData&) {}
void LensTool::OnPointDown_EyeBrow(engine::PointerEventData&, int, ColorButton*) {}
void LensTool::OnDrag_EyeBrow(engine::PointerEventData&) {}
void LensTool::OnPointUp_EyeBrow(engine::PointerEventData&) {}
