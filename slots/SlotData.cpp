/*
 * Turns a saved design into JSON text and back; out is written only when the parse succeeds.
 */
#include "slots/SlotData.h"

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
