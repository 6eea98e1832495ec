#pragma once
// Chooses the language from the device, reads the translation table once and answers look-ups by
// key. One instance lives for the whole run; a later copy removes its own object.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "shell/CsvTable.h"
#include "shell/LocalizeLanguage.h"

class LocalizeManager : public engine::Component {
 public:
  static inline engine::Singleton<LocalizeManager> Instance;
  // Raised whenever Language is set. Labels do not listen to it.
  static inline engine::RunScoped<engine::Event<>> LocalizeChanged;

  std::string language;
  std::shared_ptr<engine::TextAsset> textAsset;
  std::vector<LocalizeLanguage> localizeLanguages;
  LocalizeTexts offlineTexts;
  LocalizeTexts texts;  // override layer, consulted first

  const std::string& Language() const { return language; }
  void SetLanguage(std::string value);

  // The text of the key in the current language; none when the key is missing there.
  [[nodiscard]] std::optional<std::string> Localization(const std::string& localizeKey) const;
  // The text of the key in the given column: the override layer first, then the table; a key
  // missing in that language never falls back to another one.
  [[nodiscard]] std::optional<std::string> Localization(const std::string& localizeLanguage,
                                                        const std::string& localizeKey) const;
  void SetTexts(LocalizeTexts value);

  // Picks the language from the device (first list entry as fallback), then reads the table.
  void Init();
  // Reads the table into offlineTexts, once per manager.
  void Read();

  void Awake() override;
};
