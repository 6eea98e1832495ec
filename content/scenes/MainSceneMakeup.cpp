// The make-up half of the studio: layer markers, the side view with its colour panel and animator,
// the colour button and brush templates, lens sparkles, the category buttons on the make-up boards
// and the hair colour list with its lock badge.
#include <memory>
#include <string>

#include "content/scenes/MainSceneDoll.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/UiBuild.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/GirlHolder.h"
#include "shell/Vocabulary.h"
#include "studio/ColorButton.h"
#include "studio/FaceMaskChecker.h"
#include "studio/HairColorScrollView.h"
#include "studio/LensTool.h"
#include "studio/MakingCanvas.h"
#include "studio/OHBtnChecker.h"
#include "studio/SideViewObj.h"
#include "studio/SwapToolBoard.h"

namespace {

using namespace content::ui;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr const char* kTools = "Sprites/MakingScene/MenuHolder/ShowerTool/";
constexpr float kColorButton = 150;
constexpr float kBrush = 180;
constexpr float kSideOut = 420;      // the side view's x when slid out of view
constexpr float kSlideSeconds = 0.3f;

std::shared_ptr<engine::Sprite> SpriteAt(const std::string& path) { return engine::Resources::Load<engine::Sprite>(path); }

// A trail of small sparkles from a brush tip while it is held; left to die out on release.
engine::ParticleSystem* Trail(RectTransform* at, Color from, Color to) {
  auto* ps = Rect("Sparkles", at, {0, 0}, {8, 8})->gameObject()->AddComponent<engine::ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.startLifetime = {0.4f, 0.8f};
  ps->main.startSpeed = {40, 140};
  ps->main.startSize = {18, 34};
  ps->main.startColor = from;
  ps->main.startColorMax = to;
  ps->main.randomColor = true;
  ps->main.gravity = {0, -260, 0};
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps->shape.radius = 14;
  ps->emission.rateOverTime = 28;
  ps->colorOverLifetime.enabled = true;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.end = 0.2f;
  ps->particleRenderer.sprite = SpriteAt("UI/Sparkle_Twinkle");
  return ps;
}

// A brush picture held by its middle; its first child is the tip the layer paints under (the art's
// tip sits at (30, 30) of the picture, top-left origin).
std::shared_ptr<engine::Prefab> BrushTemplate(const char* name, bool particles, Color from, Color to) {
  return engine::Prefab::Make(name, [name, particles, from, to](engine::Transform* parent) {
    RectTransform* rt = Rect(name, parent, {0, 0}, {kBrush, kBrush});
    Picture(rt, (std::string(kTools) + name).c_str());
    RectTransform* tip = Rect("Tip", rt, {30 - kBrush / 2, kBrush / 2 - 30}, {8, 8});
    if (particles) Trail(tip, from, to);
    return rt->gameObject();
  });
}

// A colour button: a soft ring behind it that lights up when chosen, and the colour's picture.
std::shared_ptr<engine::Prefab> ColorButtonTemplate() {
  return engine::Prefab::Make("ColorButton", [](engine::Transform* parent) {
    RectTransform* rt = Rect("ColorButton", parent, {0, 0}, {kColorButton, kColorButton});
    AddImage(rt, nullptr, Color{1, 1, 1, 0});
    rt->gameObject()->AddComponent<engine::Button>()->transition = engine::Selectable::Transition::None;
    auto* cb = rt->gameObject()->AddComponent<ColorButton>();
    cb->BGImg = Picture(Stretch("Selected", rt), "UI/ColorButton_Selected");
    cb->BGImg->SetEnabled(false);
    cb->IconImg = Picture(Stretch("Icon", rt, {10, 10}, {10, 10}), nullptr);
    cb->TickImg = Picture(Rect("ChosenTick", rt, {0, 0}, {52, 52}, {1, 1}), "UI/Moment_Tick");
    cb->TickImg->SetEnabled(false);
    return rt->gameObject();
  });
}

// Twinkles over one eye when a lens is chosen.
engine::ParticleSystem* LensSparkles(RectTransform* doll, const char* name, Vector2 at) {
  auto* ps = Rect(name, doll, at, {10, 10})->gameObject()->AddComponent<engine::ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.loop = false;
  ps->main.duration = 0.3f;
  ps->main.startLifetime = {0.5f, 0.9f};
  ps->main.startSpeed = {120, 300};
  ps->main.startSize = {26, 50};
  ps->main.startColor = Color{1, 1, 1, 1};
  ps->main.startColorMax = Color{0.8f, 0.9f, 1, 1};
  ps->main.randomColor = true;
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps->shape.radius = 50;
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {{0, 14, 1, 0.01f}};
  ps->colorOverLifetime.enabled = true;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.end = 0.3f;
  ps->particleRenderer.sprite = SpriteAt("UI/Sparkle_Star");
  return ps;
}

// The side view's animator: it slides in when shown, out and in again for another category (the
// buttons change while it is out of view) and out when closed, ending hidden.
std::shared_ptr<engine::AnimatorController> SideViewController(const engine::Ref<SideViewObj>& view) {
  using engine::AnimatedProperty;
  using engine::AnimationClip;
  auto slideIn = AnimationClip::Create("SlideIn", kSlideSeconds);
  slideIn->AddTrack("", AnimatedProperty::AnchoredPositionX, {{0, kSideOut}, {kSlideSeconds, 0}},
                    engine::KeyInterpolation::Smooth);
  auto shown = AnimationClip::Create("Shown", 1, true);
  shown->AddTrack("", AnimatedProperty::AnchoredPositionX, {{0, 0}});
  auto hidden = AnimationClip::Create("Hidden", 1, true);
  hidden->AddTrack("", AnimatedProperty::AnchoredPositionX, {{0, kSideOut}});
  auto swap = AnimationClip::Create("SlideOutIn", 2 * kSlideSeconds);
  swap->AddTrack("", AnimatedProperty::AnchoredPositionX, {{0, 0}, {kSlideSeconds, kSideOut}, {2 * kSlideSeconds, 0}},
                 engine::KeyInterpolation::Smooth);
  swap->AddEvent(kSlideSeconds, [view](engine::Animator&) {
    if (SideViewObj* v = view.get()) v->ActiveSideBar(1);
  });
  auto slideOut = AnimationClip::Create("SlideOut", kSlideSeconds);
  slideOut->AddTrack("", AnimatedProperty::AnchoredPositionX, {{0, 0}, {kSlideSeconds, kSideOut}},
                     engine::KeyInterpolation::Smooth);
  slideOut->AddEvent(kSlideSeconds, [view](engine::Animator&) {
    if (SideViewObj* v = view.get()) v->ResetActive();
  });

  auto c = engine::AnimatorController::Create("SideView");
  c->AddBool("isShow").AddTrigger("AlreadyIns").AddTrigger("NPBtn");
  c->AddState("Hidden", hidden);
  c->AddState("SlideIn", slideIn);
  c->AddState("Shown", shown);
  c->AddState("SlideOutIn", swap);
  c->AddState("SlideOut", slideOut);
  c->AddTransition("Hidden", "SlideIn").If("isShow");
  c->AddTransition("SlideIn", "Shown").ExitTime(1);
  c->AddTransition("SlideOutIn", "Shown").ExitTime(1);
  for (const char* from : {"SlideIn", "Shown", "SlideOutIn"}) {
    c->AddTransition(from, "SlideOut").If("NPBtn");
    c->AddTransition(from, "SlideOut").IfNot("isShow");
  }
  c->AddTransition("Shown", "SlideOutIn").If("AlreadyIns");
  return c;
}

struct Category {
  const char* name;
  const char* rest;  // the tool picture on the board
  CATEGORY value;
  int board;
  float x;
};
// Eyes on the first make-up board, mouth and cheeks on the second; the third holds the hair colours.
constexpr Category kCategories[] = {
    {"LensButton", "LensTool_Rest", CATEGORY::LENS, 3, -330},
    {"EyeShadowButton", "EyeShadowTool_Rest", CATEGORY::SHADOW, 3, 0},
    {"EyebrowButton", "EyeBrowTool_Rest", CATEGORY::EYEBROW, 3, 330},
    {"LipstickButton", "LipStickTool_Rest", CATEGORY::LIPSTICK, 4, -200},
    {"CheekButton", "CheekTool_Rest", CATEGORY::CHEEK, 4, 200},
};

void CategoryButtons(MainSceneParts& parts, const engine::Ref<SideViewObj>& view) {
  for (const Category& c : kCategories) {
    RectTransform* board = parts.boards[c.board].get();
    if (!board) continue;
    RectTransform* slot = Rect((std::string(c.name) + "Slot").c_str(), board, {c.x, 10}, {210, 210});
    Picture(slot, "UI/ToolSlot");
    RectTransform* rt = Rect(c.name, slot, {0, 0}, {190, 190});
    AddImage(rt, (std::string(kTools) + c.rest).c_str());
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    Bind(button, view, &SideViewObj::OnClickSideViewObj, static_cast<int>(c.value));
  }
}

void HairColors(MainSceneParts& parts) {
  RectTransform* board = parts.boards[5].get();
  if (!board) return;
  // The row spans the board's inner frame, so the colours it scrolls to are cut by the frame's edge.
  ScrollList list = MakeScrollList("HairColorList", board, {0, 10}, {1020, 250}, nullptr,
                                   {.vertical = false, .inset = {20, 10}, .padding = {20, 20, 10, 10}, .spacing = 28});
  auto* hair = list.scroll->gameObject()->AddComponent<HairColorScrollView>();
  hair->_scroll = list.scroll;
  hair->_TargetHair = parts.hair ? parts.hair->gameObject() : nullptr;
  hair->_ColorSelectObj = engine::Prefab::Make("HairColor", [](engine::Transform* parent) {
    RectTransform* rt = Rect("HairColor", parent, {0, 0}, {kColorButton, kColorButton});
    AddImage(rt, nullptr, Color{1, 1, 1, 0});
    // Chosen, it is marked as a chosen lens is: the glow behind it and the tick.
    auto* cb = rt->gameObject()->AddComponent<ColorButton>();
    cb->BGImg = Picture(Stretch("Selected", rt, {-8, -8}, {-8, -8}), "UI/ColorButton_Selected");
    cb->BGImg->SetEnabled(false);
    cb->IconImg = Picture(Stretch("Icon", rt), nullptr);
    cb->TickImg = Picture(Rect("ChosenTick", rt, {0, 0}, {52, 52}, {1, 1}), "UI/Moment_Tick");
    cb->TickImg->SetEnabled(false);
    return rt->gameObject();
  });
  hair->lockIconPref = engine::Prefab::Make("LockRock", [](engine::Transform* parent) {
    RectTransform* rt = Rect("LockRock", parent, {-8, -8}, {72, 72}, {1, 1});
    Picture(rt, "UI/LockRock");
    return rt->gameObject();
  });
}

}  // namespace

