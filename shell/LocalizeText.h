#pragma once
// Shows the text of its key on the label of its own object: when first started and whenever the
// key is set. It does not follow later language changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class LocalizeText : public engine::Component {
 public:
  std::string localizeKey;
  engine::Ref<engine::Text> Text;

  const std::string& Localize() const { return localizeKey; }
  // Stores the key and shows its text at once.
  void SetLocalize(std::string key);
  // Sets the label to the key's text in the current language; a missing key leaves it empty.
  void Localization();

  void Awake() override;
  void Start() override;
};
