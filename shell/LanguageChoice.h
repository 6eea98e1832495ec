#pragma once
// The game's language as a grown-up chose it, kept in the preferences as a column name of the
// translation table. Without a choice, or with one the table does not have, the device's language
// stands.
#include <optional>
#include <string>
#include <vector>

#include "shell/LocalizeLanguage.h"

inline constexpr const char* kLanguagePrefKey = "GameLanguage";
// Each column's own name, in its own script ("Deutsch", "한국어").
inline constexpr const char* kLanguageNameKey = "LanguageName";

// The stored choice when it names one of the languages.
std::optional<std::string> StoredLanguage(const std::vector<LocalizeLanguage>& languages);
// Stores the choice, makes it the manager's language and letters every label again, the hidden
// ones included. False (nothing changed) when the manager does not know the language.
bool ChooseLanguage(const std::string& language);
