// Sections: templates, animations, side panel, category bar, complete button, the scene.
#include "content/scenes/ClothScene.h"

#include <memory>
#include <string>

#include "content/scenes/DollPhotoPanel.h"
#include "content/scenes/SceneLife.h"
#include "content/scenes/UiBuild.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/GirlHolder.h"
#include "shell/ResolutionFix.h"
#include "studio/ColorButton.h"
#include "studio/DownToolBar_Checker.h"
#include "studio/MakingStairBtn.h"
#include "studio/OHBtnChecker.h"
#include "wardrobe/ClothCanvas.h"
#include "wardrobe/ClothIconCreator.h"
#include "wardrobe/CompleteBtn_Checker.h"
#include "wardrobe/DollFraming.h"
#include "wardrobe/DressingRoomStages.h"
#include "wardrobe/MenuCreateor.h"
#include "wardrobe/SideBarAnimator.h"
#include "shell/SlidePannel.h"

namespace content {

namespace {

using namespace content::ui;
using engine::AnimatedProperty;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The side panel rides in from the right edge; closed it sits this far to the right of its place.
constexpr float kPanelWidth = 300;
constexpr float kPanelOut = kPanelWidth + 60;
constexpr float kBarHeight = 178;
constexpr float kBarShownY = 89;  // the stage buttons slide the bar between this and -300
// The panel's place keeps clear of the stage buttons below it and the settings button above.
constexpr float kPanelBottom = 640;
constexpr float kPanelTop = 200;
constexpr float kPanelHeader = 220;

std::shared_ptr<engine::Sprite> SpriteAt(const char* path) { return engine::Resources::Load<engine::Sprite>(path); }

// ---- templates

// An item card: the card, its highlight (hidden until chosen), the item's icon on top.
std::shared_ptr<engine::Prefab> ItemTemplate(const char* name, float iconInset) {
  return engine::Prefab::Make(name, [name, iconInset](engine::Transform* parent) {
    RectTransform* card = Rect(name, parent, {0, 0}, {210, 210});
    AddImage(card, "UI/ItemCard");
    engine::Image* highlight = Picture(Stretch("Highlight", card), "UI/ItemCard_Selected");
    highlight->SetEnabled(false);
    engine::Image* icon = Picture(Stretch("Icon", card, {iconInset, iconInset}, {iconInset, iconInset}), nullptr);
    auto* cb = card->gameObject()->AddComponent<ColorButton>();
    cb->BGImg = highlight;
    cb->IconImg = icon;
    cb->TickImg = Picture(Rect("ChosenTick", card, {-6, -6}, {64, 64}, {1, 1}), "UI/Moment_Tick");
    cb->TickImg->SetEnabled(false);
    card->gameObject()->AddComponent<engine::Button>();
    return card->gameObject();
  });
}

// The lock badge in the card's corner; the unlock finds it by the "Rock" in its name.
std::shared_ptr<engine::Prefab> LockTemplate() {
  return engine::Prefab::Make("LockRock", [](engine::Transform* parent) {
    RectTransform* badge = Rect("LockRock", parent, {-8, -8}, {78, 78}, {1, 1});
    Picture(badge, "UI/LockRock");
    Picture(Rect("VideoMark", badge, {-20, 6}, {52, 52}, {0, 0}), "UI/Icon_Video");
    return badge->gameObject();
  });
}

// A background of the stage buttons' background stage: the button is the picture itself.
std::shared_ptr<engine::Prefab> BackgroundStageTemplate() {
  return engine::Prefab::Make("BackgroundButton", [](engine::Transform* parent) {
    RectTransform* rt = Rect("BackgroundButton", parent, {0, 0}, {210, 210});
    AddImage(rt, nullptr);
    rt->gameObject()->AddComponent<engine::Button>();
    return rt->gameObject();
  });
}

// ---- animations

std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length,
                                            std::initializer_list<engine::Keyframe> x) {
  auto clip = engine::AnimationClip::Create(name, length);
  clip->AddTrack("", AnimatedProperty::AnchoredPositionX, x, engine::KeyInterpolation::Smooth);
  return clip;
}

template <void (SideBarAnimator::*Ev)()>
void CallPanel(engine::Animator& a) {
  if (auto* panel = a.GetComponent<SideBarAnimator>()) (panel->*Ev)();
}

// Open on a category ("isSelect"), turn to another one out of view ("SelectTrigger"), turn to the
// background choice ("BGSelect"), close ("OHBtn").
std::shared_ptr<engine::AnimatorController> PanelController() {
  auto ctl = engine::AnimatorController::Create("SidePanel");
  ctl->AddBool("isSelect").AddTrigger("SelectTrigger").AddTrigger("OHBtn").AddTrigger("BGSelect");
  ctl->AddState("Hidden", Clip("PanelHidden", 0.05f, {{0, kPanelOut}}));
  ctl->AddState("SlideIn", Clip("PanelIn", 0.35f, {{0, kPanelOut}, {0.35f, 0}}));
  ctl->AddState("Shown", Clip("PanelShown", 0.05f, {{0, 0}}));
  auto swap = Clip("PanelSwap", 0.5f, {{0, 0}, {0.2f, kPanelOut}, {0.5f, 0}});
  swap->AddEvent(0.2f, CallPanel<&SideBarAnimator::AnimEv_HideCreate>);
  ctl->AddState("Swap", swap);
  auto bg = Clip("PanelBackground", 0.5f, {{0, 0}, {0.2f, kPanelOut}, {0.5f, 0}});
  bg->AddEvent(0.2f, CallPanel<&SideBarAnimator::AnimEv_SelectBg>);
  ctl->AddState("Background", bg);
  auto out = Clip("PanelOut", 0.34f, {{0, 0}, {0.3f, kPanelOut}});
  out->AddEvent(0.3f, CallPanel<&SideBarAnimator::AnimEv_OH>);
  ctl->AddState("SlideOut", out);

  ctl->AddTransition("Hidden", "SlideIn").If("isSelect");
  ctl->AddTransition("SlideIn", "Shown").ExitTime(1);
  ctl->AddTransition("Swap", "Shown").ExitTime(1);
  ctl->AddTransition("Background", "Shown").ExitTime(1);
  for (const char* open : {"SlideIn", "Shown", "Swap", "Background"}) {
    ctl->AddTransition(open, "SlideOut").If("OHBtn");
    ctl->AddTransition(open, "Background").If("BGSelect");
  }
  for (const char* open : {"SlideIn", "Shown"}) ctl->AddTransition(open, "Swap").If("SelectTrigger");
  return ctl;
}

// A category button grows a little while it is the one on show.
std::shared_ptr<engine::AnimatorController> CategoryController() {
  auto ctl = engine::AnimatorController::Create("CategoryButton");
  ctl->AddBool("isSelect");
  auto scale = [](const char* name, float from, float to) {
    auto clip = engine::AnimationClip::Create(name, 0.18f);
    clip->AddTrack("", AnimatedProperty::LocalScaleX, {{0, from}, {0.18f, to}}, engine::KeyInterpolation::Smooth);
    clip->AddTrack("", AnimatedProperty::LocalScaleY, {{0, from}, {0.18f, to}}, engine::KeyInterpolation::Smooth);
    return clip;
  };
  ctl->AddState("Normal", scale("CategoryNormal", 1, 1));
  ctl->AddState("Grow", scale("CategoryGrow", 1, 1.14f));
  ctl->AddState("Shrink", scale("CategoryShrink", 1.14f, 1));
  ctl->AddTransition("Normal", "Grow").If("isSelect");
  ctl->AddTransition("Grow", "Shrink").IfNot("isSelect");
  ctl->AddTransition("Shrink", "Grow").If("isSelect");
  return ctl;
}

std::shared_ptr<engine::Prefab> CategoryTemplate() {
  auto ctl = CategoryController();
  return engine::Prefab::Make("CategoryButton", [ctl](engine::Transform* parent) {
    RectTransform* rt = Rect("CategoryButton", parent, {0, 0}, {140, 140});
    AddImage(rt, nullptr);
    rt->gameObject()->AddComponent<engine::Button>();
    rt->gameObject()->AddComponent<engine::Animator>()->controller = ctl;
    return rt->gameObject();
  });
}

engine::ParticleSystem* TapSparkles(RectTransform* parent, Vector2 pos) {
  engine::ParticleSystem* ps = MakeSparkles(Rect("ItemSparkles", parent, pos, {10, 10}), "Burst");
  ps->main.loop = false;
  ps->main.duration = 0.4f;
  ps->shape.radius = 160;
  ps->emission.bursts = {{0, 26}};
  ps->particleRenderer.sprite = SpriteAt("UI/Sparkle_Star");
  return ps;
}

engine::ParticleSystem* Twinkle(RectTransform* parent, float radius) {
  engine::ParticleSystem* ps = MakeSparkles(parent, "Twinkle");
  ps->main.startSpeed = {20, 60};
  ps->main.gravity = {0, 0, 0};
  ps->main.startSize = {24, 44};
  ps->shape.radius = radius;
  ps->emission.rateOverTime = 5;
  ps->particleRenderer.sprite = SpriteAt("UI/Sparkle_Twinkle");
  return ps;
}

// ---- the scene

void BuildClothScene() {
  // The doll and her background have a camera of their own, which also takes the thumbnail; the
  // interface camera draws over it without clearing.
  engine::Camera* dollCamera = GameObject::Create("CharacterCamera")->AddComponent<engine::Camera>();
  dollCamera->gameObject()->tag = "CharacterCamera";
  dollCamera->depth = -1;
  dollCamera->backgroundColor = kBlush;
  dollCamera->gameObject()->AddComponent<ResolutionFix>();
  engine::Camera* camera = MainCamera(kBlush);
  camera->clearFlags = engine::CameraClearFlags::Nothing;
  camera->gameObject()->AddComponent<ResolutionFix>();

  RectTransform* dollCanvas = ScreenCanvas("CharacterCanvas", -1, dollCamera);
  cloth::DollParts doll = cloth::BuildDoll(dollCanvas);
  BuildClothLife(doll);

  RectTransform* canvas = ScreenCanvas("ClothCanvas", 0, camera);
  auto* clothCanvas = canvas->gameObject()->AddComponent<ClothCanvas>();
  engine::ParticleSystem* burst = TapSparkles(canvas, {-150, -120});

  // Everything that hangs from the top edge moves below a banner.
  RectTransform* top = Fill(canvas, "TopPanel");

  // The side panel's place at the right edge, the full height of the top panel so that it rests at
  // the local height the save slides it back to after a thumbnail; the panel keeps clear of the
  // stage buttons and the settings button inside it.
  RectTransform* slider = RectTransform::Create("SidePanelPlace", top);
  slider->SetAnchors({1, 0}, {1, 1});
  slider->SetPivot({1, 0.5f});
  slider->SetSizeDelta({kPanelWidth + 40, 0});
  slider->gameObject()->AddComponent<SlidePannel>();
  // The thumbnail camera frames the doll in the middle: she steps there while the panels are away.
  auto* framing = doll.root->gameObject()->AddComponent<DollFraming>();
  framing->_doll = dynamic_cast<RectTransform*>(doll.holder->transform());
  framing->_panels = slider;
  RectTransform* panel = RectTransform::Create("SidePanel", slider);
  panel->SetAnchors({1, 0}, {1, 1});
  panel->SetPivot({1, 0.5f});
  panel->SetSizeDelta({kPanelWidth, 0});
  panel->SetOffsetMin({panel->offsetMin().x, kPanelBottom});
  panel->SetOffsetMax({panel->offsetMax().x, -kPanelTop});
  panel->SetAnchoredPosition({kPanelOut, panel->anchoredPosition().y});
  Picture(Fill(panel, "Frame"), "Sprites/MakingScene/SideView/Panel");
  // The header: a hanger over a ribbon lettered with the wardrobe's name.
  Picture(Rect("Hanger", panel, {0, -14}, {140, 105}, {0.5f, 1}), "Sprites/ClothScene/Hanger");
  RectTransform* ribbon = Rect("Ribbon", panel, {0, -122}, {268, 60}, {0.5f, 1});
  Picture(ribbon, "UI/Popup_Header");
  // The label sits on the ribbon's body, which fills its upper two thirds.
  FitText(AddLocalizedLabel(Stretch("Title", ribbon, {40, 18}, {40, 5}), "Wardrobe", 32, engine::Color::white()), 20, true);
  ScrollList list = MakeScrollList("WardrobeList", panel, {0, 0}, {kPanelWidth, 0}, nullptr,
                                   {.vertical = true, .inset = {10, 34}, .padding = {0, 0, 12, 24}, .spacing = 18});
  RectTransform* listRt = RectOf(list.scroll);
  listRt->SetAnchors({0, 0}, {1, 1});
  listRt->SetOffsetMin({0, 0});
  listRt->SetOffsetMax({0, -kPanelHeader});

  auto* wardrobe = list.scroll->gameObject()->AddComponent<ClothIconCreator>();
  wardrobe->_recttemp = list.scroll;
  wardrobe->_clothMenu_Pref = ItemTemplate("ClothItem", 14);
  wardrobe->_BGColor_Pref = ItemTemplate("BackgroundItem", 10);
  wardrobe->_lockIconPref = LockTemplate();
  wardrobe->_particle = burst;
  for (std::size_t i = 0; i < doll.slots.size(); ++i) wardrobe->_Targets.push_back(doll.slots[i]);
  wardrobe->_HairTarget = doll.hair;

  // The open/hide tab: at the panel's edge while it is open, at the screen's edge once closed.
  engine::Button* tab = IconButton("OHButton", slider, {SideBarAnimator::kOHBtnX, (kPanelBottom - kPanelTop) / 2}, 110,
                                   "Sprites/MakingScene/SideView/OpenHide_Open");
  RectOf(tab)->SetSizeDelta({110, 160});
  auto* tabMarker = tab->gameObject()->AddComponent<OHBtnChecker>();
  tab->gameObject()->SetActive(false);

  auto* sideBar = panel->gameObject()->AddComponent<SideBarAnimator>();
  panel->gameObject()->AddComponent<engine::Animator>()->controller = PanelController();
  sideBar->_ohBtn = tabMarker;
  sideBar->_slider = slider;
  sideBar->_OHBtnSp = {SpriteAt("Sprites/MakingScene/SideView/OpenHide_Closed"), SpriteAt("Sprites/MakingScene/SideView/OpenHide_Open")};
  panel->gameObject()->SetActive(false);

  // The category bar at the bottom.
  RectTransform* bar = Rect("BottomBar", canvas, {0, kBarShownY}, {1080, kBarHeight}, {0.5f, 0});
  bar->SetPivot({0.5f, 0.5f});
  bar->SetAnchoredPosition({0, kBarShownY});
  Picture(Fill(bar, "Frame"), "UI/MenuBar");
  auto* barMarker = bar->gameObject()->AddComponent<DownToolBar_Checker>();
  ScrollList menu = MakeScrollList("CategoryBar", bar, {0, 0}, {1080, kBarHeight}, nullptr,
                                   {.vertical = false, .inset = {12, 8}, .padding = {18, 18, 10, 10}, .spacing = 14});
  auto* menuBar = menu.scroll->gameObject()->AddComponent<MenuCreateor>();
  menuBar->_clother = wardrobe;
  menuBar->_siedbar = sideBar;
  menuBar->_IconPref = CategoryTemplate();
  menuBar->_OHBtn = tab;
  sideBar->_AnimMC = menuBar;

  // The complete button opens the save panel; the save hint beside it shrinks away once used.
  engine::Button* complete = IconButton("CompleteButton", top, {130, -300}, 180, "UI/Icon_Complete");
  RectTransform* completeRt = RectOf(complete);
  completeRt->SetAnchors({0, 1}, {0, 1});
  completeRt->SetAnchoredPosition({130, -300});
  Twinkle(completeRt, 90);
  complete->gameObject()->AddComponent<CompleteBtn_Checker>();
  Bind(complete, clothCanvas, &ClothCanvas::OnClickCompleteBtn);
  // The hint looks like a button too, so it takes taps and hands them to the complete button.
  RectTransform* hint = Rect("SLIcon", completeRt, {78, -70}, {96, 96});
  AddImage(hint, "UI/Icon_Save");
  Twinkle(hint, 40);

  // The stage buttons live on the front-end canvas; the dressing room lends them its background
  // button for their background stage.
  if (auto* stairs = engine::FindObjectOfType<MakingStairBtn>(true)) {
    if (!stairs->_BGPref_Btn) stairs->_BGPref_Btn = BackgroundStageTemplate();
    auto stages = std::dynamic_pointer_cast<DressingRoomStages>(stairs->_dressingRoom);
    if (!stages) stairs->_dressingRoom = stages = std::make_shared<DressingRoomStages>();
    stages->_menu = menuBar;
    stairs->_sideBar = sideBar;
    stairs->_downBar = barMarker;
    stairs->_BGImg = doll.slots[13];
  }

  cloth::BuildDollPhoto(canvas, top, framing);

  clothCanvas->_CompleteBtn = completeRt;
  clothCanvas->_SLIcon = hint->gameObject();
  clothCanvas->bannerCanvasRoot = canvas;
  clothCanvas->bannerChangeTransforms = {top};
}

}  // namespace

void RegisterClothScene() { engine::SceneManager::Register("ClothScene", BuildClothScene); }

}  // namespace content
