/*
 * Registers a builder for a demo scene on a canvas drawn by the main camera. The controller is
 * added to the canvas first, so that the list items and the open and close buttons can be bound to
 * it as they are made. The builder then fills its fields with the sound, notice, pop-up and
 * sparkles. Build order is layering: the pop-up follows the list and the open button, and the
 * sparkles come last.
 */
#include "content/scenes/UiSample.h"

#include <memory>
#include <string>

#include "content/scenes/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "shell/samples/UiSampleController.h"

namespace content {
namespace {

using namespace engine;
using namespace ui;
using samples::UiSampleController;

constexpr int kItems = 12;
const char* const kItemArt[] = {"UI/Button_Pink", "UI/Button_Mint", "UI/Button_Lilac", "UI/Button_Yellow", "UI/Button_Sky"};
const Color kTitleInk{0.85f, 0.35f, 0.55f, 1};
const Color kNoticeInk{0.35f, 0.25f, 0.45f, 1};
const Color kGreetingInk{0.45f, 0.3f, 0.6f, 1};

// A slow pulse on the open button, played by an animator.
std::shared_ptr<AnimatorController> PulseController() {
  // The empty track path means the animated object itself. First and last keys are equal, so the
  // loop restarts without a jump, and both axes share the same keys to keep the proportions.
  // Smooth easing gives 1.03 at 0.3 seconds, halfway to the peak.
  auto pulse = AnimationClip::Create("Pulse", 1.2f, true);
  pulse->AddTrack("", AnimatedProperty::LocalScaleX, {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}}, KeyInterpolation::Smooth);
  pulse->AddTrack("", AnimatedProperty::LocalScaleY, {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}}, KeyInterpolation::Smooth);
  auto c = AnimatorController::Create("Pulse");
  c->AddState("Pulse", pulse);
  return c;
}

void BuildUiSample() {
  BuildScope scope;
  Camera* cam = MainCamera();
  RectTransform* canvas = ScreenCanvas("Canvas", 0, cam);
  auto* ctl = canvas->gameObject()->AddComponent<UiSampleController>();
  ctl->sound = canvas->gameObject()->AddComponent<AudioSource>();
  ctl->sound->playOnAwake = false;
  ctl->click = Resources::Load<AudioClip>("SOUND/click");

  AddImage(Fill(canvas), nullptr, kBlush);
  AddLabel(Rect("Title", canvas, {0, -60}, {1000, 160}, {0.5f, 1}), "UI Sample", 96, kTitleInk);

  // The list: a framed panel with a masked viewport, its content sized by its layout.
  ScrollList list = MakeScrollList("List", canvas, {0, 130}, {860, 1080}, "UI/Panel_Large");
  for (int i = 0; i < kItems; ++i) {
    const std::string label = "Item " + std::to_string(i + 1);
    // The art repeats after five items, so Item 6 is pink again. The 5 must match the length of
    // kItemArt.
    Button* item = TextPill(("Item" + std::to_string(i + 1)).c_str(), list.content, {0, 0}, {700, 150}, kItemArt[i % 5], label);
    // The listener stores copies of the extra arguments, so the label outlives this loop pass and
    // each button reports its own text.
    Bind(item, ctl, &UiSampleController::Tapped, Ref<RectTransform>(RectOf(item)), label);
  }

  Text* notice = AddLabel(Rect("Notice", canvas, {0, 140}, {1000, 120}, {0.5f, 0}), "", 64, kNoticeInk);
  // Hidden by zero alpha, not by deactivating, so the label stays active while invisible.
  notice->color.a = 0;
  ctl->notice = notice;

  Button* open = TextPill("OpenButton", canvas, {0, 380}, {520, 170}, "UI/Button_Lilac", "Open");
  // The pivot is left alone, so 380 is the height of the button's centre above the bottom edge and
  // it covers 295 to 465.
  RectOf(open)->SetAnchors({0.5f, 0}, {0.5f, 0});  // pulses about its centre
  open->gameObject()->AddComponent<Animator>()->controller = PulseController();
  Bind(open, ctl, &UiSampleController::OpenPopup);

  // The pop-up: a dimmer over everything and a panel that scales open.
  Dialog popup = MakeDialog("Popup", canvas, "UI/Panel_Medium", {860, 700}, nullptr, {0, 0});
  AddLabel(Rect("Greeting", popup.box, {0, 120}, {760, 300}), "안녕하세요!\nПривет! Hello!", 72, kGreetingInk)->lineSpacing = 1.1f;
  Bind(TextPill("CloseButton", popup.box, {0, -200}, {420, 150}, "UI/Button_Pink", "Close"), ctl, &UiSampleController::ClosePopup);
  ctl->popup = popup.dimmer;
  ctl->box = popup.box;

  // Sparkles drawn by the canvas above everything else.
  ctl->sparkles = MakeSparkles(canvas);
}

}  // namespace

void RegisterUiSampleScene() { SceneManager::Register("UiSample", BuildUiSample); }

}  // namespace content
