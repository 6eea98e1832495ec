/*
 * Carries a cucumber slice under the pointer while the tool is pressed and lays it down as soon as
 * a ray from it meets a free eye spot, without waiting for the release. OnPointerDown sets _check
 * and switches the spot colliders on, Update moves the slice and tests for a spot while _check
 * holds, and OnPointerUp hides a slice that found none. _cucumbleIdx counts the slices laid;
 * CucumbleRemover lowers it when one comes off.
 */
#include "studio/CucumbleTool.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/ActionSounds.h"
#include "shell/SoundMgr.h"
#include "shell/TweenMgr.h"
#include "studio/CucumbleChecker.h"
#include "studio/CucumbleRemover.h"
#include "studio/SpaProgress.h"

namespace {

constexpr float kIconSeconds = 0.6f;

void PlayClick() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

}  // namespace

void CucumbleTool::Start() { _cucmbleChecker = engine::FindObjectOfType<CucumbleChecker>(true); }

engine::GameObject* CucumbleTool::CurrentSlice() const {
  // The first slice that is not on an eye: after the first of two placed slices comes off, the
  // second stays where it lies and the first is carried again.
  for (const auto& slice : _cucumble)
    if (slice && !slice->GetComponentInParent<CucumbleChecker>()) return slice.get();
  // Null when the list is empty or its slices lie on the eyes; callers test for it.
  return nullptr;
}

void CucumbleTool::SetSpotColliders(bool on) {
  if (!_cucmbleChecker) return;
  for (auto* box : _cucmbleChecker->GetComponentsInChildren<engine::BoxCollider>(true)) box->SetEnabled(on);
}

void CucumbleTool::OnPointerDown() {
  if (_NowStatBtn) {
    _NowStatBtn->gameObject()->SetActive(true);
    _NowStatBtn->sprite = _IconCucumble;
    // Ends a closing animation still running from a quick release, so that two do not drive the
    // same icon.
    engine::Tweens::Kill(_NowStatBtn->transform());
    TweenMgr::DoPopupOpen(0, 1, kIconSeconds, _NowStatBtn->transform());
  }
  // Comes before the early return, just as OnPointerUp switches off before its own, so the two
  // stay paired when both eyes are full.
  SetSpotColliders(true);
  PlayClick();
  if (_cucumbleIdx > 1) {
    ActionSounds::Play(ActionSound::No);  // both eyes have a slice already
    return;
  }
  if (_creamTarget) _creamTarget->SetActive(false);
  _check = true;
  if (engine::GameObject* slice = CurrentSlice()) slice->SetActive(true);
}

void CucumbleTool::Update() {
  if (!_check || _cucumbleIdx > 1) return;
  engine::GameObject* slice = CurrentSlice();
  engine::Camera* cam = engine::Camera::main();
  if (!slice || !cam) return;
  const engine::Vector3 screen = engine::Input::mousePosition();
  engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  // The slice keeps the tool's depth, and the ray below starts from there along +z.
  world.z = transform()->position().z;
  slice->transform()->SetPosition(world);

  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(slice->transform()->position(), {0, 0, 1}, hit) || !hit.collider) return;
  engine::GameObject* spot = hit.collider->gameObject();
  if (!spot->CompareTag("Cucumble")) return;
  if (!_targetObj || spot->transform()->parent() != _targetObj->transform()) return;
  if (spot->GetComponentInChildren<CucumbleRemover>(true)) return;  // a slice lies there already
  PlayClick();
  // One slice per press: the second needs a new press, which picks the next slice through
  // CurrentSlice.
  _check = false;
  slice->transform()->SetParent(spot->transform(), false);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(slice->transform())) {
    rt->SetAnchoredPosition({0, 0});
    engine::Vector3 local = rt->localPosition();
    // The anchored position sets x and y only, so the depth is zeroed separately.
    rt->SetLocalPosition({local.x, local.y, 0});
  }
  ++_cucumbleIdx;
  SpaProgress::CucumberPlaced(_cucumbleIdx, transform());
}

void CucumbleTool::OnPointerUp() {
  if (_NowStatBtn) {
    engine::Tweens::Kill(_NowStatBtn->transform());
    TweenMgr::DoPopupOpen(1, 0, kIconSeconds, _NowStatBtn->transform());
  }
  SetSpotColliders(false);
  if (_cucumbleIdx > 1) return;
  if (_creamTarget) _creamTarget->SetActive(true);
  _check = false;
  // After a placement this is the next slice, not the one just laid, which now has the checker
  // above it.
  if (engine::GameObject* slice = CurrentSlice()) slice->SetActive(false);
}
