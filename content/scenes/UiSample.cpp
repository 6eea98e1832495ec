#include "content/scenes/UiSample.h"

#include <memory>
#include <string>

#include "content/scenes/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using namespace engine;
using ui::AddImage;
using ui::Rect;
using ui::Stretch;

constexpr int kItems = 12;

Text* AddLabel(RectTransform* parent, const std::string& s, int size, Color color) {
  RectTransform* rt = Stretch("Label", parent);
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->text = s;
  t->fontSize = size;
  t->fontStyle = FontStyle::Bold;
  t->color = color;
  t->alignment = TextAnchor::MiddleCenter;
  t->raycastTarget = false;
  return t;
}

// Wires the scene's objects together once they exist.
class UiSampleController : public Component {
 public:
  Ref<Text> notice;
  Ref<RectTransform> popup;  // the dimmer over everything
  Ref<RectTransform> box;    // the panel that scales open
  Ref<ParticleSystem> sparkles;
  Ref<AudioSource> sound;
  std::shared_ptr<AudioClip> click;

  void Tapped(RectTransform* item, const std::string& what) {
    if (AudioSource* s = sound.get()) s->PlayOneShot(click);
    if (ParticleSystem* ps = sparkles.get()) {
      ps->transform()->SetPosition(item->position());
      ps->Emit(28);
    }
    Log::Info("UiSample: tapped " + what);
    if (Text* t = notice.get()) {
      t->text = "Tapped " + what;
      Tweens::Kill(t);
      t->color.a = 0;
      Tweens::Fade(t, 1, 0.2f).OnComplete([ref = Ref<Text>(t)] {
        if (ref) Tweens::Fade(ref.get(), 0, 0.4f).SetDelay(0.8f);
      });
    }
  }

  void OpenPopup() {
    RectTransform* p = popup.get();
    if (!p) return;
    if (AudioSource* s = sound.get()) s->PlayOneShot(click);
    p->gameObject()->SetActive(true);
    if (RectTransform* b = box.get()) {
      Tweens::Kill(b);
      b->SetLocalScale({0, 0, 1});
      Tweens::Scale(b, 1.0f, 0.4f).SetEase(Ease::OutBack);
    }
  }

  void ClosePopup() {
    RectTransform* p = popup.get();
    if (!p) return;
    RectTransform* b = box.get();
    if (!b) return;
    if (AudioSource* s = sound.get()) s->PlayOneShot(click);
    Tweens::Kill(b);
    Tweens::Scale(b, 0.0f, 0.25f).SetEase(Ease::InBack).OnComplete([ref = Ref<RectTransform>(p)] {
      if (ref) ref->gameObject()->SetActive(false);
    });
  }
};

// A pill button with a label; content binds its click.
Button* MakeButton(const char* name, RectTransform* parent, Vector2 pos, Vector2 size, const char* sprite,
                   const std::string& label) {
  RectTransform* rt = Rect(name, parent, pos, size);
  AddImage(rt, sprite);
  AddLabel(rt, label, 56, Color::white());
  return rt->gameObject()->AddComponent<Button>();
}

// A slow pulse on the open button, played by an animator.
std::shared_ptr<AnimatorController> PulseController() {
  auto pulse = AnimationClip::Create("Pulse", 1.2f, true);
  pulse->AddTrack("", AnimatedProperty::LocalScaleX, {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}}, KeyInterpolation::Smooth);
  pulse->AddTrack("", AnimatedProperty::LocalScaleY, {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}}, KeyInterpolation::Smooth);
  auto c = AnimatorController::Create("Pulse");
  c->AddState("Pulse", pulse);
  return c;
}

