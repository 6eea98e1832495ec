#pragma once
// Marks the dressing room's open/hide button.
#include "engine/core/Component.h"

class OHBtnChecker : public engine::Component {};
