/*
 * Enables a button only in the listed scenes and dims it elsewhere. Refresh runs on enabling and
 * after each scene load, so a button that outlives a scene change stays correct.
 */
#include "shell/SceneOnlyButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

// An empty list allows no scene.
bool SceneOnlyButton::Allowed() const {
  return std::find(scenes.begin(), scenes.end(), engine::SceneManager::activeSceneName()) != scenes.end();
}

void SceneOnlyButton::Refresh() {
  const bool on = Allowed();
  auto* group = GetComponent<engine::CanvasGroup>();
  // The group is added on the first refresh if the object has none, and found again afterwards.
  if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
  group->alpha = on ? 1.0f : kDimAlpha;
  group->interactable = on;
  if (auto* button = GetComponent<engine::Button>()) {
    button->interactable = on;
    // The group already dims the whole pill; the button's own grey would dim its picture twice.
    button->colors.disabledColor = engine::Color{1, 1, 1, 1};
  }
}

void SceneOnlyButton::Awake() {
  engine::Ref<SceneOnlyButton> self(this);
  // The loaded scene's name is ignored because Allowed asks for the active scene.
  _sceneSub = engine::SceneManager::sceneLoaded().AddListener([self](const std::string&) {
    if (self) self->Refresh();
  });
}

void SceneOnlyButton::OnEnable() { Refresh(); }

void SceneOnlyButton::OnDestroy() {
  // Zero stands for no subscription, so a destroy without Awake removes nothing.
  if (_sceneSub) engine::SceneManager::sceneLoaded().RemoveListener(_sceneSub);
  _sceneSub = 0;
}
