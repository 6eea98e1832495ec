#pragma once
// The doll being designed: the skin, the eye picture, the hair (colour) picture and the background
// in the numbers a save records and a load sets, what she wears, and the four painted make-up layers
// the studio hands to the dressing room. The studio and the dressing room write it as the player
// works; the cross-scene state holds it for the visit.
#include <array>
#include <memory>

#include "shell/Outfit.h"

namespace engine {
class Texture2D;
}

struct Design {
  enum Layer { Cheek, Eyebrow, Shadow, Lipstick, kLayers };

  int skin = 0;        // SKIN / FULLSKIN group index
  int eye = 0;         // EYES group index
  int hair = 0;        // HAIR group index
  int background = 0;  // CLOTHBACKGROUND item index
  Outfit outfit = Outfit::Fresh();  // the wardrobe writes it, the save records it, a load sets it
  std::array<std::shared_ptr<engine::Texture2D>, kLayers> makeup;  // null until painted and handed over

  bool operator==(const Design&) const = default;
};
