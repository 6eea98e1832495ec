#include "content/scenes/ShellSample.h"

#include <string>

#include "content/scenes/UiBuild.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/LocalizeLanguage.h"
#include "shell/LocalizeManager.h"
#include "shell/LocalizeText.h"
#include "shell/MessageAlertView.h"
#include "shell/OpenStore.h"
#include "shell/OpenStoreAlertView.h"
#include "shell/TweenMgr.h"

namespace content {
namespace {

using namespace engine;
using ui::AddImage;
using ui::Rect;
using ui::Stretch;

// The rounded face the generated art is lettered in; Cyrillic falls through to DejaVu.
constexpr const char* kFont = "NanumSquareRound, DejaVu Sans";
const Color kInk{0.45f, 0.30f, 0.58f, 1};
const Color kRoseInk{0.82f, 0.33f, 0.55f, 1};

Text* AddText(RectTransform* rt, int size, Color color, bool bold = true) {
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->font = kFont;
  t->fontSize = size;
  t->fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
  t->color = color;
  t->alignment = TextAnchor::MiddleCenter;
  t->raycastTarget = false;
  return t;
}

// A label whose text comes from the translation table when it starts.
Text* AddLocalizedLabel(RectTransform* rt, const char* key, int size, Color color) {
  Text* t = AddText(rt, size, color);
  rt->gameObject()->AddComponent<LocalizeText>()->localizeKey = key;
  return t;
}

// A pill button with an optional round icon at its left end and a translated label.
Button* MakePill(const char* name, RectTransform* parent, Vector2 pos, Vector2 size, const char* sprite,
                 const char* icon, const char* key) {
  RectTransform* rt = Rect(name, parent, pos, size);
  AddImage(rt, sprite);
  RectTransform* label = Stretch("Label", rt);
  label->SetOffsetMin({icon ? 150.0f : 64.0f, 16});
  label->SetOffsetMax({-64, -10});
  Text* t = AddLocalizedLabel(label, key, 50, Color::white());
  // One line, shrunk to the button when a language runs long.
  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 30;
  t->resizeTextMaxSize = 50;
  if (icon) {
    RectTransform* iconRt = Rect("Icon", rt, {90, 0}, {116, 116});
    iconRt->SetAnchors({0, 0.5f}, {0, 0.5f});
    AddImage(iconRt, icon)->raycastTarget = false;
  }
  return rt->gameObject()->AddComponent<Button>();
}

// A dimmer over the whole screen that catches every tap, and the framed box on it.
RectTransform* MakeDialog(const char* name, RectTransform* canvas, RectTransform*& box, const char* frame,
                          Vector2 boxSize, const char* titleKey) {
  RectTransform* dim = Stretch(name, canvas);
  AddImage(dim, nullptr, Color{0.33f, 0.2f, 0.36f, 0.45f});
  box = Rect("Box", dim, {0, 40}, boxSize);
  AddImage(box, frame);
  RectTransform* header = Rect("Header", box, {0, 20}, {680, 150});
  header->SetAnchors({0.5f, 1}, {0.5f, 1});
  AddImage(header, "UI/Popup_Header")->raycastTarget = false;
  RectTransform* title = Stretch("Title", header);
  title->SetOffsetMin({110, 40});
  title->SetOffsetMax({-110, -14});
  Text* t = AddLocalizedLabel(title, titleKey, 54, Color::white());
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 30;
  t->resizeTextMaxSize = 54;
  return dim;
}

// The scene's own handlers, bound to its buttons.
class ShellSampleController : public Component {
 public:
  static constexpr float kPopupOpenSeconds = 0.4f;
  static constexpr float kPopupCloseSeconds = 0.3f;

  Ref<MessageAlertView> alert;
  Ref<RectTransform> settingPopup;  // the dimmer
  Ref<RectTransform> settingBox;    // the panel that pops open
  Ref<Text> appInfo;

  // The notice players get when a video is not ready yet.
  void ShowLoadAdNotice() {
    LocalizeManager* manager = LocalizeManager::Instance.get();
    if (!manager) {
      Log::Error("ShellSample: no LocalizeManager");
      return;
    }
    if (MessageAlertView* view = alert.get()) view->Show(manager->Localization("LoadAd").value_or(""));
  }

  void OpenSetting() {
    RectTransform* popup = settingPopup.get();
    RectTransform* box = settingBox.get();
    if (!popup || !box) return;
    CancelInvoke("HideSetting");
    if (Text* info = appInfo.get())
      if (LocalizeManager* manager = LocalizeManager::Instance.get())
        info->text = FormatVersion(manager->Localization("AppInfo").value_or(""), Application::version());
    popup->gameObject()->SetActive(true);
    Tweens::Kill(box);  // a close still running would fight the opening
    TweenMgr::DoPopupOpen(0, 1, kPopupOpenSeconds, box);
  }

  void CloseSetting() {
    RectTransform* popup = settingPopup.get();
    RectTransform* box = settingBox.get();
    if (!popup || !box || !popup->gameObject()->activeSelf() || IsInvoking("HideSetting")) return;
    Tweens::Kill(box);
    TweenMgr::DoPopupOpen(1, 0, kPopupCloseSeconds, box);
    Invoke("HideSetting", kPopupCloseSeconds, [popup = Ref<RectTransform>(popup)] {
      if (popup) popup->gameObject()->SetActive(false);
    });
  }

