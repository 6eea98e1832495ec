/*
 * Builds the grown-ups' gate, settings panel and delete-all question as dialogs under one root,
 * and ties their buttons to two components. GrownUpsGate and GrownUpsSettings each sit on their
 * dialog's dimmer; the builders create the widgets, bind the taps to the component's methods and
 * then store the labels, icons and panels in its fields. The delete-all question has no component
 * of its own: its Yes and No go back to GrownUpsSettings. Build order is drawing order on the
 * shared root, so settings come first, the question over them and the gate last.
 */
#include "content/scenes/GrownUpsPanels.h"

#include <optional>
#include <string>

#include "content/scenes/UiBuild.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/GrownUpsGate.h"
#include "shell/GrownUpsSettings.h"
#include "shell/IntroCanvas.h"
#include "shell/LocalizeLanguage.h"
#include "slots/SavedDolls.h"

namespace content {
namespace {

using namespace engine;
using namespace content::ui;

// Taps on the box's own face do nothing; beside it they shut the dialog.
void SwallowTaps(RectTransform* box) {
  // Nothing is bound to this button; it exists to take the tap before the dimmer behind can.
  // Without a transition the panel's picture doesn't react as if it were a key.
  box->gameObject()->AddComponent<Button>()->transition = Selectable::Transition::None;
}

void BuildGate(RectTransform* root) {
  Dialog d = MakeDialog("GrownUpsGate", root, "UI/Panel_Medium", {900, 1240}, "GrownUps", {0, 20});
  auto* gate = d.dimmer->gameObject()->AddComponent<GrownUpsGate>();
  // The dimmer is itself a button, so a tap beside the box runs the same handler as the Close key
  // below.
  Button* away = d.dimmer->gameObject()->AddComponent<Button>();
  away->transition = Selectable::Transition::None;
  Bind(away, gate, &GrownUpsGate::OnClickAway);
  SwallowTaps(d.box);

  Text* question = AddText(Rect("Question", d.box, {0, 400}, {780, 190}), 54, kInk);
  question->lineSpacing = 1.15f;
  FitText(question, 32);
  RectTransform* typed = Rect("Typed", d.box, {0, 235}, {360, 120});
  AddImage(typed, "UI/PageLabel");
  Text* typedText = AddText(Stretch("Digits", typed), 64, kRoseInk);

  // 1 to 9 in three rows, then Close, 0 and OK.
  const char* arts[3] = {"UI/Button_Sky", "UI/Button_Lilac", "UI/Button_Mint"};
  for (int n = 1; n <= 9; ++n) {
    // Counting from n - 1 puts 1, 2 and 3 on row 0. Key 5 gets row 1, column 1 and so x 0, y -85;
    // key 9 gets row 2, column 2 and so x 240, y -250. The next step down, -415, is the row of
    // Close, 0 and OK.
    const int row = (n - 1) / 3, col = (n - 1) % 3;
    Button* key = TextPill(("Key" + std::to_string(n)).c_str(), d.box, {-240.0f + 240.0f * col, 80.0f - 165.0f * row},
                           {220, 150}, arts[row], std::to_string(n), 72);
    // The digit travels with the binding, so one handler serves the whole keypad.
    Bind(key, gate, &GrownUpsGate::OnClickDigit, n);
  }
  Bind(TextPill("Key0", d.box, {0, -415}, {220, 150}, "UI/Button_Yellow", "0", 72), gate, &GrownUpsGate::OnClickDigit, 0);
  Bind(IconButton("OkButton", d.box, {240, -415}, 150, "UI/Icon_Ok"), gate, &GrownUpsGate::OnClickOk);
  Bind(IconButton("CloseButton", d.box, {-240, -415}, 150, "UI/Icon_Close"), gate, &GrownUpsGate::OnClickAway);

  // Both labels were created without text; the gate receives them here to fill.
  gate->gatePannel = d.dimmer->gameObject();
  gate->gateBox = d.box->gameObject();
  gate->question = question;
  gate->typedText = typedText;
}

// Language, music and effects, the saved dolls, Close.
GrownUpsSettings* BuildSettingsPanel(RectTransform* root, IntroCanvas* canvas) {
  Dialog d = MakeDialog("GrownUpsSettings", root, "UI/Panel_Large", {940, 1480}, "GrownUps", {0, -40});
  auto* settings = d.dimmer->gameObject()->AddComponent<GrownUpsSettings>();
  settings->canvas = canvas;
  SwallowTaps(d.box);

  FitText(AddLocalizedLabel(Rect("LanguageTitle", d.box, {0, 610}, {760, 80}), "Language", 46, kInk), 30, true);
  const std::vector<LocalizeLanguage> languages = DefaultLocalizeLanguages();
  const char* arts[] = {"UI/Button_Sky", "UI/Button_Lilac", "UI/Button_Mint", "UI/Button_Yellow"};
  for (int i = 0; i < int(languages.size()); ++i) {
    const int row = i / 2;
    // A last language with an even index has no partner in its row and is centred. With five
    // languages, index 4 lands on row 2 at x 0, y 245; with four, index 3 keeps the right-hand
    // column. A fifth row would land at y -15, on top of the switches at -60.
    const bool alone = i == int(languages.size()) - 1 && i % 2 == 0;
    const float x = alone ? 0.0f : (i % 2 == 0 ? -205.0f : 205.0f);
    Button* b = TextPill(("Language" + std::to_string(i)).c_str(), d.box, {x, 505.0f - 130.0f * row}, {390, 120},
                         arts[row % 4], languages[std::size_t(i)].language, 46);
    RectTransform* mark = Rect("Chosen", RectOf(b), {160, 0}, {64, 64});
    Picture(mark, "UI/Icon_Ok");
    mark->gameObject()->SetActive(false);
    // The name must match the text child that TextPill makes, because the result of Find is used
    // unchecked.
    Text* label = b->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    // Entries are pushed in list order, so the index bound below picks the same language here as
    // in DefaultLocalizeLanguages().
    settings->languageButtons.push_back({languages[std::size_t(i)].language, label, mark->gameObject()});
    Bind(b, settings, &GrownUpsSettings::OnClickLanguage, i);
  }

  struct Switch {
    const char* name;
    float x;
    const char* key;
    void (GrownUpsSettings::*op)();
    const char* art;
  };
  const Switch switches[] = {{"MusicButton", -190, "Music", &GrownUpsSettings::OnClickMusic, "UI/Icon_MusicOn"},
                             {"EffectsButton", 190, "Effects", &GrownUpsSettings::OnClickEffects, "UI/Icon_SoundOn"}};
  for (const Switch& s : switches) {
    Button* b = IconButton(s.name, d.box, {s.x, -60}, 150, s.art);
    FitText(AddLocalizedLabel(Rect("Caption", b->transform(), {0, -110}, {330, 60}), s.key, 40, kInk), 26, true)
        ->raycastTarget = true;
    // The handler also decides which field gets the button's image: OnClickMusic means musicIcon,
    // anything else effectsIcon. A third switch would need its own case, or it would replace the
    // effects icon.
    Bind(b, settings, s.op);
    (s.op == &GrownUpsSettings::OnClickMusic ? settings->musicIcon : settings->effectsIcon) =
        b->gameObject()->GetComponent<Image>();
  }
  settings->musicOnImg = LoadSprite("UI/Icon_MusicOn", "GrownUpsSettings");
  settings->musicOffImg = LoadSprite("UI/Icon_MusicOff", "GrownUpsSettings");
  settings->effectsOnImg = LoadSprite("UI/Icon_SoundOn", "GrownUpsSettings");
  settings->effectsOffImg = LoadSprite("UI/Icon_SoundOff", "GrownUpsSettings");

  settings->dollCountText = FitText(AddText(Rect("DollCount", d.box, {0, -290}, {760, 80}), 46, kInk), 30, true);
  Button* deleteAll = Pill("DeleteAllButton", d.box, {0, -400}, {640, 140}, "UI/Button_Pink", "UI/Icon_Delete", "DeleteAll");
  Bind(deleteAll, settings, &GrownUpsSettings::OnClickDeleteAll);
  settings->deleteAllButton = deleteAll;
  Bind(Pill("CloseButton", d.box, {0, -600}, {440, 140}, "UI/Button_Lilac", nullptr, "Close"), settings,
       &GrownUpsSettings::OnClickClose);

  // Passed as callables, so the dolls are counted or deleted when the component calls them, not
  // while the panel is being built.
  settings->countDolls = [] { return saveddolls::CountSavedDolls(); };
  settings->deleteAllDolls = [] { return saveddolls::DeleteAllDolls(); };
  settings->settingsPannel = d.dimmer->gameObject();
  settings->settingsBox = d.box->gameObject();

  Dialog ask = MakeDialog("DeleteAllAsk", root, "UI/Popup_Frame", {880, 760}, "Notice");
  // The label stays empty here and is handed over as confirmText, so this one box can put
  // different questions.
  Text* question = AddText(Rect("Question", ask.box, {0, 70}, {720, 300}), 52, kInk);
  question->lineSpacing = 1.15f;
  FitText(question, 32);
  Bind(Pill("YesButton", ask.box, {-195, -235}, {350, 150}, "UI/Button_Mint", "UI/Icon_Ok", "Yes"), settings,
       &GrownUpsSettings::OnClickConfirmYes);
  Bind(Pill("NoButton", ask.box, {195, -235}, {350, 150}, "UI/Button_Pink", "UI/Icon_No", "No"), settings,
       &GrownUpsSettings::OnClickConfirmNo);
  settings->confirmPannel = ask.dimmer->gameObject();
  settings->confirmBox = ask.box->gameObject();
  settings->confirmText = question;
  return settings;
}

// A lilac pill with the padlock in the pop-up's box, in the room left for it above Close.
void AddGrownUpsButton(const Ref<GameObject>& popup, Vector2 pos, Vector2 size, GrownUpsSettings* settings) {
  // A pop-up that isn't built yet, or has no "Box" child, gets no button and no warning.
  if (!popup) return;
  Transform* box = popup->transform()->Find("Box");
  if (!box) return;
  Bind(Pill("GrownUpsButton", box, pos, size, "UI/Button_Lilac", "UI/Icon_GrownUps", "GrownUps"), settings,
       &GrownUpsSettings::OnClickGrownUps);
}

}  // namespace

void BuildGrownUpsGate(RectTransform* root) { BuildGate(root); }

namespace intro {

void BuildGrownUps(RectTransform* root, IntroCanvas* canvas) {
  GrownUpsSettings* settings = BuildSettingsPanel(root, canvas);
  // Both pop-ups share one layout, so one position fits both: the button spans y -20 to -160,
  // between the icon captions, which end at 31, and Close, which starts at -205.
  AddGrownUpsButton(canvas->m_SmallSettingPop, {0, -90}, {600, 140}, settings);
  AddGrownUpsButton(canvas->m_SettingPop, {0, -90}, {600, 140}, settings);
  // Over the settings, so a gate opened from there is on top.
  BuildGate(root);
}

}  // namespace intro
}  // namespace content
