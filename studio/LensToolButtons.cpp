// The colour panel's buttons: one per lens or make-up colour, made the first time a category opens.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "studio/ColorButton.h"
#include "studio/LensTool.h"

// Clones the button template into the scroll content and files it under its category. The tag is
// what AlreadyInsToll later matches on; the name adds the index, as in "Lens0". A successful call
// pushes exactly one list entry, even when the clone has no ColorButton, so callers may read the
// list's back() straight afterwards. A null return pushes nothing.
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

// Must pass before NewButton is called, which follows _test->content without a check of its own.
bool LensTool::CanBuildButtons() const {
  if (_ColorObjPref && _test && _test->content) return true;
  engine::Log::Error("LensTool: colour button template or scroll content missing");
  return false;
}

void LensTool::BuildLensButtons() {
  if (_EyeSprites.empty()) LoadGroup(_EyeSprites, SpriteSelectorIDX::EYES);
  // Opened before the staged loading got this far: load now rather than show an empty panel.
  if (_LensSprites.empty()) LoadGroup(_LensSprites, SpriteSelectorIDX::LENS);
  // Cleared before the template check, so a build that cannot go ahead leaves an empty list rather
  // than old entries.
  LensColorList.clear();
  if (!CanBuildButtons()) return;
  for (int i = 0; i < static_cast<int>(_LensSprites.size()); ++i) {
    engine::GameObject* go = NewButton(CATEGORY::LENS, i, _LensSprites[i], LensColorList);
    if (!go) continue;
    if (auto* button = go->GetComponent<engine::Button>()) {
      // Drops the listeners the button already has, so one click chooses one lens.
      button->onClick.RemoveAllListeners();
      engine::Ref<LensTool> self(this);
      engine::Ref<ColorButton> ref(LensColorList.back());
      button->onClick.AddListener([self, i, ref] {
        if (self) self->OnClickMethod_Lens(i, ref.get());
      });
    }
  }
}

// Takes painted categories only, because the stroke's patterns and button list are used without a
// null check. The list is appended to, not cleared, so a category should be built once.
void LensTool::BuildPaintButtons(CATEGORY cate) {
  Stroke s = StrokeOf(cate);
  // Both tables are indexed by the CATEGORY value. The first slot belongs to LENS and just keeps
  // the others in step, so their order must follow the enum.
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
    // The index is captured by value, so each button keeps its own. With five pictures, button 0
    // gets the press alone and buttons 1 to 4 get press, drag and release.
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
