/*
 * Settles the current language and answers text look-ups from two layers, texts over offlineTexts.
 * Awake runs Init only for the instance the singleton keeps. Init sets the language first and then
 * fills offlineTexts from the table.
 */
#include "shell/LocalizeManager.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/LanguageChoice.h"

void LocalizeManager::Awake() {
  if (Instance.KeepFirst(this)) Init();
}

void LocalizeManager::SetLanguage(std::string value) {
  // The value is not checked against localizeLanguages, and the event is raised even when the
  // language stays the same.
  language = std::move(value);
  LocalizeChanged.Invoke();
}

std::optional<std::string> LocalizeManager::Localization(const std::string& localizeKey) const {
  return Localization(language, localizeKey);
}

std::optional<std::string> LocalizeManager::Localization(const std::string& localizeLanguage,
                                                         const std::string& localizeKey) const {
  // The layers are tried key by key: a column present in texts but lacking this key still lets
  // offlineTexts answer.
  for (const LocalizeTexts* layer : {&texts, &offlineTexts}) {
    if (auto column = layer->find(localizeLanguage); column != layer->end())
      if (auto text = column->second.find(localizeKey); text != column->second.end()) return text->second;
  }
  return std::nullopt;
}

void LocalizeManager::SetTexts(LocalizeTexts value) { texts = std::move(value); }

void LocalizeManager::Init() {
  if (localizeLanguages.empty()) {
    engine::Log::Error("LocalizeManager: the language list is empty");
  } else {
    const std::string fallback = localizeLanguages.front().language;
    const std::string device = engine::Application::systemLanguage();
    // Stays null when no entry names the device's language; the order is then stored choice,
    // device match, first entry of the list.
    const LocalizeLanguage* chosen = nullptr;
    for (const LocalizeLanguage& entry : localizeLanguages)
      if (entry.systemLanguage == device) {
        chosen = &entry;
        break;
      }
    // A grown-up's choice stands over the device's language.
    SetLanguage(StoredLanguage(localizeLanguages).value_or(chosen ? chosen->language : fallback));
  }
  Read();
}

void LocalizeManager::Read() {
  // The test is on content, not on a flag, so a call that left the table empty can be repeated
  // later.
  if (!offlineTexts.empty()) return;
  if (!textAsset) {
    engine::Log::Error("LocalizeManager: no translation table");
    return;
  }
  TableReadResult result = ReadTranslationTable(textAsset->text, offlineTexts);
  if (!result.ok)
    engine::Log::Error("LocalizeManager: malformed translation table, reading stopped at " + result.error);
}
