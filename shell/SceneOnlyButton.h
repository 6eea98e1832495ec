#pragma once
// A button that works only in some scenes. Elsewhere it shows dimmed and takes no taps, so a child
// sees it is not for now instead of tapping it without anything happening. Checked each time it
// comes on screen and after every scene load.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class SceneOnlyButton : public engine::Component {
 public:
  static constexpr float kDimAlpha = 0.45f;

  // The scenes where the button works.
  std::vector<std::string> scenes;

  bool Allowed() const;
  void Refresh();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  int _sceneSub = 0;
};
