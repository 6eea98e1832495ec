/*
 * Runs the makeup panel: opens a category's buttons and turns presses on them into a new eye
 * picture or strokes on a face layer. The four paint categories share PressStroke, DragStroke and
 * ReleaseStroke; StrokeOf supplies what differs between them. OnClickLensTool has to come before a
 * stroke, since it readies the layer, and DesClickLensTool before another category can open, since
 * _LensToolSelect blocks it until then. The button pictures load in three stages, starting in
 * Awake.
 */
#include "studio/LensTool.h"

#include "shell/ActionSounds.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Texture2D.h"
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
#include "shell/WorldMgr.h"
#include "studio/ColorButton.h"
#include "studio/MakeupProgress.h"
#include "studio/MakingCanvas.h"

namespace {

constexpr float kPopSeconds = 0.3f;

void ClickSound() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

// EYEBROW is the upper bound, so a category added after it would be refused until this test
// changes.
bool ValidCategory(int idx) { return idx >= 0 && idx <= static_cast<int>(CATEGORY::EYEBROW); }

void Highlight(ColorButton* button) {
  if (!button) return;
  button->SetSelected(true);
  if (button->BGImg) TweenMgr::DoPopupOpen(0, 1, kPopSeconds, button->BGImg->transform());
}

}  // namespace

// LENS paints nothing and gets 0. The number goes to SetVectorBrush in PressStroke.
int LensTool::BrushSizeOf(CATEGORY cate) {
  switch (cate) {
    case CATEGORY::SHADOW: return 25;
    case CATEGORY::LIPSTICK: return 32;
    case CATEGORY::CHEEK: return 48;
    case CATEGORY::EYEBROW: return 18;
    default: return 0;
  }
}

// Null for LENS, which has no layer, and for a layer that is not set, so callers test the result.
Pinxel::Pinxel* LensTool::LayerOf(CATEGORY cate) const {
  switch (cate) {
    case CATEGORY::SHADOW: return _TargetMask_Shadow.get();
    case CATEGORY::LIPSTICK: return _TargetMask_Lipstick.get();
    case CATEGORY::CHEEK: return _TargetMask_Cheek.get();
    case CATEGORY::EYEBROW: return _TargetMask_EyeBrow.get();
    default: return nullptr;
  }
}

// Gathers what sets one paint category apart. The pointers lead to this panel's own members, so a
// brush stored through s.brush is still there for the drag and the release, which build their
// Stroke anew. Pass paint categories only: LENS would fall into the default branch and get the
// eyebrow's brush and lists.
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

// Hands out the member list itself, not a copy; it may still be empty while the staged loading
// runs.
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

// Returns a reference, so even a value outside the enumeration needs a real string to refer to;
// the lens tag serves.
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

// When the manager is absent or the load fails, the list stays as it was.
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

// Fills in just what is still unset; the canvas is looked up here and not in Awake.
void LensTool::Start() {
  if (!_MakingCanvas) _MakingCanvas = engine::FindObjectOfType<MakingCanvas>(true);
  if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  if (!_test) _test = GetComponent<engine::ScrollRect>();
}

// Spreads the loading over time: lens and shadow pictures at once, lipstick and cheek after about
// one second, eyebrow after about two. Lists that already hold pictures are left alone.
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

// Opens a category. A second click while one is open just scrolls the list back to the top, and an
// invalid index returns before _LensToolSelect is set, so it does not block the next click.
void LensTool::OnClickLensTool(int _idx) {
  if (_test) _test->SetVerticalNormalizedPosition(1);
  if (_LensToolSelect) return;
  if (_OHBtn && !_OHBtn->activeSelf()) {
    _OHBtn->SetActive(true);
    TweenMgr::DoPopupOpen(0, 1, kPopSeconds, _OHBtn->transform());
  }
  if (!ValidCategory(_idx)) return;
  auto cate = static_cast<CATEGORY>(_idx);
  // Buttons are built once per category; later openings show the existing ones by their tag. A
  // paint layer must still be set up again, because opening another paint category switched it
  // off.
  if (ButtonsBuilt(cate)) {
    if (cate != CATEGORY::LENS) SetUpLayer(cate);
    AlreadyInsToll(TagOf(cate));
  } else if (cate == CATEGORY::LENS) {
    BuildLensButtons();
  } else {
    BuildPaintButtons(cate);
  }
  _LensToolSelect = true;
}

// Hidden buttons count as built, since DesClickLensTool deactivates them and leaves them in the
// list.
bool LensTool::ButtonsBuilt(CATEGORY cate) const {
  if (!_test || !_test->content) return false;
  const std::string& tag = TagOf(cate);
  for (engine::Transform* child : _test->content->children())
    if (child->gameObject()->CompareTag(tag)) return true;
  return false;
}

