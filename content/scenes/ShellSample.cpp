#include "content/scenes/ShellSample.h"

#include "content/scenes/GrownUpsPanels.h"
#include "content/scenes/UiBuild.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "shell/LocalizeLanguage.h"
#include "shell/LocalizeManager.h"
#include "shell/MessageAlertView.h"
#include "shell/OpenStore.h"
#include "shell/OpenStoreAlertView.h"
#include "shell/samples/ShellSampleController.h"

namespace content {
namespace {

using namespace engine;
using namespace ui;
using samples::ShellSampleController;

// The front end's buttons, stacked over the doll's skirt.
struct PillRow {
  const char* name;
  float y;
  const char* art;
  const char* icon;
  const char* key;
};
// Row order matters, because the builder binds by index: 0 shows the ad notice, 1 opens the
// settings, 2 leads to the store. Rows sit 190 apart and buttons are 160 high, which leaves gaps
// of 30.
const PillRow kFrontButtons[] = {
    {"VideoButton", 190, "UI/Button_Sky", "UI/Icon_Video", "WatchVideo"},
    {"SettingButton", 0, "UI/Button_Lilac", "UI/Icon_Settings", "Setting"},
    {"MoreGamesButton", -190, "UI/Button_Mint", "UI/Icon_Info", "MoreGames"},
};
const Vector2 kFrontButtonSize{760, 160};

void BuildShellSample() {
  BuildScope scope;
  MainCamera();

  // Reads the table at creation, so it is built before any label starts.
  auto* localize = GameObject::Create("LocalizeManager")->AddComponent<LocalizeManager>();
  localize->localizeLanguages = DefaultLocalizeLanguages();
  localize->textAsset = Resources::Load<TextAsset>(kLocalizationTablePath);

  RectTransform* canvas = ScreenCanvas("Canvas");
  auto* ctl = canvas->gameObject()->AddComponent<ShellSampleController>();
  AddImage(Fill(canvas), "UI/TitleScreen");

  RectTransform* buttons = Rect("Buttons", canvas, {0, 0}, {1080, 640}, {0.5f, 0});
  Button* front[3];
  for (int i = 0; i < 3; ++i) {
    const PillRow& r = kFrontButtons[i];
    front[i] = Pill(r.name, buttons, {0, r.y}, kFrontButtonSize, r.art, r.icon, r.key);
  }
  Bind(front[0], ctl, &ShellSampleController::ShowLoadAdNotice);
  Bind(front[1], ctl, &ShellSampleController::OpenSetting);
  auto* store = front[2]->gameObject()->AddComponent<OpenStore>();
  Bind(front[2], store, &OpenStore::ShowAlert);

  // Settings: the game's name and version under a ribbon, and a close button.
  Dialog setting = MakeDialog("SettingPopup", canvas, "UI/Panel_Medium", {860, 700}, "Setting");
  Text* info = AddText(Rect("AppInfo", setting.box, {0, 60}, {700, 260}), 56, kInk);
  info->lineSpacing = 1.15f;
  Bind(Pill("CloseButton", setting.box, {0, -210}, {440, 150}, "UI/Button_Pink", nullptr, "Close"), ctl,
       &ShellSampleController::CloseSetting);
  ctl->settingPopup = setting.dimmer;
  ctl->settingBox = setting.box;
  ctl->appInfo = info;

  // The store confirmation box of the more-games button.
  Dialog storeAlert = MakeDialog("StoreAlert", canvas, "UI/Popup_Frame", {880, 760}, "MoreGames");
  AddLocalizedLabel(Rect("Question", storeAlert.box, {0, 70}, {720, 300}), "OpenStoreAlert", 54, kInk)->lineSpacing = 1.15f;
  auto* storeView = storeAlert.dimmer->gameObject()->AddComponent<OpenStoreAlertView>();
  Bind(Pill("YesButton", storeAlert.box, {-190, -230}, {340, 150}, "UI/Button_Mint", nullptr, "Yes"), storeView,
       &OpenStoreAlertView::Open);
  Bind(Pill("NoButton", storeAlert.box, {190, -230}, {340, 150}, "UI/Button_Pink", nullptr, "No"), storeView,
       &OpenStoreAlertView::Close);
  store->openStoreAlertView = storeView;

  // The store page is for grown-ups: the gate asks first.
  BuildGrownUpsGate(canvas);

  // The notice floats above everything and lets taps through to what is beneath.
  ctl->alert = MakeMessageAlert(canvas);
}

}  // namespace

void RegisterShellSampleScene() { SceneManager::Register("ShellSample", BuildShellSample); }

}  // namespace content
