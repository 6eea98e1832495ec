#include "studio/LensTool.h"

#include "shell/ActionSounds.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "paint/Pinxel.h"
#include "shell/MakingMgr.h"
#include "shell/SoundMgr.h"
#include "shell/TweenMgr.h"
#include "slots/SaveLoadMgr.h"
#include "studio/ColorButton.h"
#include "studio/MakeupProgress.h"
#include "studio/MakingCanvas.h"

namespace {

constexpr float kPopSeconds = 0.3f;

void ClickSound() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

bool ValidCategory(int idx) { return idx >= 0 && idx <= static_cast<int>(CATEGORY::EYEBROW); }

void Highlight(ColorButton* button) {
  if (!button) return;
  button->SetSelected(true);
  if (button->BGImg) TweenMgr::DoPopupOpen(0, 1, kPopSeconds, button->BGImg->transform());
}

}  // namespace

// What tells the four stroke tools apart.
struct LensTool::Stroke {
  Pinxel::Pinxel* layer = nullptr;
  std::shared_ptr<engine::Prefab> brushPref;
  engine::Ref<engine::GameObject>* brush = nullptr;
  Sprites* patterns = nullptr;
  std::vector<engine::Ref<ColorButton>>* buttons = nullptr;
  bool particles = true;    // the cheek brush has none
  bool keepBrush = false;   // the cheek brush is hidden and reused
  bool eyeDuring = false;   // eye shadow: the doll's eye changes during the stroke
};

int LensTool::BrushSizeOf(CATEGORY cate) {
  switch (cate) {
    case CATEGORY::SHADOW: return 25;
    case CATEGORY::LIPSTICK: return 32;
    case CATEGORY::CHEEK: return 48;
    case CATEGORY::EYEBROW: return 18;
    default: return 0;
  }
}

Pinxel::Pinxel* LensTool::LayerOf(CATEGORY cate) const {
  switch (cate) {
    case CATEGORY::SHADOW: return _TargetMask_Shadow.get();
    case CATEGORY::LIPSTICK: return _TargetMask_Lipstick.get();
    case CATEGORY::CHEEK: return _TargetMask_Cheek.get();
    case CATEGORY::EYEBROW: return _TargetMask_EyeBrow.get();
    default: return nullptr;
  }
}

LensTool::Stroke LensTool::StrokeOf(CATEGORY cate) {
  Stroke s;
  s.layer = LayerOf(cate);
  switch (cate) {
    case CATEGORY::SHADOW:
      s.brushPref = _EyeBrushPref, s.brush = &_eyebrushObj_ins, s.patterns = &_EyeShadow, s.buttons = &ShadowColorList;
      s.eyeDuring = true;
      break;
    case CATEGORY::LIPSTICK:
      s.brushPref = _LipStickPref, s.brush = &_lipstickObj_ins, s.patterns = &_LipStick, s.buttons = &LipstickColorList;
      break;
    case CATEGORY::CHEEK:
      s.brushPref = _CheekBrushPref, s.brush = &_CheekBrush, s.patterns = &_Cheek, s.buttons = &CheekColorList;
      s.particles = false, s.keepBrush = true;
      break;
    default:
      s.brushPref = _EyeBrowBrushPref, s.brush = &_EyeBrowBrush, s.patterns = &_Eyebrow, s.buttons = &EyebrowColorList;
      break;
  }
  return s;
}

LensTool::Sprites* LensTool::ButtonPicturesOf(CATEGORY cate) {
  switch (cate) {
    case CATEGORY::LENS: return &_LensSprites;
    case CATEGORY::SHADOW: return &_EyeShadowColor;
    case CATEGORY::LIPSTICK: return &_LipStickColor;
    case CATEGORY::CHEEK: return &_CheekColor;
    case CATEGORY::EYEBROW: return &_EyebrowColor;
  }
  return nullptr;
}