// Prepares a category before it is opened: the texture its layer shows now and its button pictures
// are unpacked over the coming frames. Once the buttons exist there is nothing left to prepare.
void LensTool::UnpackAhead(int _idx) {
  if (!ValidCategory(_idx)) return;
  const auto cate = static_cast<CATEGORY>(_idx);
  if (ButtonsBuilt(cate)) return;
  std::vector<std::shared_ptr<engine::Texture2D>> pictures;
  if (Pinxel::Pinxel* layer = LayerOf(cate))
    if (auto* image = layer->GetComponent<engine::RawImage>(); image && image->texture) pictures.push_back(image->texture);
  if (Sprites* buttons = ButtonPicturesOf(cate))
    for (const auto& sprite : *buttons)
      if (sprite && sprite->texture) pictures.push_back(sprite->texture);
  if (pictures.empty()) return;
  // A new request replaces the one under way; pictures that one had not reached stay packed until
  // they are read.
  if (_unpacking) StopCoroutine(_unpacking);
  _unpacking = StartCoroutine(UnpackOneAFrame(std::move(pictures)));
}

// Takes the list by value so that the coroutine owns it across its waits; a reference to the
// caller's vector would dangle after the first one.
engine::Routine LensTool::UnpackOneAFrame(std::vector<std::shared_ptr<engine::Texture2D>> pictures) {
  for (const auto& picture : pictures) {
    // The wait comes before each picture, the first included, so the frame that asked does no
    // unpacking and later frames do one at most.
    co_await engine::NextFrame{};
    // Only pictures still packed in their files; reading one unpacks it.
    if (!picture->holdsUnpackedPixels()) (void)picture->GetRawTextureData();
  }
}

// Makes one layer the paintable one. The others lose both collider and component, so a stroke
// cannot reach a layer the player has not opened.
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
  // Shows the texture the brush draws into; otherwise the strokes would not appear on the face.
  image->texture = target->tex;
  image->SetEnabled(true);
}

// Closes the open category. The flag is cleared first, so another category can open even when
// there is no list to hide.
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

// Index 0 clears the old highlight and sets none. The effects and sounds play even when the
// picture is missing, but the eye and the saved design change only for an index within
// _EyeSprites: with five pictures, index 5 ends in the warning.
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
  if (WorldMgr* world = WorldMgr::GetInst()) world->design.eye = _idx;
}

void LensTool::selectImgEnable(const std::vector<engine::Ref<ColorButton>>& buttons) {
  for (auto& b : buttons)
    if (b && b->IsSelected()) b->SetSelected(false);
}

void LensTool::OnPointerDown(engine::PointerEventData&) { engine::Log::Info("Pointer Down"); }

// Moves an object under the pointer at the panel's own depth. Does nothing without an object or a
// main camera, so callers may pass a null brush.
void LensTool::PlaceAtPointer(engine::GameObject* obj, const engine::PointerEventData& data) const {
  if (!obj) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  engine::Vector3 world = cam->ScreenToWorldPoint({data.position.x, data.position.y, 0});
  obj->transform()->SetPosition({world.x, world.y, transform()->position().z});
}

