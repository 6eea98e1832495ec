/*
 * Turns what the tools report into finished spa steps. The static hooks first handle the sound,
 * then go through Inst(), so a tool still sounds when no SpaProgress exists. Work time, done flags
 * and the first dirt count build up on that one object; MarkDone puts the tick on the slot, and
 * CheckSpaEnd fires the closing event. The towel's release and the last popped pimple both call
 * CheckSpaEnd, since either can come last.
 */
#include "studio/SpaProgress.h"

#include <algorithm>

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "paint/Pinxel.h"
#include "shell/ActionSounds.h"
#include "shell/GameMoments.h"
#include "shell/TweenMgr.h"

namespace {

// The loop each spa tool makes while it works; the others make none.
bool LoopOf(TOOLS tool, ActionSound& out) {
  switch (tool) {
    case TOOLS::SOAP: out = ActionSound::SoapFoam; return true;
    case TOOLS::SHOWER: out = ActionSound::ShowerWater; return true;
    case TOOLS::PACK:
    case TOOLS::CREAM: out = ActionSound::Cream; return true;
    case TOOLS::TOWEL: out = ActionSound::Towel; return true;
    default: return false;
  }
}

// A painting tool is done after some work; the towel only once the face is clean.
bool DoneByWork(TOOLS tool) {
  return tool == TOOLS::SOAP || tool == TOOLS::SHOWER || tool == TOOLS::PACK || tool == TOOLS::CREAM;
}

constexpr std::uint8_t kDirtAlpha = 24;

}  // namespace

void SpaProgress::Awake() { _inst.RegisterFirst(this); }

// Counts the pixels whose alpha byte, the fourth of each four, is above kDirtAlpha; a missing
// layer or texture counts as no dirt.
int SpaProgress::CountDirt() const {
  if (!faceLayer || !faceLayer->tex) return 0;
  const std::span<const std::uint8_t> px = faceLayer->tex->GetRawTextureData();
  int n = 0;
  for (std::size_t i = 3; i < px.size(); i += 4) n += px[i] > kDirtAlpha ? 1 : 0;
  return n;
}

float SpaProgress::DirtLeft() {
  if (_firstDirt < 0) _firstDirt = CountDirt();
  // A face that had no dirt at the first count is clean, which also avoids dividing by zero. With
  // 5000 dirty pixels at first and 900 now the share is 0.18, within kCleanShare.
  if (_firstDirt <= 0) return 0;
  return float(CountDirt()) / float(_firstDirt);
}

bool SpaProgress::NoPimplesLeft() const {
  // Without a pimple holder the answer is no, so the spa cannot end; a holder without children
  // counts as cleared.
  if (!pimples) return false;
  for (engine::Transform* child : pimples->transform()->children())
    if (child->gameObject()->activeSelf()) return false;
  return true;
}

void SpaProgress::ToolMoved(TOOLS tool, engine::Transform* toolObject) {
  ActionSound loop;
  if (LoopOf(tool, loop)) ActionSounds::KeepLoop(loop);
  SpaProgress* self = Inst();
  if (!self) return;
  // The face's first dirt is measured before the first stroke lands on it.
  if (self->_firstDirt < 0) self->_firstDirt = self->CountDirt();
  float& worked = self->_worked[Index(tool)];
  // One call adds at most 0.1 s, so a long frame cannot finish a tool in a single step.
  worked += std::min(engine::Time::deltaTime(), 0.1f);
  if (DoneByWork(tool) && worked >= kWorkSeconds) self->MarkDone(tool, toolObject);
}

void SpaProgress::ToolReleased(TOOLS tool, engine::Transform* toolObject) {
  ActionSounds::StopLoop();
  SpaProgress* self = Inst();
  if (!self || tool != TOOLS::TOWEL || self->_worked[Index(tool)] <= 0) return;
  if (self->DirtLeft() <= kCleanShare) self->MarkDone(tool, toolObject);
  self->CheckSpaEnd();
}

void SpaProgress::PimplePopped(engine::Transform* toolObject) {
  ActionSounds::Play(ActionSound::PimplePop);
  SpaProgress* self = Inst();
  if (!self || !self->NoPimplesLeft()) return;
  self->MarkDone(TOOLS::PIMPLE, toolObject);
  self->CheckSpaEnd();
}

void SpaProgress::CucumberPlaced(int placed, engine::Transform* toolObject) {
  ActionSounds::Play(ActionSound::CucumberPlaced);
  if (SpaProgress* self = Inst(); self && placed >= 2) self->MarkDone(TOOLS::CUCUMBLE, toolObject);
}

void SpaProgress::MarkDone(TOOLS tool, engine::Transform* toolObject) {
  bool& done = _done[Index(tool)];
  if (done) return;
  // Set before the slot is checked: the tool counts as done even where no tick can be drawn.
  done = true;
  // The tick sits on the tool's slot, which stays put while the tool is carried.
  engine::Transform* slot = toolObject ? toolObject->parent() : nullptr;
  if (!slot || !tickPicture) return;
  engine::RectTransform* rt = engine::RectTransform::Create("DoneTick", slot);
  engine::GameObject* go = rt->gameObject();
  auto* slotRect = dynamic_cast<engine::RectTransform*>(slot);
  const engine::Vector2 half = slotRect ? slotRect->rect().size() * 0.5f : engine::Vector2{80, 80};
  rt->SetSizeDelta({72, 72});
  rt->SetAnchoredPosition({half.x * 0.62f, half.y * 0.62f});
  auto* img = go->AddComponent<engine::Image>();
  img->sprite = tickPicture;
  img->raycastTarget = false;
  TweenMgr::DoPopupOpen(0, 1, 0.35f, rt);
  ActionSounds::Play(ActionSound::Choose);
}

void SpaProgress::CheckSpaEnd() {
  if (_spaDone || !NoPimplesLeft() || DirtLeft() > kCleanShare) return;
  // Set before the event goes out, so a listener that calls back into the hooks cannot fire it
  // twice.
  _spaDone = true;
  GameMoments::SpaDone.Invoke();
}