const std::string& LensTool::TagOf(CATEGORY cate) const {
  switch (cate) {
    case CATEGORY::LENS: return Tagstr_Lens;
    case CATEGORY::SHADOW: return Tagstr_EyeShadow;
    case CATEGORY::LIPSTICK: return Tagstr_Lipstick;
    case CATEGORY::CHEEK: return Tagstr_Cheek;
    case CATEGORY::EYEBROW: return Tagstr_Eyebrow;
  }
  return Tagstr_Lens;
}

void LensTool::LoadGroup(Sprites& into, SpriteSelectorIDX group) const {
  MakingMgr* mgr = MakingMgr::GetInst();
  if (!mgr) return;
  if (auto sprites = mgr->SpriteLoader(group)) into = std::move(*sprites);
}

// The making canvas hides the side view in its own start, before this panel's start would come, so
// the staged loading begins as soon as the panel exists.
void LensTool::Awake() {
  if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  if (!_test) _test = GetComponent<engine::ScrollRect>();
  Init1();
}

void LensTool::Start() {
  if (!_MakingCanvas) _MakingCanvas = engine::FindObjectOfType<MakingCanvas>(true);
  if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  if (!_test) _test = GetComponent<engine::ScrollRect>();
}

void LensTool::Init1() {
  if (_LensSprites.empty()) LoadGroup(_LensSprites, SpriteSelectorIDX::LENS);
  if (_EyeShadowColor.empty()) LoadGroup(_EyeShadowColor, SpriteSelectorIDX::EYESHADOWCOLOR);
  Invoke("Init2", 1.0f, [this] { Init2(); });
}

void LensTool::Init2() {
  if (_LipStickColor.empty()) LoadGroup(_LipStickColor, SpriteSelectorIDX::LIPSTICKCOLOR);
  if (_CheekColor.empty()) LoadGroup(_CheekColor, SpriteSelectorIDX::CHEEKCOLOR);
  Invoke("Init3", 1.0f, [this] { Init3(); });
}

void LensTool::Init3() {
  if (_EyebrowColor.empty()) LoadGroup(_EyebrowColor, SpriteSelectorIDX::EYEBROWCOLOR);
}

void LensTool::OnClickLensTool(int _idx) {
  if (_test) _test->SetVerticalNormalizedPosition(1);
  if (_LensToolSelect) return;
  if (_OHBtn && !_OHBtn->activeSelf()) {
    _OHBtn->SetActive(true);
    TweenMgr::DoPopupOpen(0, 1, kPopSeconds, _OHBtn->transform());
  }
  if (!ValidCategory(_idx)) return;
  auto cate = static_cast<CATEGORY>(_idx);
  const std::string& tag = TagOf(cate);

  bool built = false;
  if (_test && _test->content)
    for (engine::Transform* child : _test->content->children())
      if (child->gameObject()->CompareTag(tag)) {
        built = true;
        break;
      }

  if (built) {
    if (cate != CATEGORY::LENS) SetUpLayer(cate);
    AlreadyInsToll(tag);
  } else if (cate == CATEGORY::LENS) {
    BuildLensButtons();
  } else {
    BuildPaintButtons(cate);
  }
  _LensToolSelect = true;
}

engine::GameObject* LensTool::NewButton(CATEGORY cate, int i, const std::shared_ptr<engine::Sprite>& picture,
                                       std::vector<engine::Ref<ColorButton>>& list) {
  engine::GameObject* go = engine::Instantiate(_ColorObjPref, _test->content.get());
  if (!go) return nullptr;
  go->tag = TagOf(cate);
  go->name = TagOf(cate) + std::to_string(i);
  auto* cb = go->GetComponent<ColorButton>();
  list.push_back(cb);
  if (cb && cb->IconImg) cb->IconImg->sprite = picture;
  return go;
}

bool LensTool::CanBuildButtons() const {
  if (_ColorObjPref && _test && _test->content) return true;
  engine::Log::Error("LensTool: colour button template or scroll content missing");
  return false;
}