void BuildMakeupStudio(MainSceneParts& parts) {
  if (parts.cheek.object) parts.cheek.object->AddComponent<FaceMaskChecker_Cheek>();
  if (parts.eyebrow.object) parts.eyebrow.object->AddComponent<FaceMaskChecker_Eyebrow>();
  if (parts.lipstick.object) parts.lipstick.object->AddComponent<FaceMaskChecker_LipStick>();
  if (parts.shadow.object) parts.shadow.object->AddComponent<FaceMaskChecker_Shadow>();
  if (!parts.sideViewPlace) return;

  // The side view: a glossy panel at the screen's side holding the scrolling colour panel.
  RectTransform* sideRt = Stretch("SideView", parts.sideViewPlace.get());
  Picture(sideRt, "Sprites/MakingScene/SideView/PanelSlim");
  auto* group = sideRt->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* view = sideRt->gameObject()->AddComponent<SideViewObj>();
  auto* animator = sideRt->gameObject()->AddComponent<engine::Animator>();
  animator->controller = SideViewController(view);
  view->_CreamMaskSet = parts.creamLayer;
  view->_ParentTarget = parts.toolBoard;
  view->_OHSprte = {SpriteAt("Sprites/MakingScene/SideView/OpenHide_Closed"),
                    SpriteAt("Sprites/MakingScene/SideView/OpenHide_Open")};

  // The list keeps clear of the panel's top, where the open/hide button and the settings button sit.
  ScrollList panel = MakeScrollList("ColorPanel", sideRt, {0, 0}, {300, 1000}, nullptr,
                                    {.vertical = true, .inset = {10, 20}, .padding = {0, 0, 20, 20}, .spacing = 18});
  auto* panelRt = dynamic_cast<RectTransform*>(panel.scroll->transform());
  panelRt->SetAnchors({0, 0}, {1, 1});
  panelRt->SetOffsetMin({20, 30});
  panelRt->SetOffsetMax({-20, -200});
  panel.scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  auto* lens = panel.scroll->gameObject()->AddComponent<LensTool>();
  view->_childTool_Lens = lens;
  lens->_test = panel.scroll;
  lens->rectTransform = panelRt;
  lens->_MakingCanvas = parts.makingCanvas;
  lens->_ColorObjPref = ColorButtonTemplate();
  lens->_LipStickPref = BrushTemplate("LipstickBrush", true, Color{1, 0.6f, 0.75f, 1}, Color{1, 0.9f, 0.95f, 1});
  lens->_EyeBrushPref = BrushTemplate("EyeShadowBrush", true, Color{0.8f, 0.7f, 1, 1}, Color{1, 0.9f, 1, 1});
  lens->_CheekBrushPref = BrushTemplate("CheekBrush", false, Color{}, Color{});
  lens->_EyeBrowBrushPref = BrushTemplate("EyebrowPencil", true, Color{0.9f, 0.8f, 0.6f, 1}, Color{1, 1, 0.9f, 1});
  lens->instanceTransform = parts.brushLayer;
  lens->_EyeObj = parts.eye;
  lens->_eyeSp = SpriteAt("Sprites/MakingScene/Doll/EyesClosed");
  lens->_TargetMask_Cheek = parts.cheek.canvas;
  lens->_TargetMask_EyeBrow = parts.eyebrow.canvas;
  lens->_TargetMask_Shadow = parts.shadow.canvas;
  lens->_TargetMask_Lipstick = parts.lipstick.canvas;
  if (parts.girlHolder) {
    auto* doll = dynamic_cast<RectTransform*>(parts.girlHolder->transform());
    lens->_EyeParticle = {LensSparkles(doll, "LensSparklesLeft", content::studio::FacePoint(286, 358)),
                          LensSparkles(doll, "LensSparklesRight", content::studio::FacePoint(482, 358))};
  }

  // The open/hide button rests in the tool board's top-right corner while the side view is closed and
  // sits in the side view's top corner, beside the settings button, while it is open; it appears with
  // the first category.
  if (parts.toolBoard) {
    RectTransform* oh = Rect("OpenHideButton", parts.toolBoard->transform(), {-50, -98}, {100, 146}, {1, 1});
    oh->SetPivot({0.5f, 0.5f});
    AddImage(oh, "Sprites/MakingScene/SideView/OpenHide_Closed");
    auto* checker = oh->gameObject()->AddComponent<OHBtnChecker>();
    Bind(oh->gameObject()->AddComponent<engine::Button>(), parts.makingCanvas, &MakingCanvas::OnOffBtn);
    oh->gameObject()->SetActive(false);
    view->_OHBtn = checker;
    lens->_OHBtn = oh->gameObject();
    parts.toolBoard->_OHBtn = oh->gameObject();
  }
  if (parts.makingCanvas) {
    parts.makingCanvas->sideViewCanvasGroup = group;
    parts.makingCanvas->_sideBar = view;
  }

  CategoryButtons(parts, view);
  HairColors(parts);
}
