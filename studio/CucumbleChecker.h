#pragma once
// Marks the object that holds the doll's two eye spots for cucumber slices.
#include "engine/core/Component.h"

class CucumbleChecker : public engine::Component {};
