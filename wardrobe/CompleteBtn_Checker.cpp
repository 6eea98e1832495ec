#include "wardrobe/CompleteBtn_Checker.h"

#include "engine/core/GameObject.h"
#include "studio/MakingStairBtn.h"

void CompleteBtn_Checker::Start() {
  // The stage buttons live on the front-end canvas, which may be hidden at this moment.
  if (auto* stairs = engine::FindObjectOfType<MakingStairBtn>(true)) stairs->SetCompletePref(gameObject());
}
