#pragma once
// Controller of the studio's spa treatment: picks up the spa tools, configures the face and cream
// canvases by the tool table so that the paint engine paints under the tool, puts the tools back, opens
// and closes the side view and keeps its panels clear of the banner.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "shell/Vocabulary.h"

namespace engine {
class GameObject;
class Image;
class CanvasGroup;
class RectTransform;
}  // namespace engine
namespace Pinxel {
class Pinxel;
}
class SideViewObj;
class Pimples;

class MakingCanvas : public engine::Component {
 public:
  engine::Vector3 _resetPos;                              // the held tool's world position at the press
  engine::Vector2 _resetSize;                             // the held tool's size at the press
  std::vector<std::shared_ptr<engine::Sprite>> _tools;    // catalogue group TOOL, loaded on the first press
  std::shared_ptr<engine::Sprite> _origin;                // the held tool's resting picture
  engine::Ref<engine::GameObject> _noluEyes;
  engine::Ref<engine::GameObject> _closeEye;
  std::vector<engine::Ref<engine::GameObject>> _cucumbles;  // slices of the cucumber tool last picked up
  engine::Ref<SideViewObj> _sideBar;
  engine::Ref<engine::GameObject> _MaskTarget;            // the face layer (raw image + canvas)
  engine::Ref<engine::GameObject> _CreamTarget;           // the cream layer (raw image + canvas)
  std::shared_ptr<engine::Texture2D> _BubbleMask, _GreenMask, _CreamMask, _DropMask;
  std::shared_ptr<engine::Texture2D> _ClearTex;           // empty picture the make-up strokes wipe with
  engine::Ref<Pinxel::Pinxel> _paint;                     // canvas of the face layer
  engine::Ref<Pinxel::Pinxel> _creampaint;                // canvas of the cream layer
  engine::Ref<Pimples> _pimples;
  engine::Ref<engine::Image> _NowStatIcon;
  std::shared_ptr<engine::Sprite> _Towel, _Soap, _Shower, _Pack, _Pimple, _Cream;
  TOOLS _toolselector = TOOLS::SOAP;
  engine::Ref<engine::CanvasGroup> sideViewCanvasGroup;
  engine::Ref<engine::RectTransform> bannerCanvasRoot;
  std::vector<engine::Ref<engine::RectTransform>> bannerChangeTransforms;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The tool that the next press picks up (a TOOLS value).
  void SetTools(int _tool);
  // Press, drag and release of a spa tool; _target is the tool's own rectangle.
  void OnPointerDown(engine::RectTransform* _target);
  void OnPointerDrag(engine::RectTransform* _target);
  void OnPointerUp(engine::RectTransform* _target);
  // Clears the cream layer; runs 1 s after a cream release.
  void ClearAdvPaint();
  // Opens or closes the side view.
  void OnOffBtn();
  // Shows or hides the side view while a make-up stroke is painted.
  void ShowSideView(bool isShow);
  // Moves the listed panels' top edge below a shown banner, back to 0 when it goes.
  void OnLoadedBanner(bool isShow);

 private:
  void LoadTools();
  std::shared_ptr<engine::Sprite> FindTool(std::string_view name) const;
  Pinxel::Pinxel* CanvasOf(bool cream) const;
  void ShowStatus(const std::shared_ptr<engine::Sprite>& picture);
  void MoveToPointer(engine::RectTransform* target);

  bool _held = false;  // the press picked the tool up (in-use picture, under the finger)
  int _bannerListener = -1;
};
