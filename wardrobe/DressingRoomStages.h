#pragma once
// The stage buttons' part in the dressing room: the next button opens the background stage on the
// side panel, the previous button closes it or, outside it, returns to the studio.
#include "studio/MakingStairBtn.h"

class MenuCreateor;

class DressingRoomStages : public DressingRoomStage {
 public:
  // The category bar of the dressing room on show, set by its builder.
  engine::Ref<MenuCreateor> _menu;

  void Next(MakingStairBtn& s) override;
  void Prev(MakingStairBtn& s) override;
  // Called through MakingStairBtn::FirstSetting_BG when the side panel reaches the background choice.
  void FirstSetting_BG(MakingStairBtn& s) override;
  void SetSideBar(MakingStairBtn& s, engine::GameObject* panel) override;
};
