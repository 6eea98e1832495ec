/*
 * Pairs each device language name with an identical column name; English, standing first, is the
 * fallback.
 */
#include "shell/LocalizeLanguage.h"

std::vector<LocalizeLanguage> DefaultLocalizeLanguages() {
  return {
      {"English", "English"}, {"Korean", "Korean"},   {"Russian", "Russian"},       {"French", "French"},
      {"German", "German"},   {"Spanish", "Spanish"}, {"Portuguese", "Portuguese"},
  };
}
