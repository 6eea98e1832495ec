/*
 * Checks the language preference against a list of known columns both when reading and when
 * writing it; LocalizeManager::Init reads it through StoredLanguage, and ChooseLanguage changes it
 * during the run.
 */
#include "shell/LanguageChoice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "shell/LocalizeManager.h"
#include "shell/LocalizeText.h"

namespace {

bool Listed(const std::vector<LocalizeLanguage>& languages, const std::string& language) {
  for (const LocalizeLanguage& l : languages)
    if (l.language == language) return true;
  return false;
}

}  // namespace

std::optional<std::string> StoredLanguage(const std::vector<LocalizeLanguage>& languages) {
  const std::string stored = engine::PlayerPrefs::GetString(kLanguagePrefKey);
  // An empty value counts as no choice made, so it skips the warning below.
  if (stored.empty()) return std::nullopt;
  if (!Listed(languages, stored)) {
    engine::Log::Warning("Stored language is not one of the game's, the device's language stands");
    return std::nullopt;
  }
  return stored;
}

bool ChooseLanguage(const std::string& language) {
  LocalizeManager* loc = LocalizeManager::Instance.get();
  // Tested before anything is written, so a refusal leaves the preference, the manager and the
  // labels as they were.
  if (!loc || !Listed(loc->localizeLanguages, language)) {
    engine::Log::Warning("Language not chosen: the game does not have it");
    return false;
  }
  engine::PlayerPrefs::SetString(kLanguagePrefKey, language);
  // Must come before the labels are refreshed, because they take their text in the manager's
  // current language.
  loc->SetLanguage(language);
  // Labels take their text when they start; a chosen language must reach those already on show.
  for (LocalizeText* label : engine::FindObjectsOfType<LocalizeText>(true)) label->Localization();
  return true;
}
