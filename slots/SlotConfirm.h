#pragma once
// The question before a saved doll is lost: the slot's thumbnail with the picture of what would
// happen to it (bin or save), a big tick and a big cross. Nothing happens until the tick.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Sprite;
class Texture2D;
}  // namespace engine

class SlotConfirm : public engine::Component {
 public:
  enum class Action { Delete, SaveOver };

  engine::Ref<engine::GameObject> _box;       // popped open on each question
  engine::Ref<engine::RawImage> _thumb;       // the doll at stake
  engine::Ref<engine::Image> _actionIcon;     // what the tick does to her
  std::shared_ptr<engine::Sprite> _deleteIcon, _saveIcon;

  // Shows the question; onYes runs on the tick, nothing on the cross.
  void Ask(Action action, std::shared_ptr<engine::Texture2D> thumb, std::function<void()> onYes);
  void OnClickYes();
  void OnClickNo();
  bool IsAsking() const;

 private:
  void Close();
  std::function<void()> _onYes;
};
