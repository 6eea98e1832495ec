#pragma once
// The sliding-panel marker (declared with the saved-design record).
#include "slots/SlotData.h"
