#include "slots/SlotData.h"

#include "engine/ui/Image.h"

std::string SlotData::ToJson() const { return engine::ToJson(*this); }

bool SlotData::FromJson(const std::string& text, SlotData& out, std::string* why) {
  engine::JsonResult<SlotData> r = engine::FromJson<SlotData>(text);
  if (!r) {
    if (why) *why = r.error();
    return false;
  }
  out = std::move(r.value());
  return true;
}

void SlotController::SelectSlot(bool isSelected) {
  if (engine::Image* frame = imgSelectBg.get()) frame->gameObject()->SetActive(isSelected);
}

void SLPannel::OnEnable() {}
