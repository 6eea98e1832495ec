#pragma once
// The six tool boards of the studio: slides between them, applies the stage changes to the doll and,
// past the last stage, hands the finished face to the cross-scene state and opens the dressing room.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
namespace Pinxel {
class Pinxel;
}
class SwapBoardChecker;
class GirlHolder;
class HolderIdx;
class SideViewObj;
class MakingStairBtn;

class SwapToolBoard : public engine::Component {
 public:
  std::vector<engine::Ref<SwapBoardChecker>> _SwapBoards;  // index = stage
  std::vector<std::shared_ptr<engine::Sprite>> _BGImgSet;  // [0] spa, [1] make-up background
  engine::Ref<GirlHolder> _nolu;
  engine::Ref<engine::Image> _BGimg;
  engine::Ref<engine::Image> _noluPrevHair;
  engine::Ref<engine::Image> _NewHair;
  engine::Ref<engine::Image> _InnerWear;
  engine::Ref<engine::GameObject> _pimples;
  engine::Ref<engine::GameObject> _cucumbles;
  engine::Ref<HolderIdx> _menuidxHolder;
  std::shared_ptr<engine::Texture2D> _tex, _tex2, _tex3, _tex4;  // clean layer pictures
  engine::Ref<SideViewObj> _sideBar;
  engine::Ref<Pinxel::Pinxel> _paint_dirty;
  engine::Ref<Pinxel::Pinxel> _paint_dirty_Cheek, _paint_dirty_Eyebrow, _paint_dirty_Lipstick, _paint_dirty_Shadow;
  int _nowidx = 0;
  int _MaxIdx = 5;
  int _MinDix = 0;
  engine::Ref<engine::GameObject> _OHBtn;
  engine::Ref<MakingStairBtn> _makeStair;
  std::vector<engine::Ref<engine::Image>> _btnImgs;  // [0] previous, [1] next

  void Start() override;
  void OnDisable() override;

  void SwapNext();
  void SwapPrev();
  int GetNowIdx() const { return _nowidx; }
  // Loads "ClothScene".
  void GoClothScene();

 private:
  void LookUpStair();
  void CloseSideView();
  void TakeOffCucumbles();
  void SetBackground(int i);
  void ApplyStageChange(int from, int to);
  void WipeMakeup();
  std::array<Pinxel::Pinxel*, 4> MakeupLayers() const;
  void Slide(int i, float x);
  void HandOver();
  bool Sliding() const;
  void StartSlide();

  std::int64_t _slideFrame = -1;
  float _slideUntil = 0;
};