 private:
  static std::string FormatVersion(std::string format, const std::string& version) {
    if (auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, version);
    return format;
  }
};

void BuildShellSample() {
  BuildScope scope;
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->gameObject()->tag = "MainCamera";
  cam->backgroundColor = Color{0.99f, 0.93f, 0.95f, 1};

  // Reads the table at creation, so it is built before any label starts.
  auto* localize = GameObject::Create("LocalizeManager")->AddComponent<LocalizeManager>();
  localize->localizeLanguages = DefaultLocalizeLanguages();
  localize->textAsset = Resources::Load<TextAsset>(kLocalizationTablePath);

  RectTransform* canvasRt = RectTransform::Create("Canvas");
  canvasRt->gameObject()->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
  auto* scaler = canvasRt->gameObject()->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  auto* controller = canvasRt->gameObject()->AddComponent<ShellSampleController>();
  Ref<ShellSampleController> ctl(controller);

  AddImage(Stretch("Background", canvasRt), "UI/TitleScreen");

  // The front end's buttons, stacked over the doll's skirt.
  RectTransform* buttons = Rect("Buttons", canvasRt, {0, 0}, {1080, 640});
  buttons->SetAnchors({0.5f, 0}, {0.5f, 0});
  buttons->SetPivot({0.5f, 0});
  Button* video = MakePill("VideoButton", buttons, {0, 190}, {760, 160}, "UI/Button_Sky", "UI/Icon_Video", "WatchVideo");
  video->onClick.AddPersistentListener([ctl] {
    if (ctl) ctl->ShowLoadAdNotice();
  });
  Button* setting = MakePill("SettingButton", buttons, {0, 0}, {760, 160}, "UI/Button_Lilac", "UI/Icon_Settings", "Setting");
  setting->onClick.AddPersistentListener([ctl] {
    if (ctl) ctl->OpenSetting();
  });
  Button* more = MakePill("MoreGamesButton", buttons, {0, -190}, {760, 160}, "UI/Button_Mint", "UI/Icon_Info", "MoreGames");
  auto* store = more->gameObject()->AddComponent<OpenStore>();
  more->onClick.AddPersistentListener([s = Ref<OpenStore>(store)] {
    if (s) s->ShowAlert();
  });

  // Settings: the game's name and version under a ribbon, and a close button.
  RectTransform* settingBox = nullptr;
  RectTransform* settingPopup = MakeDialog("SettingPopup", canvasRt, settingBox, "UI/Panel_Medium", {860, 700}, "Setting");
  RectTransform* infoRt = Rect("AppInfo", settingBox, {0, 60}, {700, 260});
  Text* info = AddText(infoRt, 56, kInk);
  info->lineSpacing = 1.15f;
  Button* close = MakePill("CloseButton", settingBox, {0, -210}, {440, 150}, "UI/Button_Pink", nullptr, "Close");
  close->onClick.AddPersistentListener([ctl] {
    if (ctl) ctl->CloseSetting();
  });
  settingPopup->gameObject()->SetActive(false);
  controller->settingPopup = settingPopup;
  controller->settingBox = settingBox;
  controller->appInfo = info;

  // The store confirmation box of the more-games button.
  RectTransform* storeBox = nullptr;
  RectTransform* storeAlert = MakeDialog("StoreAlert", canvasRt, storeBox, "UI/Popup_Frame", {880, 760}, "MoreGames");
  RectTransform* question = Rect("Question", storeBox, {0, 70}, {720, 300});
  Text* q = AddLocalizedLabel(question, "OpenStoreAlert", 54, kInk);
  q->lineSpacing = 1.15f;
  auto* storeView = storeAlert->gameObject()->AddComponent<OpenStoreAlertView>();
  Ref<OpenStoreAlertView> view(storeView);
  Button* yes = MakePill("YesButton", storeBox, {-190, -230}, {340, 150}, "UI/Button_Mint", nullptr, "Yes");
  yes->onClick.AddPersistentListener([view] {
    if (view) view->Open();
  });
  Button* no = MakePill("NoButton", storeBox, {190, -230}, {340, 150}, "UI/Button_Pink", nullptr, "No");
  no->onClick.AddPersistentListener([view] {
    if (view) view->Close();
  });
  storeAlert->gameObject()->SetActive(false);
  store->openStoreAlertView = storeView;

  // The notice floats above everything and lets taps through to what is beneath.
  RectTransform* alertRt = Rect("MessageAlert", canvasRt, {0, -230}, {940, 210});
  AddImage(alertRt, "UI/Toast")->raycastTarget = false;
  auto* group = alertRt->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  RectTransform* alertLabel = Stretch("Label", alertRt);
  alertLabel->SetOffsetMin({80, 34});
  alertLabel->SetOffsetMax({-80, -18});
  Text* alertText = AddText(alertLabel, 42, kRoseInk);
  alertText->resizeTextForBestFit = true;
  alertText->resizeTextMinSize = 28;
  alertText->resizeTextMaxSize = 42;
  auto* alert = alertRt->gameObject()->AddComponent<MessageAlertView>();
  alert->canvasGroup = group;
  alert->text = alertText;
  alertRt->gameObject()->SetActive(false);
  controller->alert = alert;
}

}  // namespace

void RegisterShellSampleScene() { SceneManager::Register("ShellSample", BuildShellSample); }

}  // namespace content
