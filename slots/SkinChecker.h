#pragma once
// The doll root marker (declared with the saved-design record).
#include "slots/SlotData.h"
