/*
 * Sends the stage buttons' presses by the active scene's name: in "ClothScene" to the bound
 * DressingRoomStage, elsewhere to the tool board. When the target cannot be found, a warning is
 * logged and the step is skipped. ReturnToStudio sets _checkPrevScene, which Next_Btn later reads
 * to stay silent, and loads the main scene after a delay.
 */
#include "studio/MakingStairBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/SoundMgr.h"
#include "shell/WorldMgr.h"
#include "studio/DownToolBar_Checker.h"
#include "studio/OHBtnChecker.h"
#include "studio/SwapToolBoard.h"

namespace {

constexpr float kReturnSeconds = 1.0f;

void PlayClick() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

bool InDressingRoom() { return engine::SceneManager::activeSceneName() == "ClothScene"; }

}  // namespace

// Indexes past the end and empty entries are ignored, but i must not be negative, as only the
// upper bound is tested.
void MakingStairBtn::ShowButton(int i, bool on) {
  if (i < static_cast<int>(_myBtn.size()) && _myBtn[i]) _myBtn[i]->gameObject()->SetActive(on);
}

DressingRoomStage* MakingStairBtn::DressingRoom() {
  if (!_dressingRoom) engine::Log::Warning("MakingStairBtn: the dressing room bound no stage buttons");
  return _dressingRoom.get();
}

SwapToolBoard* MakingStairBtn::Board() {
  // Searches only while the reference is empty, so the board is looked up once and then reused.
  if (!_board) _board = engine::FindObjectOfType<SwapToolBoard>(true);
  return _board.get();
}

void MakingStairBtn::Next_Btn() {
  WorldMgr* world = WorldMgr::GetInst();
  if (world) world->OnOffOptionPannel(false);
  // The studio's replay after a return from the dressing room is silent.
  if (!world || !world->_checkPrevScene) PlayClick();

  if (InDressingRoom()) {
    if (DressingRoomStage* room = DressingRoom()) room->Next(*this);
    return;
  }
  ShowButton(1, true);
  if (SwapToolBoard* board = Board()) {
    board->SwapNext();
  } else {
    engine::Log::Warning("MakingStairBtn: no tool board in this scene");
  }
}

void MakingStairBtn::Prev_Btn() {
  PlayClick();
  if (WorldMgr* world = WorldMgr::GetInst()) world->OnOffOptionPannel(false);
  // Done in both scenes, because moving forward can have hidden the next button and a step back
  // makes it useful again.
  ShowButton(1, true);
  if (!InDressingRoom()) {
    if (SwapToolBoard* board = Board()) {
      board->SwapPrev();
    } else {
      engine::Log::Warning("MakingStairBtn: no tool board in this scene");
    }
    return;
  }
  if (DressingRoomStage* room = DressingRoom()) room->Prev(*this);
}

void MakingStairBtn::FirstSetting_BG() {
  if (DressingRoomStage* room = DressingRoom()) room->FirstSetting_BG(*this);
}

void MakingStairBtn::SetSideBar(engine::GameObject* _obj) {
  if (DressingRoomStage* room = DressingRoom()) room->SetSideBar(*this, _obj);
}

void MakingStairBtn::BGBtnOnclick(int _idx) {
  PlayClick();
  // With three backgrounds, 0 to 2 pass; any other index has already clicked but changes neither
  // the image nor the saved design.
  if (_idx < 0 || _idx >= static_cast<int>(_BG_sp.size())) return;
  if (_BGImg) _BGImg->sprite = _BG_sp[_idx];
  if (WorldMgr* world = WorldMgr::GetInst()) world->design.background = _idx;
}

void MakingStairBtn::LoadMainScene() {
  engine::SceneManager::LoadScene("MainScene");
  ShowButton(1, true);
}

void MakingStairBtn::ReturnToStudio() {
  // Makes FirstSetting_BG build its background buttons afresh on the next visit instead of looking
  // for those of this one.
  _isCheckPrevIns = false;
  if (WorldMgr* world = WorldMgr::GetInst()) {
    world->OnOffLoadPannel(true);
    world->_checkPrevScene = true;
  }
  Invoke("LoadMainScene", kReturnSeconds, [this] { LoadMainScene(); });
}

void MakingStairBtn::SetCompletePref(engine::GameObject* _obj) {
  // Ends up null when the object is null or its transform is not a RectTransform.
  _CompleteBtn = _obj ? dynamic_cast<engine::RectTransform*>(_obj->transform()) : nullptr;
}

void MakingStairBtn::SetOHBtn(engine::GameObject* _obj) { _ohb = _obj ? _obj->GetComponent<OHBtnChecker>() : nullptr; }
