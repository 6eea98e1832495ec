/*
 * Walks the studio through its stages, one board at a time. SwapNext and SwapPrev share one order:
 * refuse while a slide runs, close the side view, take off the cucumber slices, apply what the
 * stage change does to the doll, slide two boards, then move _nowidx and the menu marker.
 * ApplyStageChange and both slides use the old _nowidx, so it must change only after them. At
 * _MaxIdx SwapNext calls HandOver instead, which stores the face in WorldMgr and loads the
 * dressing room after a short delay. Start has to run first, as it collects the boards and scene
 * objects.
 */
#include "studio/SwapToolBoard.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "paint/Pinxel.h"
#include "shell/ActionSounds.h"
#include "shell/GirlHolder.h"
#include "shell/IntroCanvas.h"
#include "shell/MakingMgr.h"
#include "shell/TweenMgr.h"
#include "shell/WorldMgr.h"
#include "studio/CucumbleChecker.h"
#include "studio/CucumbleRemover.h"
#include "studio/HolderIdx.h"
#include "studio/MakingStairBtn.h"
#include "studio/Pimples.h"
#include "studio/SideViewObj.h"
#include "studio/SwapBoardChecker.h"

namespace {

// The slide time also sets how long Sliding refuses further steps, so the animation and the lock
// stay equal.
constexpr float kSlideSeconds = 0.5f;
constexpr float kOutOfView = 1500;
constexpr float kLeaveSeconds = 0.5f;

void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

// Shows or hides a layer: its raw image draws it, its mesh collider takes the strokes.
void SetLayerLive(Pinxel::Pinxel* layer, bool on) {
  // The layer and both components are optional; whatever is missing is skipped.
  if (!layer) return;
  if (auto* raw = layer->GetComponent<engine::RawImage>()) raw->SetEnabled(on);
  if (auto* collider = layer->GetComponent<engine::MeshCollider>()) collider->SetEnabled(on);
}

// Puts a clean picture on a layer and shows the canvas's texture on its raw image.
void WipeLayer(Pinxel::Pinxel* layer, const std::shared_ptr<engine::Texture2D>& clean) {
  if (!layer) return;
  if (clean) {
    layer->SetDrawingTexture(clean);
  } else {
    engine::Log::Warning("SwapToolBoard: a clean layer picture is missing; the layer is cleared instead");
    layer->ClearImage();
  }
  // The raw image is pointed at the layer's texture again after the wipe, so it shows whichever
  // texture the layer then holds.
  if (auto* raw = layer->GetComponent<engine::RawImage>()) raw->texture = layer->tex;
}

// The dressing room keeps its own copy: nothing the studio does afterwards reaches it.
std::shared_ptr<engine::Texture2D> CopyOf(const std::shared_ptr<engine::Texture2D>& tex) {
  // A mask without a texture is handed over as null.
  if (!tex) return nullptr;
  auto copy = std::make_shared<engine::Texture2D>(tex->width(), tex->height(), engine::TextureFormat::RGBA32, false);
  copy->name = tex->name;
  copy->SetPixels32(tex->GetPixels32());
  copy->Apply(false);
  return copy;
}

std::shared_ptr<engine::Texture2D> TextureOf(const engine::Ref<engine::RawImage>& raw) {
  return raw ? raw->texture : nullptr;
}

std::shared_ptr<engine::Sprite> SpriteOf(const engine::Ref<engine::Image>& image) {
  return image ? image->sprite : nullptr;
}

}  // namespace

void SwapToolBoard::Start() {
  if (WorldMgr* world = WorldMgr::GetInst()) world->_maxToolIdx = _MaxIdx;
  _SwapBoards.clear();
  // Inactive boards are included: leaving one out would shift the index of the boards after it,
  // and with it their stage.
  for (auto* board : GetComponentsInChildren<SwapBoardChecker>(true)) _SwapBoards.emplace_back(board);
  if (MakingMgr* making = MakingMgr::GetInst()) {
    if (auto group = making->SpriteLoader(SpriteSelectorIDX::BACKGROUND)) _BGImgSet = *group;
  } else {
    _BGImgSet = engine::Resources::LoadAll<engine::Sprite>(MakingMgr::_BGPath);
  }
  _menuidxHolder = engine::FindObjectOfType<HolderIdx>(true);
  _nolu = engine::FindObjectOfType<GirlHolder>(true);
  if (auto* pimples = engine::FindObjectOfType<Pimples>(true)) _pimples = pimples->gameObject();
  if (auto* spots = engine::FindObjectOfType<CucumbleChecker>(true)) _cucumbles = spots->gameObject();
  _sideBar = engine::FindObjectOfType<SideViewObj>(true);
  LookUpStair();
  // The first stage has nothing before it, so the previous button starts hidden; SwapNext shows it
  // again.
  if (!_btnImgs.empty() && _btnImgs[0]) _btnImgs[0]->gameObject()->SetActive(false);
}

