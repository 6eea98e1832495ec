#pragma once
// A grown-ups' gate with the real translation table, and an adult who answers it.
#include <string>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/GrownUpsGate.h"
#include "shell/LocalizeLanguage.h"
#include "shell/LocalizeManager.h"

namespace gatetest {

using namespace engine;

// The localisation manager of the game (if none is there yet) and a gate with its labels.
inline GrownUpsGate* MakeGate() {
  BuildScope scope;
  if (!LocalizeManager::Instance) {
    auto* loc = GameObject::Create("LocalizeManager")->AddComponent<LocalizeManager>();
    loc->localizeLanguages = DefaultLocalizeLanguages();
    loc->textAsset = Resources::Load<TextAsset>(kLocalizationTablePath);
  }
  RectTransform* dimmer = RectTransform::Create("GrownUpsGate");
  auto* gate = dimmer->gameObject()->AddComponent<GrownUpsGate>();
  gate->gatePannel = dimmer->gameObject();
  gate->question = RectTransform::Create("Question", dimmer)->gameObject()->AddComponent<Text>();
  gate->typedText = RectTransform::Create("Typed", dimmer)->gameObject()->AddComponent<Text>();
  dimmer->gameObject()->SetActive(false);
  return gate;
}

// Types the answer of the question on show, digit by digit, then OK.
inline void AnswerRightly(GrownUpsGate& gate) {
  for (char d : std::to_string(gate.currentQuestion().answer())) gate.OnClickDigit(d - '0');
  gate.OnClickOk();
}

}  // namespace gatetest
