#pragma once
// The dressing room's canvas: the complete button that opens the save panel, and the panels' top
// edge kept clear of the advertising banner.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class ClothCanvas : public engine::Component {
 public:
  static constexpr float kShrinkSeconds = 0.3f;

  engine::Ref<engine::RectTransform> bannerCanvasRoot;
  std::vector<engine::Ref<engine::RectTransform>> bannerChangeTransforms;
  engine::Ref<engine::GameObject> _SLIcon;
  engine::Ref<engine::RectTransform> _CompleteBtn;

  // Opens the save panel and shrinks the save icon away.
  void OnClickCompleteBtn();
  // Banner listener: the listed rectangles' top edge moves below the banner, or back to 0.
  void OnLoadedBanner(bool isShow);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int _bannerSub = 0;
};