// Prefers the stair inside the intro canvas's panel and falls back to any in the scene. A stair
// already set is kept, and _btnImgs stays as it was when none is found.
void SwapToolBoard::LookUpStair() {
  if (!_makeStair) {
    if (auto* intro = engine::FindObjectOfType<IntroCanvas>(true); intro && intro->m_MakingStairPannel)
      _makeStair = intro->m_MakingStairPannel->GetComponentInChildren<MakingStairBtn>(true);
    if (!_makeStair) _makeStair = engine::FindObjectOfType<MakingStairBtn>(true);
  }
  if (_makeStair) _btnImgs = _makeStair->GetMyBtn();
}

void SwapToolBoard::OnDisable() {
  // The stage buttons outlive the studio: the dressing room starts with both of them.
  if (!_btnImgs.empty() && _btnImgs[0]) _btnImgs[0]->gameObject()->SetActive(true);
}

void SwapToolBoard::CloseSideView() {
  if (_sideBar)
    if (auto* animator = _sideBar->GetComponent<engine::Animator>()) animator->SetTrigger("NPBtn");
  if (_OHBtn) _OHBtn->SetActive(false);
}

void SwapToolBoard::TakeOffCucumbles() {
  if (!_cucumbles) return;
  // Only active removers are asked, so slices that are already hidden are left alone.
  for (auto* remover : _cucumbles->GetComponentsInChildren<CucumbleRemover>(false)) remover->OnPointDown();
}

void SwapToolBoard::SetBackground(int i) {
  if (!_BGimg) return;
  // A missing picture leaves the current background in place instead of reading past the set.
  if (i < 0 || i >= static_cast<int>(_BGImgSet.size())) {
    engine::Log::Warning("SwapToolBoard: the studio background " + std::to_string(i) + " is missing");
    return;
  }
  _BGimg->sprite = _BGImgSet[i];
}

// Holds the effects of single steps between neighbouring stages. Pairs not listed, such as 0 to 1
// or 3 to 4, change nothing on the doll, so a jump over several stages has to be made step by
// step.
void SwapToolBoard::ApplyStageChange(int from, int to) {
  if (from == 2 && to == 3) {
    // Leaving the spa puts the clean picture on the face layer. Going back from 3 to 2 makes the
    // layer live again but does not bring the dirt back.
    WipeLayer(_paint_dirty, _tex);
    SetLayerLive(_paint_dirty, false);
    if (_pimples) _pimples->SetActive(false);
    if (_cucumbles) _cucumbles->SetActive(false);
    SetBackground(1);
  } else if (from == 3 && to == 2) {
    // Back at the spa the make-up starts again; between the make-up boards it is kept.
    WipeMakeup();
    SetLayerLive(_paint_dirty, true);
    SetBackground(0);
    if (_pimples) _pimples->SetActive(true);
    if (_cucumbles) _cucumbles->SetActive(true);
  } else if (from == 4 && to == 5) {
    SetActive(_noluPrevHair, false);
    SetActive(_NewHair, true);
    SetActive(_InnerWear, true);
    for (Pinxel::Pinxel* layer : MakeupLayers()) SetLayerLive(layer, true);
  } else if (from == 5 && to == 4) {
    SetActive(_noluPrevHair, true);
    SetActive(_NewHair, false);
    SetActive(_InnerWear, false);
  } else if (from == 2 && to == 1) {
    if (_OHBtn) _OHBtn->SetActive(false);
  }
}

void SwapToolBoard::WipeMakeup() {
  WipeLayer(_paint_dirty_Cheek, _tex);
  WipeLayer(_paint_dirty_Eyebrow, _tex2);
  WipeLayer(_paint_dirty_Lipstick, _tex3);
  WipeLayer(_paint_dirty_Shadow, _tex4);
  // The layers are wiped and also switched off, so they neither show nor take strokes at the spa.
  for (Pinxel::Pinxel* layer : MakeupLayers()) SetLayerLive(layer, false);
}

std::array<Pinxel::Pinxel*, 4> SwapToolBoard::MakeupLayers() const {
  return {_paint_dirty_Cheek.get(), _paint_dirty_Eyebrow.get(), _paint_dirty_Lipstick.get(), _paint_dirty_Shadow.get()};
}

