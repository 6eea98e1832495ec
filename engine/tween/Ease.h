#pragma once
// Easing curves (the standard Penner set): map the normalised time of a tween to its progress.
namespace engine {

enum class Ease {
  Unset,  // the default curve (OutQuad)
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress for t in [0, 1]; 0 at t = 0 and 1 at t = 1 for every curve (back and elastic overshoot between).
float EaseValue(Ease ease, float t);

}  // namespace engine
