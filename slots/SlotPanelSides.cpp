// While the save panel is open the scene's own controls step aside: the stage buttons, the side
// view's toggle, the dressing room's side panel and save hint. Closing the panel brings back what
// its opening put away, and nothing that was closed before.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/TweenMgr.h"
#include "slots/SaveLoadMgr.h"
#include "slots/SlotSceneParts.h"
#include "studio/MakingCanvas.h"
#include "studio/MakingStairBtn.h"
#include "studio/OHBtnChecker.h"
#include "wardrobe/ClothCanvas.h"
#include "wardrobe/MenuCreateor.h"
#include "wardrobe/SideBarAnimator.h"

namespace {

constexpr float kHintSeconds = 0.3f;

// The dressing room's save hint beside the complete button pops away and back with the panel.
void PopSaveHint(bool show) {
  ClothCanvas* cloth = engine::FindObjectOfType<ClothCanvas>(true);
  if (!cloth || !cloth->_SLIcon) return;
  TweenMgr::DoPopupOpen(show ? 0 : 1, show ? 1 : 0, kHintSeconds, cloth->_SLIcon->transform());
  if (auto* ps = cloth->_SLIcon->GetComponentInChildren<engine::ParticleSystem>(true)) show ? ps->Play() : ps->Stop();
}

}  // namespace

void SaveLoadMgr::ShowStageButtons(bool on) {
  if (_MakingStairImgs.empty())
    if (auto* stairs = engine::FindObjectOfType<MakingStairBtn>(true))
      for (auto& img : stairs->GetMyBtn()) _MakingStairImgs.push_back(img);
  for (auto& img : _MakingStairImgs)
    if (img) img->SetEnabled(on);
}

void SaveLoadMgr::PutSceneControlsAway() {
  const std::string& scene = slotparts::ActiveScene();
  if (scene == "ClothScene") PopSaveHint(false);
  if (scene != "MainScene" && scene != "ClothScene") return;
  ShowStageButtons(false);
  OHBtnChecker* oh = engine::FindObjectOfType<OHBtnChecker>();
  if (!oh) return;
  if (scene == "MainScene") {
    _ohbtn = oh;
    if (auto* making = engine::FindObjectOfType<MakingCanvas>(true)) making->OnOffBtn();
  } else if (!engine::FindObjectOfType<SideBarAnimator>()) {
    // Only an open (active) side panel is closed here and reopened on the way out.
    _checker = _checker2 = true;
  } else {
    if (auto* menu = engine::FindObjectOfType<MenuCreateor>(true)) menu->OnClickOHBtn();
    _checker = true;
  }
  oh->gameObject()->SetActive(false);
}

void SaveLoadMgr::OnCloseSLPannel() {
  const std::string& scene = slotparts::ActiveScene();
  if (scene == "MainScene") {
    ShowStageButtons(true);
    if (_ohbtn) {
      if (auto* making = engine::FindObjectOfType<MakingCanvas>(true)) making->OnOffBtn();
      _ohbtn->gameObject()->SetActive(true);
    }
  } else if (scene == "ClothScene") {
    PopSaveHint(true);
    ShowStageButtons(true);
    if (_checker) {
      MenuCreateor* menu = engine::FindObjectOfType<MenuCreateor>(true);
      if (menu && menu->_OHBtn) menu->_OHBtn->gameObject()->SetActive(true);
      if (!_checker2 && menu) menu->OnClickOHBtn();
      _checker = _checker2 = false;
    }
  }
}
