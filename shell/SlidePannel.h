#pragma once
// Marks the interface panels that slide out of the thumbnail's view while a design is saved.
#include "engine/core/Component.h"

class SlidePannel : public engine::Component {};
