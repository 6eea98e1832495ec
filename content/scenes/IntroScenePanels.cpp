#include "content/scenes/IntroScenePanels.h"

#include <string>
#include <vector>

#include "content/scenes/SceneLife.h"
#include "content/scenes/UiBuild.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/IntroCanvas.h"
#include "shell/LocalizeText.h"
#include "shell/MessageAlertView.h"
#include "shell/SafeArea.h"
#include "shell/RefusedTap.h"
#include "shell/SceneOnlyButton.h"
#include "shell/SoundSwitchPicture.h"
#include "studio/MakingStairBtn.h"

namespace content::intro {
namespace {

using namespace engine;
using namespace content::ui;

using Op = void (IntroCanvas::*)();

// A round icon button with its translated caption underneath.
Button* CaptionedIcon(const char* name, Transform* parent, Vector2 pos, float diameter, const char* art,
                      const char* key, Color ink) {
  Button* b = IconButton(name, parent, pos, diameter, art);
  RectTransform* caption = Rect("Caption", b->transform(), {0, -diameter * 0.5f - 34}, {diameter + 110, 60});
  // The word is part of the button: a tap on it counts.
  FitText(AddLocalizedLabel(caption, key, 38, ink), 24, true)->raycastTarget = true;
  return b;
}

// A question label for a dialog's box.
LocalizeText* Question(RectTransform* box, const char* key, Vector2 pos, Vector2 size) {
  RectTransform* rt = Rect("Question", box, pos, size);
  Text* t = AddLocalizedLabel(rt, key, 52, kInk);
  t->lineSpacing = 1.15f;
  FitText(t, 32);
  return rt->gameObject()->GetComponent<LocalizeText>();
}

// A burst of stars and hearts around a skin button when it is chosen.
ParticleSystem* SkinBurst(RectTransform* button) {
  auto* ps = Rect("Particles", button, {0, 0}, {10, 10})->gameObject()->AddComponent<ParticleSystem>();
  ps->main.loop = false;
  ps->main.duration = 0.6f;
  ps->main.playOnAwake = false;
  ps->main.startLifetime = {0.5f, 0.9f};
  ps->main.startSpeed = {260, 620};
  ps->main.startSize = {40, 80};
  ps->main.startColor = Color{1, 0.86f, 0.35f, 1};
  ps->main.startColorMax = Color{1, 0.55f, 0.82f, 1};
  ps->main.randomColor = true;
  ps->main.gravity = {0, -700, 0};
  ps->shape.shapeType = ParticleSystemShapeType::Circle;
  ps->shape.radius = 90;
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {ParticleBurst{0, 26, 1, 0.01f}, ParticleBurst{0.15f, 14, 1, 0.01f}};
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.end = 0.2f;
  ps->colorOverLifetime.enabled = true;
  ps->rotationOverLifetime.enabled = true;
  ps->rotationOverLifetime.angularVelocity = {-180, 180};
  ps->particleRenderer.sprite = Resources::Load<Sprite>("UI/Sparkle_Star");
  return ps;
}

// The title: the doll picture, Start and Open over her skirt, settings and exit beside them. The
// face (about y -40 to +180 here) stays clear.
void BuildTitle(RectTransform* root, IntroCanvas* c) {
  RectTransform* title = Fill(root, "IntroPannel");
  Picture(title, "UI/TitleScreen");
  BuildTitleTwinkle(title);
  RectTransform* safe = Fill(title, "SafeArea");
  safe->gameObject()->AddComponent<SafeArea>();
  RectTransform* buttons = Rect("Buttons", safe, {0, 60}, {1080, 700}, {0.5f, 0});
  Bind(Pill("StartButton", buttons, {0, 110}, {620, 200}, "UI/Button_Start", nullptr, "Start"), c, &IntroCanvas::OnClickStart);
  Bind(Pill("LoadButton", buttons, {0, -90}, {520, 150}, "UI/Button_Mint", "UI/Icon_Load", "Load"), c,
       &IntroCanvas::OnClickSaveBtn);
  Bind(CaptionedIcon("SettingButton", buttons, {-370, -230}, 150, "UI/Icon_Settings", "Setting", kInk), c,
       &IntroCanvas::OnClickOpenSetting);
  Bind(CaptionedIcon("ExitButton", buttons, {370, -230}, 150, "UI/Icon_Exit", "Exit", kInk), c, &IntroCanvas::OnExitBtn);
  c->m_IntroPannel = title->gameObject();
}

// The play scenes' corner: the gear at the top right, kept under a banner.
void BuildPlaySetting(RectTransform* root, IntroCanvas* c) {
  RectTransform* area = Fill(root, "SettingPannel");
  RectTransform* top = Fill(area, "TopPanel");
  Button* gear = IconButton("SettingBtn", top, {-30, -30}, 150, "UI/Icon_Settings");
  RectTransform* gearRt = RectOf(gear);
  gearRt->SetAnchors({1, 1}, {1, 1});
  gearRt->SetPivot({1, 1});
  Bind(gear, c, &IntroCanvas::OnClickOpenSetting);
  c->m_SettingPannel = area->gameObject();
  c->m_SettingBtn = gear->gameObject();
  c->bannerChangeTransforms.push_back(top);
  area->gameObject()->SetActive(false);
}

// The studio's previous / next stage arrows, on the row of the stage flowers.
void BuildStairs(RectTransform* root, IntroCanvas* c) {
  RectTransform* panel = Fill(root, "MakingStairPannel");
  auto* stairs = panel->gameObject()->AddComponent<MakingStairBtn>();
  Button* prev = IconButton("PrevButton", panel, {-455, 470}, 140, "UI/Btn_Prev");
  Button* next = IconButton("NextButton", panel, {455, 470}, 140, "UI/Btn_Next");
  for (Button* b : {prev, next}) {
    RectTransform* rt = RectOf(b);
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->SetPivot({0.5f, 0});
  }
  Bind(prev, stairs, &MakingStairBtn::Prev_Btn);
  Bind(next, stairs, &MakingStairBtn::Next_Btn);
  stairs->_myBtn = {prev->gameObject()->GetComponent<Image>(), next->gameObject()->GetComponent<Image>()};
  c->m_MakingStairPannel = panel->gameObject();
  panel->gameObject()->SetActive(false);
}

// The four skins of a new doll in a two-by-two grid, each with its burst.
void BuildSkinChoice(RectTransform* root, IntroCanvas* c) {
  Dialog d = MakeDialog("SkinSelectPannel", root, "UI/Panel_Large", {900, 1040}, "SelectSkin", {0, 60});
  const Vector2 at[4] = {{-200, 170}, {200, 170}, {-200, -250}, {200, -250}};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string art = "UI/SkinChoice/0" + n;
    Button* b = IconButton(("SkinButton" + n).c_str(), d.box, at[i], 330, art.c_str());
    c->skinParticles.push_back(SkinBurst(RectOf(b)));
    Bind(b, c, &IntroCanvas::OnClickSkinNumber, i);
    Bind(b, c, &IntroCanvas::OnClickSkinEff, Ref<GameObject>(b->gameObject()));
  }
  c->m_SkinSelectPannel = d.dimmer->gameObject();
}

// The settings pop-up, the same in every scene: sound, information, home and exit as captioned round
// buttons, the grown-ups' button under them, and Close. The sound button's picture shows the
// switch whenever the pop-up opens.
Button* BuildSettingPop(const char* name, RectTransform* root, IntroCanvas* c, GameObject*& pop) {
  Dialog d = MakeDialog(name, root, "UI/Panel_Medium", {860, 800}, "Setting");
  struct Row {
    const char* name;
    const char* art;
    const char* key;
    Op op;
  };
  const Row rows[] = {{"SoundButton", "UI/Icon_SoundOn_Small", "Sound", nullptr},
                      {"InfoButton", "UI/Icon_Info", "Info", &IntroCanvas::OnClickAppInfo},
                      {"HomeButton", "UI/Icon_Home", "Home", &IntroCanvas::OnHomeBtn},
                      {"ExitButton", "UI/Icon_Exit", "Exit", &IntroCanvas::OnExitBtn}};
  Button* sound = nullptr;
  for (int i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    Button* b = CaptionedIcon(r.name, d.box, {-285.0f + 190.0f * i, 170}, 150, r.art, r.key, kInk);
    if (r.op) Bind(b, c, r.op);
    else sound = b;
    // On the title there is no way home to go: the button shows dimmed there.
    if (r.op == &IntroCanvas::OnHomeBtn) {
      b->gameObject()->AddComponent<SceneOnlyButton>()->scenes = {"MainScene", "ClothScene"};
      b->gameObject()->AddComponent<RefusedTap>();
    }
  }
  auto* shown = sound->gameObject()->AddComponent<SoundSwitchPicture>();
  shown->on = Resources::Load<Sprite>("UI/Icon_SoundOn_Small");
  shown->off = Resources::Load<Sprite>("UI/Icon_SoundOff_Small");
  Bind(Pill("CloseButton", d.box, {0, -280}, {440, 150}, "UI/Button_Pink", nullptr, "Close"), c,
       &IntroCanvas::OnClickCloseSetting);
  pop = d.dimmer->gameObject();
  return sound;
}

// Yes / No below a question.
void YesNo(RectTransform* box, IntroCanvas* c, const char* yesName, const char* yesKey, Op yes, const char* noName,
           const char* noKey, Op no) {
  Bind(Pill(yesName, box, {-195, -235}, {350, 150}, "UI/Button_Mint", "UI/Icon_Ok", yesKey), c, yes);
  Bind(Pill(noName, box, {195, -235}, {350, 150}, "UI/Button_Pink", "UI/Icon_No", noKey), c, no);
}

void BuildDialogs(RectTransform* root, IntroCanvas* c) {
  // Leaving the game or going home: one box, the question set by the button that opened it.
  Dialog exit = MakeDialog("ExitPop", root, "UI/Popup_Frame", {880, 760}, "Notice");
  c->m_ExitPop_LocalizeText = Question(exit.box, "ExitPop", {0, 70}, {720, 300});
  YesNo(exit.box, c, "YesButton", "Yes", &IntroCanvas::OnClickExitBtn, "NoButton", "No", &IntroCanvas::OnClickExitBtn_Non);
  c->m_ExitPop_BG = exit.dimmer->gameObject();
  c->m_ExitPop_Pannel = exit.box->gameObject();

  // The game's name and version; the text is formatted each time it opens.
  Dialog info = MakeDialog("AppInfo", root, "UI/Panel_Medium", {860, 700}, "Info");
  RectTransform* infoRt = Rect("AppInfoText", info.box, {0, 60}, {700, 260});
  Text* infoText = AddText(infoRt, 56, kInk);
  infoText->lineSpacing = 1.15f;
  c->m_AppInfo_LocalizeText = infoRt->gameObject()->AddComponent<LocalizeText>();
  Bind(Pill("CloseButton", info.box, {0, -215}, {440, 150}, "UI/Button_Pink", nullptr, "Close"), c,
       &IntroCanvas::OnClickAppInfo_Exit);
  c->m_AppInfo_BG = info.dimmer->gameObject();
  c->m_AppInfo_Pannel = info.box->gameObject();

  // The rewarded-video offer: the scene that offers wires "OkButton"; "NoButton" closes it.
  Dialog offer = MakeDialog("ADVPannel", root, "UI/Popup_Frame", {880, 760}, "Unlock");
  // What the video buys, beside the video: a child sees the item without reading.
  RectTransform* item = Rect("ItemPicture", offer.box, {-120, 150}, {190, 190});
  Picture(item, "UI/ItemCard");
  Picture(Stretch("Icon", item, {14, 14}, {14, 14}), nullptr)->gameObject()->SetActive(false);
  Picture(Rect("VideoIcon", offer.box, {120, 150}, {150, 150}), "UI/Icon_Video");
  Question(offer.box, "WatchVideo", {0, -10}, {720, 150});
  Pill("OkButton", offer.box, {-195, -235}, {350, 150}, "UI/Button_Mint", "UI/Icon_Ok", "OK");
  Bind(Pill("NoButton", offer.box, {195, -235}, {350, 150}, "UI/Button_Pink", "UI/Icon_No", "No"), c,
       &IntroCanvas::OnClickADVPannel, false);
  c->m_ADVPannel = offer.dimmer->gameObject();
  c->m_ADVPop = offer.box->gameObject();

  // The review request.
  Dialog review = MakeDialog("ReviewAlert", root, "UI/Popup_Frame", {880, 760}, "Review");
  // Five stars over the question, the middle one largest, like a rating.
  const float starX[5] = {-220, -110, 0, 110, 220};
  const float starSide[5] = {70, 90, 120, 90, 70};
  for (int i = 0; i < 5; ++i)
    Picture(Rect("Star", review.box, {starX[i], 170 - (120 - starSide[i]) * 0.3f}, {starSide[i], starSide[i]}), "UI/Sparkle_Star");
  c->appReviewLocalizeText = Question(review.box, "RequestReviewGooglePlay", {0, -20}, {720, 220});
  YesNo(review.box, c, "YesButton", "Yes", &IntroCanvas::ShowAppReview, "LaterButton", "Later",
        &IntroCanvas::OnClickReviewLater);
  c->appReviewAlertView = review.dimmer->gameObject();

  // The extra pop-up: a thank-you note.
  Dialog extra = MakeDialog("InAppPop", root, "UI/Panel_Medium", {860, 700}, "Notice");
  Question(extra.box, "ThankYou", {0, 60}, {700, 260});
  Bind(Pill("CloseButton", extra.box, {0, -215}, {440, 150}, "UI/Button_Pink", nullptr, "Close"), c,
       &IntroCanvas::OnInAppSelect, false);
  c->InAppPop = extra.dimmer->gameObject();
  c->InAppContent = extra.box->gameObject();
}

}  // namespace

