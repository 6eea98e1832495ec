/*
 * Small helpers shared by the slot code: a click sound, the active scene's name, strict number
 * parsing, the file stem and log texts for a layer marker, and a notice on the canvas. They keep
 * no state of their own.
 */
#include "slots/SlotSceneParts.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "shell/IntroCanvas.h"
#include "shell/SoundMgr.h"
#include "slots/SlotData.h"
#include "slots/SlotStore.h"
#include "studio/FaceMaskChecker.h"

namespace slotparts {

void Click() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

const std::string& ActiveScene() { return engine::SceneManager::activeSceneName(); }

// The whole text must be the number: "12" gives 12, while "12a", " 12" and "" give none.
std::optional<int> ParseInt(std::string_view s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

LayerKind KindOf(const FaceMaskChecker* m) {
  if (dynamic_cast<const FaceMaskChecker_Cheek*>(m)) return {"Cheek Save!!", "Cheek", "Cheek MaskSet!!", "Cheek MaskSet!!"};
  if (dynamic_cast<const FaceMaskChecker_Eyebrow*>(m))
    return {"EyeBrow Save!!", "Eyebrow", "EyeBrwo MaskSet!!", "EyeBrwo MaskSet!!"};
  if (dynamic_cast<const FaceMaskChecker_LipStick*>(m))
    return {"Lipstick Save!!", "LipStick", "LipStickMaskSet!!", "LipStickMaskSet!!"};
  if (dynamic_cast<const FaceMaskChecker_Shadow*>(m))
    return {"Shadow Save!!", "Shadow", "MShadowaskSet!!", "Shadow MaskSet!!"};
  // A null marker also ends here, since each cast of null yields null. clothLog is null for this
  // kind, so check it before printing.
  return {"Main Scene", slotstore::kBaseLayerStem, "MShadowaskSet!!", nullptr};
}

void Notify(const char* key, const char* english) {
  // Without an IntroCanvas the notice is dropped silently.
  if (IntroCanvas* canvas = engine::FindObjectOfType<IntroCanvas>(true)) canvas->ShowLocalizedAlert(key, english);
}

}  // namespace slotparts
