/*
 * Carries one pointer gesture from press to release. The press saves the tool's position, size and
 * picture, then sets up a paint canvas, the pimple colliders or a cucumber slice. The drag moves
 * the tool and reports it to SpaProgress; the release reports once more, switches those things off
 * and puts the saved values back. SetTools has to choose the tool before the press, because all
 * three handlers read _toolselector. _held is set at the end of a press that picked the tool up,
 * and without it neither drag nor release moves anything.
 */
#include "studio/MakingCanvas.h"

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "paint/Pinxel.h"
#include "services/AdsManager.h"
#include "studio/MainSceneMgr.h"
#include "shell/MakingMgr.h"
#include "shell/SoundMgr.h"
#include "shell/TweenMgr.h"
#include "studio/CucumbleTool.h"
#include "studio/PimpleTool.h"
#include "studio/Pimples.h"
#include "studio/SideViewObj.h"
#include "studio/SpaProgress.h"

namespace {

constexpr float kIconSeconds = 0.6f;
// Used twice on a cream release, as the length of the fade and as the delay before the wipe, so
// the layer has faded out by the time it is cleared.
constexpr float kCreamFadeSeconds = 1.0f;

void PlayClick() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

// Where a painting tool puts its canvas and what it lays down.
enum class Layer { Face, Cream };
// FirstChild paints from the tool's first child object and falls back to the tool itself when it
// has no child.
enum class Point { Tool, FirstChild };
struct PaintRow {
  TOOLS tool;
  Layer layer;
  int size;
  engine::Color color;
  std::shared_ptr<engine::Texture2D> MakingCanvas::*pattern;  // null: the default round brush
  Point point;
};

// One row per tool that paints through this controller. The pattern is a pointer to member, so the
// table can be constant while the texture is read from the canvas object at each press.
const PaintRow kPaintRows[] = {
    {TOOLS::SOAP, Layer::Face, 64, {0, 0, 0, 0}, &MakingCanvas::_BubbleMask, Point::Tool},
    {TOOLS::SHOWER, Layer::Face, 74, {0, 0, 0, 0}, &MakingCanvas::_DropMask, Point::FirstChild},
    {TOOLS::PACK, Layer::Face, 64, {0, 0, 0, 0}, &MakingCanvas::_GreenMask, Point::FirstChild},
    {TOOLS::CREAM, Layer::Cream, 48, {0, 0, 0, 0}, &MakingCanvas::_CreamMask, Point::Tool},
    {TOOLS::TOWEL, Layer::Face, 64, {1, 0, 0, 0}, nullptr, Point::Tool},
};

const PaintRow* PaintRowOf(TOOLS tool) {
  for (const PaintRow& row : kPaintRows)
    if (row.tool == tool) return &row;
  // Null means the tool does not paint here; OnPointerDown then goes on to its pimple and cucumber
  // branches.
  return nullptr;
}

// The in-use picture of each tool that is picked up; null for the cucumber and the make-up tools.
const char* InUseSprite(TOOLS tool) {
  switch (tool) {
    case TOOLS::SOAP: return "CleanserTool";
    case TOOLS::PIMPLE: return "PimpleTool_PickUp";
    case TOOLS::SHOWER: return "ShowerTool_PickUp";
    case TOOLS::PACK: return "MassageTool_Use";
    case TOOLS::CREAM: return "CreamTool_PickUp";
    case TOOLS::LENS: return "LensPickUpTool";
    case TOOLS::TOWEL: return "Towel";
    default: return nullptr;
  }
}

// A range test on the enum's order: a value placed between EYESHADOW and HAIR counts as make-up,
// and OnPointerDown then leaves that tool in its place.
bool IsMakeupTool(TOOLS tool) {
  const int v = static_cast<int>(tool);
  return v >= static_cast<int>(TOOLS::EYESHADOW) && v <= static_cast<int>(TOOLS::HAIR);
}

// Accepts 0 up to and including TOWEL, so a tool numbered after TOWEL would be refused until this
// bound is moved.
bool IsKnownTool(TOOLS tool) {
  const int v = static_cast<int>(tool);
  return v >= 0 && v <= static_cast<int>(TOOLS::TOWEL);
}

void PlayParticles(engine::Transform* t) {
  if (!t) return;
  if (auto* ps = t->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true)) ps->Play(true);
}

void StopParticles(engine::Transform* t) {
  if (!t) return;
  if (auto* ps = t->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true)) ps->Stop(true);
}

}  // namespace