void BuildUiSample() {
  BuildScope scope;
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->gameObject()->tag = "MainCamera";
  cam->backgroundColor = Color{0.99f, 0.93f, 0.95f, 1};

  RectTransform* canvasRt = RectTransform::Create("Canvas");
  auto* canvas = canvasRt->gameObject()->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvasRt->gameObject()->AddComponent<CanvasScaler>();
  auto* controller = canvasRt->gameObject()->AddComponent<UiSampleController>();
  controller->sound = canvasRt->gameObject()->AddComponent<AudioSource>();
  controller->sound->playOnAwake = false;
  controller->click = Resources::Load<AudioClip>("SOUND/click");

  AddImage(Stretch("Background", canvasRt), nullptr, Color{0.99f, 0.93f, 0.95f, 1});

  RectTransform* title = Rect("Title", canvasRt, {0, -140}, {1000, 160});
  title->SetAnchors({0.5f, 1}, {0.5f, 1});
  AddLabel(title, "UI Sample", 96, Color{0.85f, 0.35f, 0.55f, 1});

  // The list: a panel with a masked viewport inside its frame, content sized by its layout.
  RectTransform* list = Rect("List", canvasRt, {0, 130}, {860, 1080});
  AddImage(list, "UI/Panel_Large");
  auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  RectTransform* view = Stretch("Viewport", list);
  view->SetOffsetMin({24, 40});
  view->SetOffsetMax({-24, -40});
  view->gameObject()->AddComponent<RectMask2D>();
  scroll->viewport = view;
  RectTransform* content = RectTransform::Create("Content", view);
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->padding = {56, 56, 20, 20};
  layout->spacing = 24;
  layout->childControlHeight = false;
  layout->childForceExpandHeight = false;
  content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = content;
  const char* pills[] = {"UI/Button_Pink", "UI/Button_Mint", "UI/Button_Lilac", "UI/Button_Yellow", "UI/Button_Sky"};
  for (int i = 0; i < kItems; ++i) {
    std::string label = "Item " + std::to_string(i + 1);
    Button* b = MakeButton(("Item" + std::to_string(i + 1)).c_str(), content, {0, 0}, {700, 150}, pills[i % 5], label);
    Ref<RectTransform> rt(dynamic_cast<RectTransform*>(b->transform()));
    Ref<UiSampleController> ctl(controller);
    b->onClick.AddPersistentListener([ctl, rt, label] {
      if (ctl && rt) ctl->Tapped(rt.get(), label);
    });
  }

  RectTransform* noticeRt = Rect("Notice", canvasRt, {0, 200}, {1000, 120});
  noticeRt->SetAnchors({0.5f, 0}, {0.5f, 0});
  Text* notice = AddLabel(noticeRt, "", 64, Color{0.35f, 0.25f, 0.45f, 1});
  notice->color.a = 0;
  controller->notice = notice;

  Button* open = MakeButton("OpenButton", canvasRt, {0, 380}, {520, 170}, "UI/Button_Lilac", "Open");
  RectTransform* openRt = dynamic_cast<RectTransform*>(open->transform());
  openRt->SetAnchors({0.5f, 0}, {0.5f, 0});
  open->gameObject()->AddComponent<Animator>()->controller = PulseController();
  open->onClick.AddPersistentListener([ctl = Ref<UiSampleController>(controller)] {
    if (ctl) ctl->OpenPopup();
  });

  // The pop-up: a dimmer over everything and a panel that scales open.
  RectTransform* popup = Stretch("Popup", canvasRt);
  AddImage(popup, nullptr, Color{0.2f, 0.1f, 0.2f, 0.45f});
  RectTransform* box = Rect("Box", popup, {0, 0}, {860, 700});
  AddImage(box, "UI/Panel_Medium");
  RectTransform* greeting = Rect("Greeting", box, {0, 120}, {760, 300});
  Text* hello = AddLabel(greeting, "안녕하세요!\nПривет! Hello!", 72, Color{0.45f, 0.3f, 0.6f, 1});
  hello->lineSpacing = 1.1f;
  Button* close = MakeButton("CloseButton", box, {0, -200}, {420, 150}, "UI/Button_Pink", "Close");
  close->onClick.AddPersistentListener([ctl = Ref<UiSampleController>(controller)] {
    if (ctl) ctl->ClosePopup();
  });
  popup->gameObject()->SetActive(false);
  controller->popup = popup;
  controller->box = box;

  // Sparkles drawn by the canvas above everything else.
  auto* ps = RectTransform::Create("Sparkles", canvasRt)->gameObject()->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.startLifetime = {0.5f, 0.9f};
  ps->main.startSpeed = {300, 700};
  ps->main.startSize = {36, 72};
  ps->main.startColor = Color{1, 0.85f, 0.3f, 1};
  ps->main.startColorMax = Color{1, 0.5f, 0.8f, 1};
  ps->main.randomColor = true;
  ps->main.gravity = {0, -900, 0};
  ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
  ps->shape.shapeType = ParticleSystemShapeType::Circle;
  ps->shape.radius = 40;
  ps->emission.rateOverTime = 0;
  ps->colorOverLifetime.enabled = true;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.end = 0.3f;
  controller->sparkles = ps;
}

}  // namespace

void RegisterUiSampleScene() { SceneManager::Register("UiSample", BuildUiSample); }

}  // namespace content
