#pragma once
// The stage buttons on the front-end canvas's stair panel: page the tool board in the studio; in the
// dressing room open and close the background stage (the dressing room's part, which its scene
// binds) and return to the studio.
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
class SwapToolBoard;
class SideBarAnimator;
class DownToolBar_Checker;
class OHBtnChecker;
class MakingStairBtn;

// What the stage buttons do in the dressing room; the dressing room supplies it.
class DressingRoomStage {
 public:
  virtual ~DressingRoomStage() = default;
  virtual void Next(MakingStairBtn& stairs) = 0;
  virtual void Prev(MakingStairBtn& stairs) = 0;
  virtual void FirstSetting_BG(MakingStairBtn& stairs) = 0;
  virtual void SetSideBar(MakingStairBtn& stairs, engine::GameObject* panel) = 0;
};

class MakingStairBtn : public engine::Component {
 public:
  engine::Ref<engine::Image> _BGImg;           // the dressing room's background image
  engine::Ref<SwapToolBoard> _board;           // looked up when missing
  engine::Ref<SideBarAnimator> _sideBar;
  engine::Ref<DownToolBar_Checker> _downBar;
  bool _isGoNextBG = false;
  bool _isPrevCheck = false;
  bool _isCheckPrevIns = false;
  std::vector<std::shared_ptr<engine::Sprite>> _BG_sp;
  std::vector<std::shared_ptr<engine::Sprite>> _BG_IconSP;
  std::shared_ptr<engine::Prefab> _BGPref_Btn;  // template of a background button
  engine::Ref<engine::RectTransform> _CompleteBtn;
  std::vector<engine::Ref<engine::Image>> _myBtn;  // [0] previous, [1] next
  engine::Ref<OHBtnChecker> _ohb;
  std::shared_ptr<DressingRoomStage> _dressingRoom;  // bound by the dressing room's scene

  void Next_Btn();
  void Prev_Btn();
  // Called by the side panel's animation when it reaches the background choice.
  void FirstSetting_BG();
  void BGBtnOnclick(int _idx);
  void LoadMainScene();
  const std::vector<engine::Ref<engine::Image>>& GetMyBtn() const { return _myBtn; }
  void SetCompletePref(engine::GameObject* _obj);
  void SetSideBar(engine::GameObject* _obj);
  void SetOHBtn(engine::GameObject* _obj);

  // For the dressing room's part.
  void ShowButton(int i, bool on);
  // Loading panel, return flag, and "MainScene" 1 s later.
  void ReturnToStudio();

 private:
  SwapToolBoard* Board();
  DressingRoomStage* DressingRoom();
};
