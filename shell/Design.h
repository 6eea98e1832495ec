#pragma once
// The doll being designed, in the numbers a save records and a load sets: the skin, the eye
// picture, the hair (colour) picture and the background. The studio and the dressing room write
// them as the player chooses; the cross-scene state holds them for the visit.
struct Design {
  int skin = 0;        // SKIN / FULLSKIN group index
  int eye = 0;         // EYES group index
  int hair = 0;        // HAIR group index
  int background = 0;  // CLOTHBACKGROUND item index
  bool operator==(const Design&) const = default;
};
