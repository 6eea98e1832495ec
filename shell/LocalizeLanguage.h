#pragma once
// One supported language: the device language as engine::Application::systemLanguage() names it,
// and the translation table column that serves it.
#include <string>
#include <vector>

struct LocalizeLanguage {
  std::string systemLanguage;
  std::string language;
};

// The languages of the game's translation table; the first one is the fallback.
std::vector<LocalizeLanguage> DefaultLocalizeLanguages();

// Resource path of the game's translation table (a text asset).
inline constexpr const char* kLocalizationTablePath = "Localization";
