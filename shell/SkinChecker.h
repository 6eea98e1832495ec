#pragma once
// Marks the doll root: the object whose images show the doll being designed.
#include "engine/core/Component.h"

class SkinChecker : public engine::Component {};
