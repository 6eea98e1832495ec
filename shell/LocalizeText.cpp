/*
 * Fetches the label in Awake, then looks its text up from Start or SetLocalize.
 */
#include "shell/LocalizeText.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/LocalizeManager.h"

void LocalizeText::Awake() { Text = GetComponent<engine::Text>(); }

void LocalizeText::Start() {
  if (!localizeKey.empty()) Localization();
}

void LocalizeText::SetLocalize(std::string key) {
  localizeKey = std::move(key);
  Localization();
}

void LocalizeText::Localization() {
  // An empty key leaves the label's present text alone, unlike a key the manager cannot find,
  // which blanks it.
  if (!Text || localizeKey.empty()) return;
  LocalizeManager* manager = LocalizeManager::Instance.get();
  if (!manager) {
    engine::Log::Error("LocalizeText: no LocalizeManager for the key \"" + localizeKey + "\"");
    return;
  }
  Text->text = manager->Localization(manager->language, localizeKey).value_or("");
}