void SwapToolBoard::Slide(int i, float x) {
  // An index without a board is ignored, so a scene with fewer boards still changes stage.
  if (i < 0 || i >= static_cast<int>(_SwapBoards.size()) || !_SwapBoards[i]) return;
  engine::Transform* board = _SwapBoards[i]->transform();
  // A replay sends several slides in one frame; the last one decides where the board ends.
  engine::Tweens::Kill(board);
  TweenMgr::DoLocalMoveX(x, kSlideSeconds, board);
}

bool SwapToolBoard::Sliding() const {
  // Calls within the frame that started the slide are a replay and all count.
  return engine::Time::frameCount() != _slideFrame && engine::Time::time() < _slideUntil;
}

void SwapToolBoard::StartSlide() {
  _slideFrame = engine::Time::frameCount();
  _slideUntil = engine::Time::time() + kSlideSeconds;
}

void SwapToolBoard::SwapNext() {
  if (Sliding()) return;  // one step per slide: a tap during it would skip a board
  if (_nowidx < _MinDix || _nowidx > _MaxIdx) {
    engine::Log::Error("SwapToolBoard: stage " + std::to_string(_nowidx) + " is outside the boards");
    // An index outside the boards is pulled to the nearest end and the step goes on from there;
    // one above _MaxIdx therefore leads straight to HandOver.
    _nowidx = _nowidx < _MinDix ? _MinDix : _MaxIdx;
  }
  if (_nowidx == _MaxIdx) {
    HandOver();
    return;
  }
  if (!_btnImgs.empty() && _btnImgs[0]) _btnImgs[0]->gameObject()->SetActive(true);
  CloseSideView();
  TakeOffCucumbles();
  engine::Log::Info("Swap Tool Board Test");
  ApplyStageChange(_nowidx, _nowidx + 1);
  StartSlide();
  // From stage 2, board 2 goes to -1500 and board 3 comes to 0; SwapPrev sends the board it leaves
  // to +1500 instead.
  Slide(_nowidx, -kOutOfView);
  Slide(_nowidx + 1, 0);
  ActionSounds::Play(ActionSound::BoardSlide);
  ++_nowidx;
  if (_menuidxHolder) _menuidxHolder->SetFlowerIdx(_nowidx);
}

void SwapToolBoard::SwapPrev() {
  if (_nowidx <= _MinDix || Sliding()) return;
  // An index above the last stage is pulled back first, so the step down starts from a real board.
  if (_nowidx > _MaxIdx) _nowidx = _MaxIdx;
  CloseSideView();
  TakeOffCucumbles();
  ApplyStageChange(_nowidx, _nowidx - 1);
  StartSlide();
  Slide(_nowidx, kOutOfView);
  Slide(_nowidx - 1, 0);
  ActionSounds::Play(ActionSound::BoardSlide);
  --_nowidx;
  if (_menuidxHolder) _menuidxHolder->SetFlowerIdx(_nowidx);
  if (_nowidx == _MinDix && !_btnImgs.empty() && _btnImgs[0]) _btnImgs[0]->gameObject()->SetActive(false);
}

void SwapToolBoard::HandOver() {
  // The name must match the one given to Invoke below, or repeated taps would copy the face and
  // schedule the load again.
  if (IsInvoking("GoClothScene")) return;  // already on its way
  WorldMgr* world = WorldMgr::GetInst();
  if (world) {
    world->OnOffLoadPannel(true);
    if (_nolu) {
      // The make-up masks are copied pixel by pixel because they can still be painted on; hair and
      // eye below are shared sprites.
      world->_MaskTarget_Cheek = CopyOf(TextureOf(_nolu->_Mask_Cheek));
      world->_MaskTarget_Eyebrow = CopyOf(TextureOf(_nolu->_Mask_EyeBrow));
      world->_MaskTarget_Shadow = CopyOf(TextureOf(_nolu->_Mask_Shadow));
      world->_MaskTarget_Lipsitck = CopyOf(TextureOf(_nolu->_Mask_Lipstick));
      world->_HairTarget = SpriteOf(_nolu->_Hair);
      world->_EyeTarget = SpriteOf(_nolu->_Eye);
    } else {
      engine::Log::Error("Not Found Girl Holder");
    }
  }
  // Runs even when WorldMgr or the doll is missing: the dressing room then opens without a new
  // face being stored.
  Invoke("GoClothScene", kLeaveSeconds, [this] { GoClothScene(); });
  engine::Log::Info("Test Next Btn");
}

void SwapToolBoard::GoClothScene() { engine::SceneManager::LoadScene("ClothScene"); }