void LensTool::BuildLensButtons() {
  if (_EyeSprites.empty()) LoadGroup(_EyeSprites, SpriteSelectorIDX::EYES);
  // Opened before the staged loading got this far: load now rather than show an empty panel.
  if (_LensSprites.empty()) LoadGroup(_LensSprites, SpriteSelectorIDX::LENS);
  LensColorList.clear();
  if (!CanBuildButtons()) return;
  for (int i = 0; i < static_cast<int>(_LensSprites.size()); ++i) {
    engine::GameObject* go = NewButton(CATEGORY::LENS, i, _LensSprites[i], LensColorList);
    if (!go) continue;
    if (auto* button = go->GetComponent<engine::Button>()) {
      button->onClick.RemoveAllListeners();
      engine::Ref<LensTool> self(this);
      engine::Ref<ColorButton> ref(LensColorList.back());
      button->onClick.AddListener([self, i, ref] {
        if (self) self->OnClickMethod_Lens(i, ref.get());
      });
    }
  }
}

void LensTool::BuildPaintButtons(CATEGORY cate) {
  Stroke s = StrokeOf(cate);
  static constexpr SpriteSelectorIDX kPatterns[] = {SpriteSelectorIDX::EYES, SpriteSelectorIDX::EYESHADOW,
                                                    SpriteSelectorIDX::LIPSTICK, SpriteSelectorIDX::CHEEK,
                                                    SpriteSelectorIDX::EYEBROW};
  static constexpr SpriteSelectorIDX kColors[] = {SpriteSelectorIDX::LENS, SpriteSelectorIDX::EYESHADOWCOLOR,
                                                  SpriteSelectorIDX::LIPSTICKCOLOR, SpriteSelectorIDX::CHEEKCOLOR,
                                                  SpriteSelectorIDX::EYEBROWCOLOR};
  const int c = static_cast<int>(cate);
  if (s.patterns->empty()) LoadGroup(*s.patterns, kPatterns[c]);
  SetUpLayer(cate);
  Sprites& pictures = *ButtonPicturesOf(cate);
  if (pictures.empty()) LoadGroup(pictures, kColors[c]);
  if (!CanBuildButtons()) return;
  for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
    engine::GameObject* go = NewButton(cate, i, pictures[i], *s.buttons);
    if (!go) continue;
    // The trigger takes the pointer; the button would swallow it as a click.
    if (auto* button = go->GetComponent<engine::Button>()) button->SetEnabled(false);
    auto* trigger = go->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = go->AddComponent<engine::EventTrigger>();

    engine::Ref<LensTool> self(this);
    engine::Ref<ColorButton> ref(s.buttons->back());
    trigger->AddListener(engine::EventTriggerType::PointerDown, [self, cate, i, ref](engine::PointerEventData& d) {
      if (self) self->PressStroke(cate, d, i, ref.get());
    });
    if (i == 0) continue;  // the eraser only reacts to the press
    trigger->AddListener(engine::EventTriggerType::Drag, [self, cate](engine::PointerEventData& d) {
      if (self) self->DragStroke(cate, d);
    });
    trigger->AddListener(engine::EventTriggerType::PointerUp, [self, cate](engine::PointerEventData& d) {
      if (self) self->ReleaseStroke(cate, d);
    });
  }
}

void LensTool::SetUpLayer(CATEGORY cate) {
  Pinxel::Pinxel* target = LayerOf(cate);
  for (Pinxel::Pinxel* layer : {_TargetMask_Cheek.get(), _TargetMask_EyeBrow.get(), _TargetMask_Shadow.get(),
                                _TargetMask_Lipstick.get()}) {
    if (!layer) continue;
    const bool on = layer == target;
    if (auto* collider = layer->GetComponent<engine::MeshCollider>()) collider->SetEnabled(on);
    layer->SetEnabled(on);
  }
  if (!target) return;
  auto* image = target->GetComponent<engine::RawImage>();
  if (!image) return;
  // Painting goes on from what the face shows now (a restored design, or an earlier stroke).
  if (image->texture) target->SetDrawingTexture(image->texture);
  image->texture = target->tex;
  image->SetEnabled(true);
}

void LensTool::DesClickLensTool() {
  _LensToolSelect = false;
  if (!_test || !_test->content) return;
  for (engine::Transform* child : _test->content->children()) child->gameObject()->SetActive(false);
}

