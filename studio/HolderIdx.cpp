/*
 * Collects the images of the direct children at start, then repaints that whole list for each
 * stage change: the chosen index gets the white sprite and a grow tween, the others the second
 * sprite at scale 1.
 */
#include "studio/HolderIdx.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "shell/TweenMgr.h"

namespace {
constexpr float kGrowSeconds = 0.4f;
}

void HolderIdx::Start() {
  _floweridx.clear();
  for (engine::Transform* child : transform()->children())
    if (auto* image = child->gameObject()->GetComponent<engine::Image>()) _floweridx.emplace_back(image);
}

void HolderIdx::SetFlowerIdx(int _idx) {
  for (int i = 0; i < static_cast<int>(_floweridx.size()); ++i) {
    engine::Image* flower = _floweridx[i].get();
    if (!flower) continue;
    // A tween left over from an earlier call would go on changing the scale that is set below.
    engine::Tweens::Kill(flower->transform());
    if (i == _idx) {
      flower->sprite = _WhiteF;
      TweenMgr::DoSizeImage(0.3f, 1, kGrowSeconds, flower->gameObject());
    } else {
      flower->sprite = _PupleF;
      flower->transform()->SetLocalScale({1, 1, 1});
    }
  }
}
