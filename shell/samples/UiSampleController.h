#pragma once
// The UI sample's behaviour: a tapped list item sparkles, clicks and names itself in a fading
// notice; the pop-up scales open and shut.
#include <memory>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace samples {

class UiSampleController : public engine::Component {
 public:
  engine::Ref<engine::Text> notice;
  engine::Ref<engine::RectTransform> popup;  // the dimmer over everything
  engine::Ref<engine::RectTransform> box;    // the panel that scales open
  engine::Ref<engine::ParticleSystem> sparkles;
  engine::Ref<engine::AudioSource> sound;
  std::shared_ptr<engine::AudioClip> click;

  // item is null when its object is gone; the notice still names it.
  void Tapped(engine::RectTransform* item, const std::string& what);
  void OpenPopup();
  void ClosePopup();

 private:
  void Click();
};

}  // namespace samples
