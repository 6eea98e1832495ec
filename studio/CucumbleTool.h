#pragma once
// The cucumber tool: carries one slice at a time under the finger and lays it on a free eye spot;
// at most two slices lie on the eyes.
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class CucumbleChecker;

class CucumbleTool : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _targetObj;             // parent of the two eye spots
  std::vector<engine::Ref<engine::GameObject>> _cucumble;  // the slices, in order of use
  bool _check = false;                                    // a slice is being carried
  int _cucumbleIdx = 0;                                   // slices placed, 0 to 2
  engine::Ref<engine::GameObject> _creamTarget;           // hidden while a slice is carried
  engine::Ref<CucumbleChecker> _cucmbleChecker;
  engine::Ref<engine::Image> _NowStatBtn;
  std::shared_ptr<engine::Sprite> _IconCucumble;

  void Start() override;
  void Update() override;
  void OnPointerDown();
  void OnPointerUp();
  const std::vector<engine::Ref<engine::GameObject>>& GetCucumbles() const { return _cucumble; }
  // The slice a press carries: the first one that does not lie on an eye.
  engine::GameObject* CurrentSlice() const;

 private:
  void SetSpotColliders(bool on);
};
