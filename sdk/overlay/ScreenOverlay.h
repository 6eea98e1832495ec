#pragma once
// The simulated SDK's screens in the running game: the full-screen ad with its countdown and close
// button, the banner strip, the consent form and the review card, drawn over everything. While a
// full-screen screen shows, and for a press that began on the banner, the pointer belongs to the
// overlay and the game's UI gets nothing of it.
#include "engine/math/Vector.h"

namespace sdk {

// Adds the overlay's drawer and pointer handling to the running application (again after a new
// application was created; once is enough for each). Dropped when the application is torn down.
void InstallOverlay();

}  // namespace sdk

namespace sdk::overlay {

// Centre of the close button of a full-screen ad on the current screen, in screen pixels (origin
// bottom-left), for scripts and tests.
engine::Vector2 CloseButtonPoint();

}  // namespace sdk::overlay
