/*
 * Runs the grown-ups' settings and the two-question deletion of the saved dolls. OnClickGrownUps
 * goes through the gate to Open. Refresh redraws labels, marks, icons and the count from
 * LocalizeManager, SoundMgr and countDolls, so no second copy of those settings is kept here.
 * _confirmStep is the state of the deletion: Ask sets it to 1 or 2, and opening, closing, a no or
 * the second yes returns it to 0.
 */
#include "shell/GrownUpsSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GrownUpsGate.h"
#include "shell/IntroCanvas.h"
#include "shell/LanguageChoice.h"
#include "shell/LocalizeManager.h"
#include "shell/SoundMgr.h"
#include "shell/TweenMgr.h"

namespace {

void Click() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

// The text of a key in the game's language with {0} filled in; the fallback when the table lacks it.
std::string Lettered(const char* key, const std::string& fallback, const std::string& value = {}) {
  std::string text = fallback;
  if (LocalizeManager* loc = LocalizeManager::Instance.get())
    if (std::optional<std::string> t = loc->Localization(key)) text = *t;
  // An empty value removes the placeholder, and only the first {0} is filled.
  if (std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

void Pop(const engine::Ref<engine::GameObject>& box) {
  if (box) TweenMgr::DoPopupOpen(0, 1, 0.3f, box->transform());
}

}  // namespace

bool GrownUpsSettings::IsOpen() const { return settingsPannel && settingsPannel->activeSelf(); }

void GrownUpsSettings::OnClickGrownUps() {
  Click();
  if (canvas) canvas->OnClickSetting(false);
  // The gate keeps this callback until the sum is answered, so it holds a Ref and tests it in case
  // the settings are gone by then.
  engine::Ref<GrownUpsSettings> self(this);
  GrownUpsGate::Before([self] {
    if (self) self->Open();
  });
}

void GrownUpsSettings::Open() {
  // A question left over from an earlier visit must not be on show or count as a first yes.
  _confirmStep = 0;
  if (confirmPannel) confirmPannel->SetActive(false);
  Refresh();
  if (settingsPannel) settingsPannel->SetActive(true);
  Pop(settingsBox);
  // The gear stays away while the settings are up, as with the other pop-ups.
  if (canvas && canvas->m_SettingBtn) canvas->m_SettingBtn->SetActive(false);
}

void GrownUpsSettings::OnClickClose() {
  Click();
  _confirmStep = 0;
  if (confirmPannel) confirmPannel->SetActive(false);
  if (settingsPannel) settingsPannel->SetActive(false);
  if (canvas && canvas->m_SettingBtn) canvas->m_SettingBtn->SetActive(true);
}

void GrownUpsSettings::OnClickLanguage(int index) {
  Click();
  if (index < 0 || index >= int(languageButtons.size())) return;
  if (ChooseLanguage(languageButtons[std::size_t(index)].language)) Refresh();
}

void GrownUpsSettings::OnClickMusic() {
  Click();
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->SetMusicOn(!sound->_musicOn);
  Refresh();
}

void GrownUpsSettings::OnClickEffects() {
  // The click goes after the switch, so turning effects on is heard and turning them off is not.
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->SetEffectsOn(!sound->_effectsOn);
  Click();
  Refresh();
}

void GrownUpsSettings::OnClickDeleteAll() {
  Click();
  // With no dolls, or no counter bound, there is nothing to confirm.
  if (!countDolls || countDolls() == 0) return;
  Ask(1);
}

void GrownUpsSettings::OnClickConfirmYes() {
  Click();
  if (_confirmStep == 1) {
    Ask(2);
    return;
  }
  if (_confirmStep != 2) return;
  // Leaving step 2 before deleting means that a further yes finds step 0 and cannot delete again.
  _confirmStep = 0;
  if (confirmPannel) confirmPannel->SetActive(false);
  // An unbound deleteAllDolls counts as a failure, so success is not claimed when nothing was
  // called.
  const bool all = deleteAllDolls && deleteAllDolls();
  if (canvas)
    canvas->ShowLocalizedAlert(all ? "DeleteAllDone" : "DeleteAllFailed",
                               all ? "All dolls are deleted." : "Some dolls could not be deleted.");
  Refresh();
}

void GrownUpsSettings::OnClickConfirmNo() {
  Click();
  _confirmStep = 0;
  if (confirmPannel) confirmPannel->SetActive(false);
}

void GrownUpsSettings::Ask(int step) {
  _confirmStep = step;
  if (confirmText) {
    // The count is read afresh for the wording: 1 gives the singular question, and 3 gives "Delete
    // all 3 saved dolls?" when the fallback text is used.
    const int dolls = countDolls ? countDolls() : 0;
    if (step == 2) confirmText->text = Lettered("DeleteAllAskAgain", "Are you sure? Deleted dolls cannot come back.");
    else if (dolls == 1) confirmText->text = Lettered("DeleteOneAsk", "Delete the saved doll?");
    else confirmText->text = Lettered("DeleteAllAsk", "Delete all {0} saved dolls?", std::to_string(dolls));
  }
  if (confirmPannel) confirmPannel->SetActive(true);
  Pop(confirmBox);
}

void GrownUpsSettings::Refresh() {
  LocalizeManager* loc = LocalizeManager::Instance.get();
  for (const LanguageButton& b : languageButtons) {
    // Each label is looked up in its own language's column, so it does not depend on the language
    // in use; when the name is lacking, the column's name is shown.
    if (b.label && loc) b.label->text = loc->Localization(b.language, kLanguageNameKey).value_or(b.language);
    if (b.chosenMark) b.chosenMark->SetActive(loc && loc->Language() == b.language);
  }
  if (SoundMgr* sound = SoundMgr::GetInst()) {
    if (musicIcon) musicIcon->sprite = sound->_musicOn ? musicOnImg : musicOffImg;
    if (effectsIcon) effectsIcon->sprite = sound->_effectsOn ? effectsOnImg : effectsOffImg;
  }
  const int dolls = countDolls ? countDolls() : 0;
  if (dollCountText) dollCountText->text = Lettered("SavedDolls", "Saved dolls: {0}", std::to_string(dolls));
  // This uses the same count that OnClickDeleteAll tests, so the button is dead exactly when a tap
  // would do nothing.
  if (deleteAllButton) deleteAllButton->interactable = dolls > 0;
}
