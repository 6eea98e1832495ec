#pragma once
// Marks the dressing room's background image; the stage bar finds it through this marker.
#include "engine/core/Component.h"

class ClothBG_Checker : public engine::Component {};
