#pragma once
// The make-up colour panel inside the side view: the buttons of the five categories (built the first
// time a category opens, only shown later), lens choice, and the finger strokes of the four painted
// categories (eye shadow, lipstick, cheek, eyebrow).
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "shell/Vocabulary.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class PointerEventData;
class RectTransform;
class ScrollRect;
}  // namespace engine
namespace Pinxel {
class Pinxel;
}
class ColorButton;
class MakingCanvas;

class LensTool : public engine::Component {
 public:
  using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

  Sprites _LensSprites;  // LENS: the lens buttons' pictures
  Sprites _EyeSprites;   // EYES: the doll's eye pictures, one per lens
  Sprites _EyeShadow, _LipStick, _Cheek, _Eyebrow;  // brush patterns, one per colour button
  Sprites _EyeShadowColor, _LipStickColor, _CheekColor, _EyebrowColor;  // colour buttons' pictures
  std::shared_ptr<engine::Sprite> _eyeSp;      // eye shown during an eye-shadow stroke
  std::shared_ptr<engine::Sprite> _OriginEye;  // eye before the eye-shadow stroke
  engine::Ref<engine::Image> _EyeObj;          // the doll's eye image
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::ScrollRect> _test;       // the panel's scroll view; its content holds the buttons
  std::shared_ptr<engine::Prefab> _ColorObjPref;  // colour button template (ColorButton + Button)
  std::shared_ptr<engine::Prefab> _LipStickPref, _EyeBrushPref, _CheekBrushPref, _EyeBrowBrushPref;
  engine::Ref<engine::GameObject> _CheekBrush, _EyeBrowBrush, _lipstickObj_ins, _eyebrushObj_ins;
  bool _LensToolSelect = false;

  std::string Tagstr_Lens = "Lens";
  std::string Tagstr_EyeShadow = "Shadow";
  std::string Tagstr_Lipstick = "Lipstick";
  std::string Tagstr_Cheek = "Cheek";
  std::string Tagstr_Eyebrow = "Eyebrow";

  engine::Ref<Pinxel::Pinxel> _TargetMask_Cheek, _TargetMask_EyeBrow, _TargetMask_Shadow, _TargetMask_Lipstick;
  engine::Ref<MakingCanvas> _MakingCanvas;
  engine::Ref<engine::GameObject> _OHBtn;
  std::vector<engine::Ref<engine::ParticleSystem>> _EyeParticle;

  std::vector<engine::Ref<ColorButton>> LensColorList, ShadowColorList, LipstickColorList, EyebrowColorList,
      CheekColorList;
  engine::Ref<engine::RectTransform> instanceTransform;  // parent of the brush objects

  void Awake() override;
  void Start() override;

  // Shows a category's buttons (a CATEGORY value), building them the first time.
  void OnClickLensTool(int _idx);
  // Before a category's buttons are first built (while the panel slides in): unpacks the pictures
  // that building and drawing them needs, one a frame, so the frame that builds the panel does not
  // decode them all at once. Nothing when they are built already.
  void UnpackAhead(int _idx);
  // Hides every button and clears _LensToolSelect.
  void DesClickLensTool();
  // Shows every button in the panel's content that carries the tag.
  void AlreadyInsToll(const std::string& _tag);
  // Chooses lens _idx.
  void OnClickMethod_Lens(int _idx, ColorButton* _selectButton);
  // Turns off the highlight of every button in the list.
  static void selectImgEnable(const std::vector<engine::Ref<ColorButton>>& buttons);
  // Logs "Pointer Down".
  void OnPointerDown(engine::PointerEventData& data);

  // Staged loading of the button pictures, one second apart.
  void Init1();
  void Init2();
  void Init3();

  void OnPointDown_EyeBrush(engine::PointerEventData& data, int _idx, ColorButton* selectButton);
  void OnDrag_EyeBrush(engine::PointerEventData& data, ColorButton* selectButton);
  void OnPointUp_EyeBrush(engine::PointerEventData& data, ColorButton* selectButton);
  void OnPointDown_LipStick(engine::PointerEventData& data, int _idx, ColorButton* selectButton);
  void OnDrag_LipStick(engine::PointerEventData& data);
  void OnPointUp_LipStick(engine::PointerEventData& data);
  void OnPointDown_Cheek(engine::PointerEventData& data, int _idx, ColorButton* selectButton);
  void OnDrag_Cheek(engine::PointerEventData& data);
  void OnPointUp_Cheek(engine::PointerEventData& data);
  void OnPointDown_EyeBrow(engine::PointerEventData& data, int _idx, ColorButton* selectButton);
  void OnDrag_EyeBrow(engine::PointerEventData& data);
  void OnPointUp_EyeBrow(engine::PointerEventData& data);

  // Brush size of a painted category's stroke, in texture pixels (0 for LENS).
  static int BrushSizeOf(CATEGORY cate);
  // The layer a painted category paints on (null for LENS or an unknown value).
  Pinxel::Pinxel* LayerOf(CATEGORY cate) const;

 private:
  // What tells the four stroke tools apart.
  struct Stroke {
    Pinxel::Pinxel* layer = nullptr;
    std::shared_ptr<engine::Prefab> brushPref;
    engine::Ref<engine::GameObject>* brush = nullptr;
    Sprites* patterns = nullptr;
    std::vector<engine::Ref<ColorButton>>* buttons = nullptr;
    bool particles = true;    // the cheek brush has none
    bool keepBrush = false;   // the cheek brush is hidden and reused
    bool eyeDuring = false;   // eye shadow: the doll's eye changes during the stroke
  };
  Stroke StrokeOf(CATEGORY cate);
  Sprites* ButtonPicturesOf(CATEGORY cate);
  const std::string& TagOf(CATEGORY cate) const;
  bool ButtonsBuilt(CATEGORY cate) const;
  engine::Routine UnpackOneAFrame(std::vector<std::shared_ptr<engine::Texture2D>> pictures);
  void LoadGroup(Sprites& into, SpriteSelectorIDX group) const;
  engine::GameObject* NewButton(CATEGORY cate, int i, const std::shared_ptr<engine::Sprite>& picture,
                                std::vector<engine::Ref<ColorButton>>& list);
  bool CanBuildButtons() const;
  void BuildLensButtons();
  void BuildPaintButtons(CATEGORY cate);
  void SetUpLayer(CATEGORY cate);
  void PlaceAtPointer(engine::GameObject* obj, const engine::PointerEventData& data) const;
  void PressStroke(CATEGORY cate, engine::PointerEventData& data, int idx, ColorButton* button);
  void DragStroke(CATEGORY cate, engine::PointerEventData& data);
  void ReleaseStroke(CATEGORY cate, engine::PointerEventData& data);

  engine::Coroutine _unpacking;
};
