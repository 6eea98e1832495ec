/*
 * Builds the widgets that scene builders are made of: each helper creates or takes an object, adds
 * and configures its components, and returns a pointer for further setup. Larger widgets are
 * composed from the smaller helpers, so a pill is a rectangle, an image, a fitted label and a
 * button. No state is kept here between calls; what links the parts is the parent and child tree.
 * Dialogs and the notice come back inactive, and children made later draw over earlier ones.
 */
#include "content/scenes/UiBuild.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "shell/LocalizeText.h"
#include "shell/MessageAlertView.h"

namespace content::ui {

using namespace engine;

Camera* MainCamera(Color background) {
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->gameObject()->tag = "MainCamera";
  cam->backgroundColor = background;
  return cam;
}

RectTransform* ScreenCanvas(const char* name, int sortOrder, Camera* camera) {
  RectTransform* rt = RectTransform::Create(name);
  auto* canvas = rt->gameObject()->AddComponent<Canvas>();
  // The presence of a camera picks the mode: without one the canvas is laid over the screen and
  // worldCamera stays null.
  canvas->renderMode = camera ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
  canvas->worldCamera = camera;
  canvas->sortingOrder = sortOrder;
  rt->gameObject()->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
  return rt;
}

RectTransform* Rect(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return rt;
}

RectTransform* Rect(const char* name, Transform* parent, Vector2 pos, Vector2 size, Vector2 anchor) {
  RectTransform* rt = Rect(name, parent, pos, size);
  // Both anchors share one point, so size stays an absolute size. With the pivot there too, pos is
  // the gap between matching edges: anchor {0.5, 0} and pos y 0 put the bottom edge exactly on the
  // parent's bottom edge.
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  return rt;
}

RectTransform* Stretch(const char* name, Transform* parent, Vector2 insetMin, Vector2 insetMax) {
  RectTransform* rt = RectTransform::Create(name, parent);
  // With the anchors in opposite corners the size is relative to the parent, so a zero delta means
  // exactly as large as the parent, and it follows when the parent resizes.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  if (insetMin.x != 0 || insetMin.y != 0) rt->SetOffsetMin(insetMin);
  // The upper offset is measured from the parent's top right corner, where inward is negative,
  // hence the flipped signs: an inset of {64, 10} becomes {-64, -10}.
  if (insetMax.x != 0 || insetMax.y != 0) rt->SetOffsetMax({-insetMax.x, -insetMax.y});
  return rt;
}

Image* AddImage(RectTransform* rt, const char* sprite, Color color) {
  auto* img = rt->gameObject()->AddComponent<Image>();
  // A null name asks for a plain coloured rectangle, so the warning is kept for a name that was
  // given but did not load.
  img->sprite = sprite ? Resources::Load<Sprite>(sprite) : nullptr;
  if (sprite && !img->sprite) Log::Warning(std::string("Scene: no picture ") + sprite);
  img->color = color;
  return img;
}

Image* Picture(RectTransform* rt, const char* sprite, Color color) {
  Image* img = AddImage(rt, sprite, color);
  img->raycastTarget = false;
  return img;
}

namespace {

// One body for both asset types; who tells the log which caller asked. The null is passed on, so
// callers must test the result.
template <class T>
std::shared_ptr<T> LoadPicture(const char* path, const char* who) {
  auto p = Resources::Load<T>(path);
  if (!p) Log::Warning(std::string(who) + ": picture \"" + path + "\" is missing");
  return p;
}

}  // namespace

std::shared_ptr<Texture2D> LoadTexture(const char* path, const char* who) { return LoadPicture<Texture2D>(path, who); }
std::shared_ptr<Sprite> LoadSprite(const char* path, const char* who) { return LoadPicture<Sprite>(path, who); }

RawImage* AddRawImage(RectTransform* rt, std::shared_ptr<Texture2D> texture) {
  auto* raw = rt->gameObject()->AddComponent<RawImage>();
  raw->texture = std::move(texture);
  return raw;
}

Text* AddText(RectTransform* rt, int size, Color color, bool bold) {
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->font = kFont;
  t->fontSize = size;
  t->fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
  t->color = color;
  t->alignment = TextAnchor::MiddleCenter;
  t->raycastTarget = false;
  return t;
}

Text* AddLabel(RectTransform* rt, const std::string& text, int size, Color color) {
  // The text gets a stretched child of its own, which leaves rt free to carry an image.
  // AddLocalizedLabel differs: it puts the text on rt itself.
  Text* t = AddText(Stretch("Label", rt), size, color);
  t->text = text;
  return t;
}

Text* AddLocalizedLabel(RectTransform* rt, const char* key, int size, Color color) {
  Text* t = AddText(rt, size, color);
  rt->gameObject()->AddComponent<LocalizeText>()->localizeKey = key;
  return t;
}

// The font size at the time of the call becomes the upper limit, so set it before calling. With
// oneLine the text may not wrap, so a long word or phrase shrinks instead of breaking into a
// second line.
Text* FitText(Text* text, int minSize, bool oneLine) {
  if (oneLine) text->horizontalOverflow = HorizontalWrapMode::Overflow;
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = minSize;
  text->resizeTextMaxSize = text->fontSize;
  return text;
}

namespace {

// The art and the icon of a pill; the label goes between the icon and the right end.
RectTransform* PillBody(const char* name, Transform* parent, Vector2 pos, Vector2 size, const char* art,
                        const char* icon) {
  RectTransform* rt = Rect(name, parent, pos, size);
  AddImage(rt, art);
  if (icon) {
    // Centred 90 from the left end and 116 wide, the icon covers 32 to 148, just short of the 150
    // where PillLabelRect starts the label.
    RectTransform* iconRt = Rect("Icon", rt, {90, 0}, {116, 116});
    iconRt->SetAnchors({0, 0.5f}, {0, 0.5f});
    Picture(iconRt, icon);
  }
  return rt;
}

// Without an icon both side insets are 64 and the label is centred on the pill. The bottom inset
// is 6 larger than the top one, which lifts the text by 3.
RectTransform* PillLabelRect(RectTransform* pill, bool icon) {
  return Stretch("Label", pill, {icon ? 150.0f : 64.0f, 16}, {64, 10});
}

}  // namespace

Button* Pill(const char* name, Transform* parent, Vector2 pos, Vector2 size, const char* art, const char* icon,
             const char* key) {
  // The button shares its object with the pill's art, which is what takes the taps: the icon and
  // the label are both made with raycastTarget off, so they cannot get in the way.
  RectTransform* rt = PillBody(name, parent, pos, size, art, icon);
  FitText(AddLocalizedLabel(PillLabelRect(rt, icon != nullptr), key, 50, Color::white()), 30, true);
  return rt->gameObject()->AddComponent<Button>();
}

Button* TextPill(const char* name, Transform* parent, Vector2 pos, Vector2 size, const char* art,
                 const std::string& text, int fontSize) {
  RectTransform* rt = Rect(name, parent, pos, size);
  AddImage(rt, art);
  Text* label = AddText(Stretch("Label", rt, {24, 0}, {24, 0}), fontSize, Color::white());
  label->text = text;
  // The multiplication must come first, as 3 / 5 in integers is 0. The default size of 56 gives
  // 168 / 5, so the text may shrink to 33.
  FitText(label, fontSize * 3 / 5, true);
  return rt->gameObject()->AddComponent<Button>();
}

Button* IconButton(const char* name, Transform* parent, Vector2 pos, float diameter, const char* art) {
  RectTransform* rt = Rect(name, parent, pos, {diameter, diameter});
  AddImage(rt, art);
  return rt->gameObject()->AddComponent<Button>();
}

// Answers null for a null component and also for one whose object has a plain transform, so the
// result needs a check when either is possible.
RectTransform* RectOf(Component* c) { return c ? dynamic_cast<RectTransform*>(c->transform()) : nullptr; }

MessageAlertView* MakeMessageAlert(RectTransform* parent, Vector2 pos) {
  RectTransform* rt = Rect("MessageAlert", parent, pos, {940, 210});
  Picture(rt, "UI/Toast");
  auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  auto* alert = rt->gameObject()->AddComponent<MessageAlertView>();
  alert->canvasGroup = group;
  // Fitted without oneLine, so a long notice wraps inside the 780 x 158 label area and shrinks
  // from 42 down to 28 at the smallest.
  alert->text = FitText(AddText(Stretch("Label", rt, {80, 34}, {80, 18}), 42, kRoseInk), 28);
  rt->gameObject()->SetActive(false);
  return alert;
}

Dialog MakeDialog(const char* name, RectTransform* parent, const char* frame, Vector2 boxSize, const char* titleKey,
                  Vector2 boxPos) {
  Dialog d;
  // Everything else hangs below the dimmer, so activating or deactivating it is enough to show or
  // hide the whole dialog.
  d.dimmer = Stretch(name, parent);
  AddImage(d.dimmer, nullptr, kDimmer);
  d.box = Rect("Box", d.dimmer, boxPos, boxSize);
  AddImage(d.box, frame);
  if (titleKey) {
    RectTransform* header = Rect("Header", d.box, {0, 20}, {680, 150});
    // Moves the anchor to the box's top edge. The ribbon's centre lies 20 above that edge and it
    // is 150 high, so 95 stick out above the box and 55 overlap it.
    header->SetAnchors({0.5f, 1}, {0.5f, 1});
    Picture(header, "UI/Popup_Header");
    d.title = FitText(AddLocalizedLabel(Stretch("Title", header, {110, 40}, {110, 14}), titleKey, 54, Color::white()), 30);
  }
  d.dimmer->gameObject()->SetActive(false);
  return d;
}

// Nests three rectangles: the panel takes the drags, the viewport clips, and the content moves
// inside it and grows with its items. Items belong under content; anything put under the panel or
// viewport would not scroll.
ScrollList MakeScrollList(const char* name, Transform* parent, Vector2 pos, Vector2 size, const char* frame,
                          const ListLayout& layout) {
  ScrollList list;
  RectTransform* panel = Rect(name, parent, pos, size);
  if (frame) AddImage(panel, frame);
  else AddImage(panel, nullptr, Color{1, 1, 1, 0});  // still catches the drags between items
  list.scroll = panel->gameObject()->AddComponent<ScrollRect>();
  list.scroll->horizontal = !layout.vertical;
  list.scroll->vertical = layout.vertical;
  // The same inset serves both corners, so it counts twice: with the default {24, 40} a panel of
  // 860 x 1080 leaves a viewport of 812 x 1000.
  list.viewport = Stretch("Viewport", panel, layout.inset, layout.inset);
  list.viewport->gameObject()->AddComponent<RectMask2D>();
  list.scroll->viewport = list.viewport;

  list.content = RectTransform::Create("Content", list.viewport);
  if (layout.vertical) {
    // Spans the viewport's width and hangs from its top edge. With the pivot at the top, added
    // items extend the content downwards and the first item stays in place.
    list.content->SetAnchors({0, 1}, {1, 1});
    list.content->SetPivot({0.5f, 1});
  } else {
    list.content->SetAnchors({0, 0}, {0, 1});
    list.content->SetPivot({0, 0.5f});
  }
  // Across the scroll direction zero means as wide as the viewport; along it the fitter added
  // below sets the size.
  list.content->SetSizeDelta({0, 0});
  GameObject* go = list.content->gameObject();
  // Both sides of the cell must be positive to get a grid; if either is zero the items are stacked
  // in a single line.
  if (layout.cell.x > 0 && layout.cell.y > 0) {
    auto* grid = go->AddComponent<GridLayoutGroup>();
    grid->padding = layout.padding;
    grid->cellSize = layout.cell;
    grid->spacing = {layout.spacing, layout.spacing};
    grid->childAlignment = TextAnchor::UpperCenter;
    if (layout.columns > 0) {
      grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
      grid->constraintCount = layout.columns;
    }
    // A horizontal grid fills a column from top to bottom before starting the next, so more items
    // make the list longer sideways.
    if (!layout.vertical) grid->startAxis = GridLayoutGroup::Axis::Vertical;
  } else {
    // The two branches yield unrelated pointer types, so one is cast to the shared base to let the
    // conditional expression compile.
    HorizontalOrVerticalLayoutGroup* group = layout.vertical
                                                 ? static_cast<HorizontalOrVerticalLayoutGroup*>(go->AddComponent<VerticalLayoutGroup>())
                                                 : go->AddComponent<HorizontalLayoutGroup>();
    group->padding = layout.padding;
    group->spacing = layout.spacing;
    group->childAlignment = layout.vertical ? TextAnchor::UpperCenter : TextAnchor::MiddleLeft;
    // Items keep the sizes they were made with.
    group->childControlWidth = false;
    group->childControlHeight = false;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
  }
  // The conditional below selects a field, not a value, so the assignment lands on the scrolling
  // axis alone and the other keeps its default.
  auto* fitter = go->AddComponent<ContentSizeFitter>();
  (layout.vertical ? fitter->verticalFit : fitter->horizontalFit) = ContentSizeFitter::FitMode::PreferredSize;
  list.scroll->content = list.content;
  return list;
}

ParticleSystem* MakeSparkles(RectTransform* parent, const char* name, const SparkleStyle& style) {
  auto* ps = RectTransform::Create(name, parent)->gameObject()->AddComponent<ParticleSystem>();
  // Together with the zero emission rate this keeps the emitter silent until Sparkle emits
  // particles or a burst style is played.
  ps->main.playOnAwake = false;
  ps->main.startLifetime = style.lifetime;
  ps->main.startSpeed = style.speed;
  ps->main.startSize = style.size;
  ps->main.startColor = style.color;
  ps->main.startColorMax = style.colorMax;
  ps->main.randomColor = true;
  ps->main.gravity = {0, style.gravity, 0};
  // Particles live in world space, so those already in flight keep their course when Sparkle moves
  // the emitter to the next point.
  ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
  ps->shape.shapeType = ParticleSystemShapeType::Circle;
  ps->shape.radius = style.radius;
  ps->emission.rateOverTime = 0;
  if (style.burst > 0) {
    ps->main.loop = false;
    ps->main.duration = style.duration;
    ps->emission.bursts = {ParticleBurst{0, style.burst, 1, 0.01f}};
  }
  ps->colorOverLifetime.enabled = true;
  ps->sizeOverLifetime.enabled = true;
  // A fraction of the start size: with the default 0.3, dots born at 36 to 72 end at about 11 to
  // 22.
  ps->sizeOverLifetime.end = style.endSize;
  return ps;
}

// A null emitter is ignored, so callers need no check. The move comes before Emit so that the new
// particles start at the given point.
void Sparkle(ParticleSystem* sparkles, Vector3 worldPosition, int count) {
  if (!sparkles) return;
  sparkles->transform()->SetPosition(worldPosition);
  sparkles->Emit(count);
}

}  // namespace content::ui