SoundPictures BuildPanels(RectTransform* root, IntroCanvas* c) {
  c->bannerCanvasRoot = root;
  BuildTitle(root, c);
  BuildPlaySetting(root, c);
  BuildStairs(root, c);
  BuildSkinChoice(root, c);
  SoundPictures pictures;
  GameObject* small = nullptr;
  GameObject* full = nullptr;
  pictures.smallButton = BuildSettingPop("SmallSettingPop", root, c, small);
  pictures.small = pictures.smallButton->gameObject()->GetComponent<Image>();
  pictures.fullButton = BuildSettingPop("SettingPop", root, c, full);
  pictures.full = pictures.fullButton->gameObject()->GetComponent<Image>();
  c->m_SmallSettingPop = small;
  c->m_SettingPop = full;
  BuildDialogs(root, c);
  return pictures;
}

void BuildTopLayer(RectTransform* root, IntroCanvas* c) {
  // The notice lets taps through and sits low, under the boxes of the dialogs that bring it up
  // (the video offer, the save panel) so their buttons stay in view.
  RectTransform* alertRt = Rect("MessageAlert", root, {0, -650}, {940, 210});
  Picture(alertRt, "UI/Toast");
  auto* group = alertRt->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  Text* alertText = FitText(AddText(Stretch("Label", alertRt, {230, 34}, {60, 18}), 42, kRoseInk), 28);
  auto* alert = alertRt->gameObject()->AddComponent<MessageAlertView>();
  alert->canvasGroup = group;
  alert->text = alertText;
  alert->icon = Picture(Rect("Icon", alertRt, {60, 8}, {140, 140}, {0, 0.5f}), "UI/Icon_Info");
  alert->defaultIcon = alert->icon->sprite;
  // What each notice is about, as a picture: the video still loading, an empty slot, a failure.
  for (auto [key, sprite] : {std::pair{"LoadAd", "UI/Icon_Video"}, {"SlotEmpty", "UI/Icon_Load"},
                             {"LoadFailed", "UI/Icon_No"}, {"SaveFailed", "UI/Icon_No"}})
    alert->icons.emplace_back(key, Resources::Load<Sprite>(sprite));
  alertRt->gameObject()->SetActive(false);
  c->messageAlertView = alert;

  // The loading panel covers everything and swallows taps while it is up.
  RectTransform* loading = Fill(root, "LoadingPannel");
  AddImage(loading, "UI/LoadingPanel");
  RectTransform* spinner = Rect("Spinner", loading, {0, 60}, {240, 240});
  Picture(spinner, "UI/LoadingSpinner");
  Tweens::LocalRotate(spinner, {0, 0, -360}, 1.2f).SetEase(Ease::Linear).SetRelative().SetLoops(-1, LoopType::Incremental);
  AddLocalizedLabel(Rect("LoadingText", loading, {0, -150}, {800, 110}), "Loading", 60, kInk);
  loading->gameObject()->SetActive(false);
  c->m_LoadingPannel = loading->gameObject();
}

}  // namespace content::intro
