/*
 * Opens and closes the side view for a category and carries the open/hide button along with it.
 * isAlready means the lens tool has been filled since the last close, which decides between a
 * fresh opening and a change of category. OnEnable takes the button onto the panel, and
 * ResetActive gives it back.
 */
#include "studio/SideViewObj.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/SoundMgr.h"
#include "shell/TweenMgr.h"
#include "studio/LensTool.h"
#include "studio/OHBtnChecker.h"
#include "studio/SwapToolBoard.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kOpenX = -247.0f;   // on the side view's edge
constexpr float kClosedX = -50.0f;  // resting on the tool board

bool ValidCategory(int c) { return c >= 0 && c <= static_cast<int>(CATEGORY::EYEBROW); }

}  // namespace

void SideViewObj::Awake() {
  if (!_childTool_Lens) _childTool_Lens = GetComponentInChildren<LensTool>(true);
}

void SideViewObj::Start() {
  if (!_childTool_Lens) _childTool_Lens = GetComponentInChildren<LensTool>(true);
}

// Needs a non-null _OHBtn; both callers test it first.
void SideViewObj::Slide(float x) {
  if (auto* rt = dynamic_cast<engine::RectTransform*>(_OHBtn->transform())) TweenMgr::DoLocalMoveX(x, kSlideSeconds, rt);
  else TweenMgr::DoLocalMoveX(x, kSlideSeconds, _OHBtn->transform());
}

engine::Animator* SideViewObj::animator() const { return GetComponent<engine::Animator>(); }

LensTool* SideViewObj::_getLensTool() const { return _childTool_Lens.get(); }

void SideViewObj::OnEnable() {
  if (!_OHBtn) return;
  if (auto* img = _OHBtn->GetComponent<engine::Image>(); img && _OHSprte.size() > 1) img->sprite = _OHSprte[1];
  // Anchored coordinates carry over, so the button keeps its place relative to the new parent's edges.
  _OHBtn->transform()->SetParent(transform(), false);
  Slide(kOpenX);
}

void SideViewObj::OnClickSideViewObj(int _Category) {
  engine::Animator* anim = animator();
  const bool shown = anim && anim->GetBool("isShow");
  // A click on the category already on show is dropped before the sound plays.
  if (static_cast<int>(_cate) == _Category && shown && gameObject()->activeSelf()) return;
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
  // Must be read before SetActive, after which it can no longer be told that the panel had been
  // inactive.
  if (!gameObject()->activeSelf()) _isActiveSet = true;
  gameObject()->SetActive(true);
  if (_CreamMaskSet) _CreamMaskSet->SetActive(false);
  _cate = static_cast<CATEGORY>(_Category);
  anim = animator();
  if (_childTool_Lens) _childTool_Lens->UnpackAhead(_Category);

  if (isAlready) {
    if (_isActiveSet) {
      _isActiveSet = false;
      // The panel was filled but had been hidden, so it is refilled for the new category and shown
      // again.
      if (anim && !anim->GetBool("isShow")) {
        DesReLoad();
        anim->SetBool("isShow", true);
        return;
      }
    }
    // The lens tool is not refilled on this path; DesReLoad does that, for instance through
    // ActiveSideBar(1), using the _cate stored above.
    if (anim) anim->SetTrigger("AlreadyIns");
    return;
  }
  // Clears both isShow and isAlready, so the lines that set them have to come after it.
  DesClickSideViewObj();
  if (anim) anim->SetBool("isShow", true);
  if (ValidCategory(_Category) && _childTool_Lens) _childTool_Lens->OnClickLensTool(_Category);
  isAlready = true;
}

void SideViewObj::DesClickSideViewObj() {
  if (engine::Animator* anim = animator()) anim->SetBool("isShow", false);
  if (_childTool_Lens) _childTool_Lens->DesClickLensTool();
  isAlready = false;
}

void SideViewObj::DesReLoad() {
  if (!_childTool_Lens) return;
  _childTool_Lens->DesClickLensTool();
  if (ValidCategory(static_cast<int>(_cate))) _childTool_Lens->OnClickLensTool(static_cast<int>(_cate));
}

void SideViewObj::ActiveSideBar(int _test) {
  if (_test == 1) DesReLoad();
  else gameObject()->SetActive(true);
}

void SideViewObj::ResetActive() {
  if (_OHBtn) {
    if (auto* img = _OHBtn->GetComponent<engine::Image>(); img && !_OHSprte.empty()) img->sprite = _OHSprte[0];
    // The button leaves the panel before the panel is deactivated; as its child it would disappear
    // too.
    if (_ParentTarget) _OHBtn->transform()->SetParent(_ParentTarget->transform(), false);
    Slide(kClosedX);
  }
  gameObject()->SetActive(false);
}
