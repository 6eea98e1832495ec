// The make-up half of the studio: layer markers, side view with the colour panel, brush templates,
// category buttons and the hair colour list.
#include "content/scenes/MainSceneParts.h"

#include "engine/core/GameObject.h"
#include "studio/FaceMaskChecker.h"

void BuildMakeupStudio(MainSceneParts& parts) {
  if (parts.cheek.object) parts.cheek.object->AddComponent<FaceMaskChecker_Cheek>();
  if (parts.eyebrow.object) parts.eyebrow.object->AddComponent<FaceMaskChecker_Eyebrow>();
  if (parts.lipstick.object) parts.lipstick.object->AddComponent<FaceMaskChecker_LipStick>();
  if (parts.shadow.object) parts.shadow.object->AddComponent<FaceMaskChecker_Shadow>();
}
