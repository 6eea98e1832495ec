#pragma once
// The moments a child is rewarded for, announced by the scenes' behaviours and answered by the doll
// (a smile) and the reward layer (sparkles, confetti, fanfares, the camera flash).
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace engine {
class RectTransform;
}

struct GameMoments {
  // The face is clean and every pimple gone.
  static inline engine::RunScoped<engine::Event<>> SpaDone;
  // Every make-up category has been painted.
  static inline engine::RunScoped<engine::Event<>> MakeupDone;
  // The dressing room has opened.
  static inline engine::RunScoped<engine::Event<>> DressingRoomEntered;
  // The outfit is declared finished (the complete button).
  static inline engine::RunScoped<engine::Event<>> OutfitDone;
  // A save is taking the doll's picture (true) or has finished or failed (false): the doll rests.
  static inline engine::RunScoped<engine::Event<bool>> Capturing;
  // The thumbnail's picture was taken.
  static inline engine::RunScoped<engine::Event<>> Shutter;
  // A save finished; the slot card's thumbnail shows it.
  static inline engine::RunScoped<engine::Event<engine::RectTransform*>> Saved;
};
