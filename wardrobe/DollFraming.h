#pragma once
// Keeps the dressing-room doll beside the side panel while the interface is up, and walks her to
// the middle of the picture while the interface panels are slid away, which is when the thumbnail
// camera takes her picture.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class DollFraming : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _doll;  // the doll's rectangle on the thumbnail camera's canvas
  engine::Ref<engine::Transform> _panels;    // an interface panel that slides away for the thumbnail
  float _besideX = 0;                        // her x beside the panel; read at start
  float _middleX = 0;
  float _stepSeconds = 0.25f;                // time for the walk either way

  void Start() override;
  void LateUpdate() override;

 private:
  float _restY = 0;  // the panel's local y while the interface is up
};