void MakingCanvas::Awake() {
  // The listener holds a Ref instead of the bare this pointer and checks it on each call, so a
  // banner event that finds the component gone does nothing.
  _bannerListener = AdsManager::OnLoadedBanner.AddListener([self = engine::Ref<MakingCanvas>(this)](bool isShow) {
    if (MakingCanvas* c = self.get()) c->OnLoadedBanner(isShow);
  });
}

void MakingCanvas::OnDestroy() {
  if (_bannerListener >= 0) AdsManager::OnLoadedBanner.RemoveListener(_bannerListener);
  // -1 stands for no listener, so running this again does not remove an index twice.
  _bannerListener = -1;
}

void MakingCanvas::Start() {
  if (_MaskTarget) _paint = _MaskTarget->GetComponent<Pinxel::Pinxel>();
  if (_CreamTarget) _creampaint = _CreamTarget->GetComponent<Pinxel::Pinxel>();
  _sideBar = engine::FindObjectOfType<SideViewObj>(true);
  if (_sideBar) _sideBar->gameObject()->SetActive(false);
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->worldCamera = engine::Camera::main();
  _pimples = engine::FindObjectOfType<Pimples>(true);
  // Comes last, after the canvases, the side view and the pimples have been looked up.
  if (MainSceneMgr* mgr = MainSceneMgr::GetInst()) mgr->LoadGirlHolderOnLoaded();
}

// The number is cast unchecked; OnPointerDown is where a value outside the known range is logged
// and refused.
void MakingCanvas::SetTools(int _tool) { _toolselector = static_cast<TOOLS>(_tool); }

void MakingCanvas::LoadTools() {
  // Loads once, but a load that brought no sprites leaves the list empty and is tried again at the
  // next press.
  if (!_tools.empty()) return;
  // Without the catalogue's loader (the studio opened on its own) the group is read from its folder.
  if (MakingMgr* mgr = MakingMgr::GetInst()) {
    if (auto group = mgr->SpriteLoader(SpriteSelectorIDX::TOOL)) _tools = *group;
  } else {
    _tools = engine::Resources::LoadAll<engine::Sprite>(MakingMgr::_ToolPath);
  }
}

std::shared_ptr<engine::Sprite> MakingCanvas::FindTool(std::string_view name) const {
  std::shared_ptr<engine::Sprite> found;
  // The loop does not stop at a match, so when two sprites share a name the later one is used.
  for (const auto& s : _tools)
    if (s && s->name == name) found = s;
  return found;
}

Pinxel::Pinxel* MakingCanvas::CanvasOf(bool cream) const { return cream ? _creampaint.get() : _paint.get(); }

void MakingCanvas::ShowStatus(const std::shared_ptr<engine::Sprite>& picture) {
  if (!_NowStatIcon) return;
  _NowStatIcon->gameObject()->SetActive(true);
  _NowStatIcon->sprite = picture;
  // A shrink still running from the last release would work against the new pop-up on the same
  // transform, so it is ended first.
  engine::Tweens::Kill(_NowStatIcon->transform());
  TweenMgr::DoPopupOpen(0, 1, kIconSeconds, _NowStatIcon->transform());
}

void MakingCanvas::MoveToPointer(engine::RectTransform* target) {
  engine::Camera* cam = engine::Camera::main();
  if (!target || !cam) return;
  const engine::Vector3 screen = engine::Input::mousePosition();
  engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  // Keeps the tool on the z = 0 plane whatever depth the camera conversion returns.
  world.z = 0;
  target->SetPosition(world);
}

