#pragma once
// How far the spa treatment has come. Each spa tool sounds while it works; a painting tool that has
// worked long enough, the pimple tool once every pimple is gone, the cucumber tool once both slices lie
// on the eyes and the towel once the face is wiped clean each get a tick on their slot. A clean face
// with no pimple left is the spa's end: the doll smiles and the reward layer sparkles, once a visit.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "shell/Vocabulary.h"

namespace Pinxel {
class Pinxel;
}
namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

class SpaProgress : public engine::Component {
 public:
  // Seconds of moving a painting tool after which its work counts as done.
  static constexpr float kWorkSeconds = 0.6f;
  // The face counts as clean when at most this share of its first dirt is left on it.
  static constexpr float kCleanShare = 0.2f;

  engine::Ref<Pinxel::Pinxel> faceLayer;
  engine::Ref<engine::GameObject> pimples;
  std::shared_ptr<engine::Sprite> tickPicture;

  // Hooks of the tools: a held tool moved, a tool was let go, a pimple popped, a slice was laid on.
  static void ToolMoved(TOOLS tool, engine::Transform* toolObject);
  static void ToolReleased(TOOLS tool, engine::Transform* toolObject);
  static void PimplePopped(engine::Transform* toolObject);
  static void CucumberPlaced(int placed, engine::Transform* toolObject);

  bool IsDone(TOOLS tool) const { return _done[Index(tool)]; }
  bool spaDone() const { return _spaDone; }
  // Seconds the spa tools have been moved at work, all together.
  float workSeconds() const {
    float sum = 0;
    for (float w : _worked) sum += w;
    return sum;
  }
  static SpaProgress* Inst() { return _inst.get(); }
  // Share of the first dirt still on the face (1 before any measurement).
  float DirtLeft();

  void Awake() override;

 private:
  static int Index(TOOLS tool) { return static_cast<int>(tool) & 15; }
  int CountDirt() const;
  bool NoPimplesLeft() const;
  void MarkDone(TOOLS tool, engine::Transform* toolObject);
  void CheckSpaEnd();

  std::array<float, 16> _worked{};
  std::array<bool, 16> _done{};
  int _firstDirt = -1;
  bool _spaDone = false;
  static inline engine::Singleton<SpaProgress> _inst;
};