void LensTool::AlreadyInsToll(const std::string& _tag) {
  if (!_test || !_test->content) return;
  for (engine::Transform* child : _test->content->children())
    if (child->gameObject()->CompareTag(_tag)) child->gameObject()->SetActive(true);
}

void LensTool::OnClickMethod_Lens(int _idx, ColorButton* _selectButton) {
  for (auto& ps : _EyeParticle)
    if (ps) ps->Play();
  selectImgEnable(LensColorList);
  if (_idx > 0) Highlight(_selectButton);
  ClickSound();
  ActionSounds::Play(ActionSound::Choose);
  if (_idx < 0 || _idx >= static_cast<int>(_EyeSprites.size())) {
    engine::Log::Warning("LensTool: no eye picture for this lens");
    return;
  }
  if (_EyeObj) _EyeObj->sprite = _EyeSprites[_idx];
  if (SaveLoadMgr* slots = SaveLoadMgr::GetInst()) slots->_eyeIdx = _idx;
}

void LensTool::selectImgEnable(const std::vector<engine::Ref<ColorButton>>& buttons) {
  for (auto& b : buttons)
    if (b && b->IsSelected()) b->SetSelected(false);
}

void LensTool::OnPointerDown(engine::PointerEventData&) { engine::Log::Info("Pointer Down"); }

void LensTool::PlaceAtPointer(engine::GameObject* obj, const engine::PointerEventData& data) const {
  if (!obj) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  engine::Vector3 world = cam->ScreenToWorldPoint({data.position.x, data.position.y, 0});
  obj->transform()->SetPosition({world.x, world.y, transform()->position().z});
}

void LensTool::PressStroke(CATEGORY cate, engine::PointerEventData& data, int idx, ColorButton* button) {
  Stroke s = StrokeOf(cate);
  if (_test) _test->OnBeginDrag(data);
  if (!s.eyeDuring) ClickSound();
  if (!_MakingCanvas) engine::Log::Error("Canvas NULL");

  if (idx < 1) {
    if (s.eyeDuring) ClickSound();
    if (!s.layer) return;
    auto* image = s.layer->GetComponent<engine::RawImage>();
    std::shared_ptr<engine::Texture2D> clear = _MakingCanvas ? _MakingCanvas->_ClearTex : nullptr;
    if (clear && clear->width() == s.layer->texWidth && clear->height() == s.layer->texHeight) {
      s.layer->SetDrawingTexture(clear);
    } else {
      // Without a matching empty picture the layer's own clearing image wipes it just as well.
      engine::Log::Warning("LensTool: no empty picture of the layer's size; clearing the layer instead");
      s.layer->ClearImage();
    }
    if (image) image->texture = s.layer->tex;
    return;
  }

  engine::GameObject* brush = s.brush->get();
  if (!brush) {
    brush = engine::Instantiate(s.brushPref, instanceTransform.get());
    *s.brush = brush;
  } else {
    brush->SetActive(true);
  }
  if (!brush) {
    engine::Log::Error("LensTool: brush template missing");
    return;
  }
  PlaceAtPointer(brush, data);
  if (s.eyeDuring && _EyeObj) _OriginEye = _EyeObj->sprite;
  engine::Transform* tip = brush->transform()->childCount() > 0 ? brush->transform()->GetChild(0) : brush->transform();
  if (s.layer) s.layer->drawPoint = tip;

  selectImgEnable(*s.buttons);
  Highlight(button);
  if (s.eyeDuring) {
    if (_EyeObj && _eyeSp) _EyeObj->sprite = _eyeSp;
    ClickSound();
  }

  if (s.layer) {
    if (idx < static_cast<int>(s.patterns->size()) && (*s.patterns)[idx]) {
      s.layer->SetVectorBrush(Pinxel::VectorBrush::Circle, BrushSizeOf(cate), engine::Color{0, 0, 0, 0},
                              (*s.patterns)[idx]->texture, false, true, false, false);
      s.layer->brushMode = Pinxel::BrushProperties::Pattern;
      s.layer->drawMode = Pinxel::DrawMode::Pattern;
      s.layer->drawEnabled = true;
    } else {
      engine::Log::Warning("LensTool: no pattern for this colour button");
    }
  }
  if (s.particles)
    if (auto* ps = brush->GetComponentInChildren<engine::ParticleSystem>()) ps->Play();
  if (_MakingCanvas) _MakingCanvas->ShowSideView(false);
}