// Starts a stroke. An index below 1 wipes the layer and needs no brush; from 1 on, the index picks
// the pattern, a brush appears under the pointer and the layer starts drawing. The press is also
// passed to the scroll list, so the same gesture can scroll the buttons.
void LensTool::PressStroke(CATEGORY cate, engine::PointerEventData& data, int idx, ColorButton* button) {
  Stroke s = StrokeOf(cate);
  if (_test) _test->OnBeginDrag(data);
  // The eye shadow clicks later on, either when wiping or once the eye picture has been swapped.
  if (!s.eyeDuring) ClickSound();
  if (!_MakingCanvas) engine::Log::Error("Canvas NULL");

  if (idx < 1) {
    if (s.eyeDuring) ClickSound();
    if (!s.layer) return;
    auto* image = s.layer->GetComponent<engine::RawImage>();
    std::shared_ptr<engine::Texture2D> clear = _MakingCanvas ? _MakingCanvas->_ClearTex : nullptr;
    // The shared empty picture is used only when both its sides equal the layer's; otherwise the
    // layer wipes itself.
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

  // The cheek brush outlives its release and is switched on again here; the others are destroyed
  // on release and made anew on the next press.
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
  // Must be saved before the eye picture is swapped below, or the release would put back the
  // swapped one.
  if (s.eyeDuring && _EyeObj) _OriginEye = _EyeObj->sprite;
  // The layer draws at the brush's first child, or at the brush itself when it has no children.
  engine::Transform* tip = brush->transform()->childCount() > 0 ? brush->transform()->GetChild(0) : brush->transform();
  if (s.layer) s.layer->drawPoint = tip;

  selectImgEnable(*s.buttons);
  Highlight(button);
  if (s.eyeDuring) {
    if (_EyeObj && _eyeSp) _EyeObj->sprite = _eyeSp;
    ClickSound();
  }

  if (s.layer) {
    // Drawing is enabled only with a pattern in hand. With eight entries in the list, indices 1 to
    // 7 can paint and index 8 gives the warning, though the brush still appears.
    if (idx < static_cast<int>(s.patterns->size()) && (*s.patterns)[idx]) {
      s.layer->SetVectorBrush(Pinxel::VectorBrush::Circle, BrushSizeOf(cate), engine::Color{0, 0, 0, 0},
                              (*s.patterns)[idx]->texture, {.canDrawOnBlack = true});
      s.layer->brushMode = Pinxel::BrushProperties::Pattern;
      s.layer->drawMode = Pinxel::DrawMode::Pattern;
      s.layer->drawEnabled = true;
    } else {
      engine::Log::Warning("LensTool: no pattern for this colour button");
    }
  }
  if (s.particles)
    if (auto* ps = brush->GetComponentInChildren<engine::ParticleSystem>()) ps->Play();
  // The side view stays hidden during the stroke; ReleaseStroke shows it again.
  if (_MakingCanvas) _MakingCanvas->ShowSideView(false);
}

// The list scrolls only while the pointer is inside the panel, whereas the brush follows it
// everywhere, so painting on the face does not move the buttons. After a wiping press there may be
// no brush, which PlaceAtPointer accepts.
void LensTool::DragStroke(CATEGORY cate, engine::PointerEventData& data) {
  Stroke s = StrokeOf(cate);
  if (_test && rectTransform &&
      engine::RectTransformUtility::RectangleContainsScreenPoint(rectTransform.get(), data.position,
                                                                data.pressEventCamera.get()))
    _test->OnDrag(data);
  PlaceAtPointer(s.brush->get(), data);
  MakeupProgress::StrokeMoved(cate);
}

// Ends what PressStroke began, and also follows a wiping press, so the brush may be null here.
void LensTool::ReleaseStroke(CATEGORY cate, engine::PointerEventData& data) {
  Stroke s = StrokeOf(cate);
  MakeupProgress::StrokeReleased(cate);
  if (_test) _test->OnEndDrag(data);
  selectImgEnable(*s.buttons);
  if (s.eyeDuring && _EyeObj && _OriginEye) _EyeObj->sprite = _OriginEye;
  // Stops the layer from drawing before the brush that carries its draw point is hidden or
  // destroyed.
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
        // Has to happen before the brush is destroyed, as its children go with it. Without a
        // canvas the particles end together with the brush.
        if (_MakingCanvas) ps->transform()->SetParent(_MakingCanvas->transform(), true);
      }
      engine::Destroy(brush);
      // Emptied so that the next press makes a new brush rather than reaching for the destroyed
      // one.
      s.brush->reset();
    }
  }
  if (_MakingCanvas) _MakingCanvas->ShowSideView(true);
}

// This handler and those below add nothing but the category; the shared stroke methods do the
// work. A button's press, drag and release must name the same category, or the release would leave
// another category's layer drawing.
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
// The cheek stroke has no particles, and its brush is hidden on release instead of destroyed.
void LensTool::OnPointDown_Cheek(engine::PointerEventData& data, int _idx, ColorButton* selectButton) {
  PressStroke(CATEGORY::CHEEK, data, _idx, selectButton);
}
void LensTool::OnDrag_Cheek(engine::PointerEventData& data) { DragStroke(CATEGORY::CHEEK, data); }
void LensTool::OnPointUp_Cheek(engine::PointerEventData& data) { ReleaseStroke(CATEGORY::CHEEK, data); }
// The eyebrow takes StrokeOf's default branch and the smallest brush, 18 against the cheek's 48.
void LensTool::OnPointDown_EyeBrow(engine::PointerEventData& data, int _idx, ColorButton* selectButton) {
  PressStroke(CATEGORY::EYEBROW, data, _idx, selectButton);
}
void LensTool::OnDrag_EyeBrow(engine::PointerEventData& data) { DragStroke(CATEGORY::EYEBROW, data); }
void LensTool::OnPointUp_EyeBrow(engine::PointerEventData& data) { ReleaseStroke(CATEGORY::EYEBROW, data); }
