/*
 * Pointer events set two flags, pressed and inside, and UpdateTint turns them and the interactable
 * state into the target graphic's tint. The handlers refresh the tint at once; LateUpdate computes
 * it again, so a change to the colours, the interactable flag or a canvas group needs no
 * notification. Button clicks go through Press, which checks the state itself because code may
 * call it directly.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableFor(gameObject()); }

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateTint(); }

// Clearing both flags keeps a control disabled in mid-press from looking pressed when it is
// enabled again.
void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint) g->SetTintColor(Color::white());
}

void Selectable::LateUpdate() { UpdateTint(); }

void Selectable::UpdateTint() {
  Graphic* g = targetGraphic.get();
  if (!g || transition != Transition::ColorTint) return;
  // The order is the priority: disabled beats pressed, and pressed beats highlighted.
  Color c = !IsInteractable()  ? colors.disabledColor
            : pointerDown_     ? colors.pressedColor
            : pointerInside_   ? colors.highlightedColor
                               : colors.normalColor;
  g->SetTintColor(c * colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  pointerDown_ = true;
  UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  pointerDown_ = false;
  UpdateTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  UpdateTint();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  Press();
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