void MakingCanvas::OnPointerDown(engine::RectTransform* _target) {
  LoadTools();
  PlayClick();
  if (_closeEye) _closeEye->SetActive(true);
  if (_noluEyes) _noluEyes->SetActive(false);
  // Cleared before the early returns below, so a press that picks nothing up cannot inherit the
  // state of an earlier one.
  _held = false;
  if (!_target) {
    engine::Log::Warning("MakingCanvas: a tool was pressed without its rectangle");
    return;
  }
  auto* image = _target->gameObject()->GetComponent<engine::Image>();
  // Position, size and picture must be saved before the picture is swapped and the tool moves to
  // the pointer; OnPointerUp restores exactly these three.
  _resetPos = _target->position();
  _resetSize = _target->rect().size();
  _origin = image ? image->sprite : nullptr;
  if (_sideBar) _sideBar->DesClickSideViewObj();
  // Each press with a rectangle hides the cream layer first; only a cream row switches it on again
  // below.
  if (_CreamTarget) _CreamTarget->SetActive(false);

  const TOOLS tool = _toolselector;
  if (!IsKnownTool(tool)) {
    engine::Log::Error("Not Set TOOLS Select");
    return;
  }
  // Make-up tools stop here with _held still false, so this class neither moves them nor swaps
  // their picture.
  if (IsMakeupTool(tool)) return;

  if (const PaintRow* row = PaintRowOf(tool)) {
    const bool cream = row->layer == Layer::Cream;
    if (cream && _CreamTarget) {
      _CreamTarget->SetActive(true);
      // A stroke begun during the fade of the previous one shows at once and is not wiped under the
      // finger: the previous release's fade and clearing are called off, this release brings its own.
      CancelInvoke("ClearAdvPaint");
      if (auto* raw = _CreamTarget->GetComponent<engine::RawImage>()) {
        engine::Tweens::Kill(raw);
        raw->color = engine::Color::white();
      }
    }
    Pinxel::Pinxel* canvas = CanvasOf(cream);
    if (!canvas) {
      engine::Log::Warning(cream ? "MakingCanvas: the cream layer has no canvas" : "MakingCanvas: the face layer has no canvas");
    } else {
      canvas->SetVectorBrush(Pinxel::VectorBrush::Circle, row->size, row->color, row->pattern ? this->*(row->pattern) : nullptr,
                             {.canDrawOnBlack = true});
      // Pattern rows stamp their mask texture. The towel, the one row without a pattern, instead
      // turns off the lock area, mask-only and threshold limits; pattern rows leave those three
      // flags as they find them.
      if (row->pattern) {
        canvas->brushMode = Pinxel::BrushProperties::Pattern;
        canvas->drawMode = Pinxel::DrawMode::Pattern;
      } else {
        canvas->useLockArea = false;
        canvas->useMaskLayerOnly = false;
        canvas->useThreshold = false;
      }
      canvas->drawEnabled = true;
      engine::Transform* point = _target;
      if (row->point == Point::FirstChild) point = _target->childCount() > 0 ? _target->GetChild(0) : _target;
      canvas->drawPoint = point;
      if (auto* raw = canvas->GetComponent<engine::RawImage>()) raw->texture = canvas->tex;
    }
    if (tool == TOOLS::SOAP) ShowStatus(_Soap);
    if (tool == TOOLS::SHOWER) ShowStatus(_Shower), PlayParticles(_target);
    if (tool == TOOLS::PACK) ShowStatus(_Pack);
    if (tool == TOOLS::CREAM) ShowStatus(_Cream);
    if (tool == TOOLS::TOWEL) ShowStatus(_Towel), PlayParticles(_target);
  } else if (tool == TOOLS::PIMPLE) {
    ShowStatus(_Pimple);
    // _check starts the ray test in PimpleTool::Update, and the colliders it has to hit are
    // enabled along with it. OnPointerUp turns both off again.
    if (auto* pt = _target->gameObject()->GetComponent<PimpleTool>()) pt->_check = true;
    if (_pimples) _pimples->SetCollidersEnabled(true);
  } else if (tool == TOOLS::CUCUMBLE) {
    auto* ct = _target->gameObject()->GetComponent<CucumbleTool>();
    // Only indexes 0 and 1 have a slice to show; with another index the press changes nothing on
    // the cucumber tool.
    if (ct && (ct->_cucumbleIdx == 0 || ct->_cucumbleIdx == 1)) {
      ct->_check = true;
      _cucumbles = ct->_cucumble;
      if (engine::GameObject* slice = ct->CurrentSlice()) slice->SetActive(true);
    }
    // Returns before _held is set, which is what keeps this tool in its slot during the drag.
    return;
  }

  if (image) {
    const char* inUse = InUseSprite(tool);
    if (auto picture = inUse ? FindTool(inUse) : nullptr) {
      image->sprite = picture;
      const engine::Rect r = picture->rect;
      _target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, r.x + r.width);
      _target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, r.y + r.height);
    } else {
      engine::Log::Warning(std::string("MakingCanvas: the tool picture \"") + (inUse ? inUse : "?") + "\" is missing");
    }
  }
  // Reached only by tools that passed the early returns above. A missing in-use picture is just
  // logged, so the tool still follows the finger with its resting picture.
  _held = true;
  MoveToPointer(_target);
}

void MakingCanvas::OnPointerDrag(engine::RectTransform* _target) {
  // Only a tool that the press picked up follows the finger; the cucumber tool stays in its slot.
  if (!_held) return;
  MoveToPointer(_target);
  SpaProgress::ToolMoved(_toolselector, _target);
}

