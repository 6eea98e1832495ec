#pragma once
// Keeps the doll alive on screen: she blinks every few seconds, rises and sinks a little with a slow
// breath (by whole pixels, so her pictures are drawn unscaled, and on the idle beat), and smiles for
// a while when the spa, her make-up or her outfit is done. Only her pose and which eye picture shows
// change: the pictures and layers the player made are left as they are. While a finger
// is down (a tool or a brush at work) and while a save takes her picture she holds still.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DollLife : public engine::Component {
 public:
  static constexpr float kBlinkSeconds = 0.14f;
  static constexpr float kSmileSeconds = 2.2f;
  static constexpr float kBreathSeconds = 5.0f;   // one breath
  static constexpr float kBreathPixels = 2;       // how far a breath lifts her, in whole pixels
  static constexpr float kBreathStepSeconds = 0.2f;  // one pose of the breath to the next

  // Holds every doll still in her resting pose, for runs that compare pictures.
  static inline bool heldStill = false;

  engine::Ref<engine::GameObject> eyes;        // the open eyes
  engine::Ref<engine::GameObject> closedEyes;  // shown for a blink, and by tools that shut her eyes
  engine::Ref<engine::GameObject> happyFace;   // the smiling face over the eyes
  engine::Ref<engine::Transform> body;         // what breathes and sways

  // Starts the smile now (also called by the moments she reacts to).
  void Smile();
  bool smiling() const { return _smileLeft > 0; }
  bool blinking() const { return _blinkLeft > 0; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Rest();
  void EndBlink();
  void EndSmile();
  float NextBlinkGap();
  void Bob(float offset);

  float _blinkLeft = 0;
  float _untilBlink = 3.0f;
  float _smileLeft = 0;
  bool _smileAsked = false;
  bool _capturing = false;
  float _posedAt = -1;
  float _bob = 0;  // the breath's lift now applied
  unsigned _seed = 12345;
  int _listeners[4] = {-1, -1, -1, -1};
};
