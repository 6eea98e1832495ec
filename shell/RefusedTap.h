#pragma once
// A soft "no" for a tap on a button that shows it cannot be used now (dimmed by its scene, an arrow
// with nowhere to go), so a child hears that the tap was seen rather than nothing at all. The
// button's state is taken at the press: a tap that itself disables the button was not refused.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class RefusedTap : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
 public:
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;

 private:
  bool _refusedAtPress = false;
};