void MakingCanvas::OnPointerUp(engine::RectTransform* _target) {
  // Reported before the tool is put back, so its rectangle is still where the finger let go.
  SpaProgress::ToolReleased(_toolselector, _target);
  // The press's pop-up is called off even when a tap ends it before it has grown: left running it
  // would put the badge up for good. Only an icon that is up shrinks, so none flashes.
  if (_NowStatIcon) {
    engine::Tweens::Kill(_NowStatIcon->transform());
    if (_NowStatIcon->transform()->localScale().x > 0) TweenMgr::DoPopupOpen(1, 0, kIconSeconds, _NowStatIcon->transform());
  }
  if (_paint) _paint->drawEnabled = false;
  if (_creampaint) _creampaint->drawEnabled = false;
  if (_closeEye) _closeEye->SetActive(false);
  if (_noluEyes) _noluEyes->SetActive(true);
  if (!_target) return;

  // The cleanup follows the current _toolselector, so the selection must stay the same from press
  // to release for the matching effects to be switched off.
  switch (_toolselector) {
    case TOOLS::PIMPLE:
      if (auto* pt = _target->gameObject()->GetComponent<PimpleTool>()) pt->_check = false;
      if (_pimples) _pimples->SetCollidersEnabled(false);
      StopParticles(_target);
      break;
    case TOOLS::TOWEL:
    case TOOLS::SHOWER:
      StopParticles(_target);
      break;
    case TOOLS::CUCUMBLE: {
      auto* ct = _target->gameObject()->GetComponent<CucumbleTool>();
      if (ct) {
        ct->_check = false;
        const int i = ct->_cucumbleIdx;
        if (i == 0 || i == 1)
          if (engine::GameObject* slice = ct->CurrentSlice()) slice->SetActive(false);
      }
      // The cucumber press never set _held, so there is no position, size or picture to restore.
      return;
    }
    case TOOLS::CREAM:
      if (_CreamTarget) {
        if (auto* raw = _CreamTarget->GetComponent<engine::RawImage>()) TweenMgr::DoFadeImage(1, 0, kCreamFadeSeconds, raw);
      }
      // Cancelling first leaves one pending wipe at most. Two quick releases would otherwise queue
      // two, and the earlier one could clear paint too soon.
      CancelInvoke("ClearAdvPaint");
      Invoke("ClearAdvPaint", kCreamFadeSeconds, [this] { ClearAdvPaint(); });
      break;
    default:
      break;
  }
  // After a press that picked nothing up the tool has not been moved, so the saved values are not
  // written back.
  if (!_held) return;
  _held = false;
  _target->SetPosition(_resetPos);
  _target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _resetSize.x);
  _target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _resetSize.y);
  if (auto* image = _target->gameObject()->GetComponent<engine::Image>()) image->sprite = _origin;
}

void MakingCanvas::ClearAdvPaint() {
  if (!_creampaint) return;
  _creampaint->ClearImage();
  if (auto* raw = _creampaint->GetComponent<engine::RawImage>()) {
    // The fade left the image transparent; without the return to white, the next cream stroke
    // would be painted but not seen.
    raw->color = engine::Color::white();
    raw->texture = _creampaint->tex;
  }
}

void MakingCanvas::OnOffBtn() {
  if (!_sideBar) return;
  auto* animator = _sideBar->GetComponent<engine::Animator>();
  // An active panel only gets its animation trigger here and stays active;
  // SideViewObj::ResetActive is the method that deactivates it.
  if (_sideBar->gameObject()->activeSelf()) {
    if (animator) animator->SetTrigger("NPBtn");
  } else {
    _sideBar->gameObject()->SetActive(true);
    if (animator) animator->SetBool("isShow", true);
  }
}

void MakingCanvas::ShowSideView(bool isShow) {
  if (!sideViewCanvasGroup) return;
  sideViewCanvasGroup->alpha = isShow ? 1.0f : 0.0f;
  // Follows the visibility, so that a panel at alpha 0 does not catch touches meant for what lies
  // under it.
  sideViewCanvasGroup->blocksRaycasts = isShow;
}

void MakingCanvas::OnLoadedBanner(bool isShow) {
  // Stays 0 when the banner goes, or when the ads manager or the root rectangle is missing. A
  // height of 90 gives every listed panel offsetMax.y = -90 and keeps its x.
  float height = 0;
  if (isShow) {
    AdsManager* ads = AdsManager::Instance.get();
    if (ads && bannerCanvasRoot) height = ads->GetBannerHeight(bannerCanvasRoot->rect());
  }
  for (const auto& rt : bannerChangeTransforms) {
    if (!rt) continue;
    const engine::Vector2 max = rt->offsetMax();
    rt->SetOffsetMax({max.x, -height});
  }
}