void LensTool::DragStroke(CATEGORY cate, engine::PointerEventData& data) {
  Stroke s = StrokeOf(cate);
  if (_test && rectTransform &&
      engine::RectTransformUtility::RectangleContainsScreenPoint(rectTransform.get(), data.position,
                                                                data.pressEventCamera.get()))
    _test->OnDrag(data);
  PlaceAtPointer(s.brush->get(), data);
  MakeupProgress::StrokeMoved(cate);
}

void LensTool::ReleaseStroke(CATEGORY cate, engine::PointerEventData& data) {
  Stroke s = StrokeOf(cate);
  MakeupProgress::StrokeReleased(cate);
  if (_test) _test->OnEndDrag(data);
  selectImgEnable(*s.buttons);
  if (s.eyeDuring && _EyeObj && _OriginEye) _EyeObj->sprite = _OriginEye;
  if (s.layer) s.layer->drawEnabled = false;

  engine::GameObject* brush = s.brush->get();
  if (brush) {
    if (s.keepBrush) {
      brush->SetActive(false);
    } else {
      if (auto* ps = brush->GetComponentInChildren<engine::ParticleSystem>()) {
        // The particles already out live on after the brush is gone.
        ps->main.stopAction = engine::ParticleSystemStopAction::Destroy;
        ps->Stop(false);
        if (_MakingCanvas) ps->transform()->SetParent(_MakingCanvas->transform(), true);
      }
      engine::Destroy(brush);
      s.brush->reset();
    }
  }
  if (_MakingCanvas) _MakingCanvas->ShowSideView(true);
}

void LensTool::OnPointDown_EyeBrush(engine::PointerEventData& data, int _idx, ColorButton* selectButton) {
  PressStroke(CATEGORY::SHADOW, data, _idx, selectButton);
}
void LensTool::OnDrag_EyeBrush(engine::PointerEventData& data, ColorButton*) { DragStroke(CATEGORY::SHADOW, data); }
void LensTool::OnPointUp_EyeBrush(engine::PointerEventData& data, ColorButton*) { ReleaseStroke(CATEGORY::SHADOW, data); }
void LensTool::OnPointDown_LipStick(engine::PointerEventData& data, int _idx, ColorButton* selectButton) {
  PressStroke(CATEGORY::LIPSTICK, data, _idx, selectButton);
}
void LensTool::OnDrag_LipStick(engine::PointerEventData& data) { DragStroke(CATEGORY::LIPSTICK, data); }
void LensTool::OnPointUp_LipStick(engine::PointerEventData& data) { ReleaseStroke(CATEGORY::LIPSTICK, data); }
void LensTool::OnPointDown_Cheek(engine::PointerEventData& data, int _idx, ColorButton* selectButton) {
  PressStroke(CATEGORY::CHEEK, data, _idx, selectButton);
}
void LensTool::OnDrag_Cheek(engine::PointerEventData& data) { DragStroke(CATEGORY::CHEEK, data); }
void LensTool::OnPointUp_Cheek(engine::PointerEventData& data) { ReleaseStroke(CATEGORY::CHEEK, data); }
void LensTool::OnPointDown_EyeBrow(engine::PointerEventData& data, int _idx, ColorButton* selectButton) {
  PressStroke(CATEGORY::EYEBROW, data, _idx, selectButton);
}
void LensTool::OnDrag_EyeBrow(engine::PointerEventData& data) { DragStroke(CATEGORY::EYEBROW, data); }
void LensTool::OnPointUp_EyeBrow(engine::PointerEventData& data) { ReleaseStroke(CATEGORY::EYEBROW, data); }
