#pragma once
// Marks one of the six tool boards under the tool board; hierarchy order is stage order.
#include "engine/core/Component.h"

class SwapBoardChecker : public engine::Component {};
