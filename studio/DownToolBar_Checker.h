#pragma once
// Marks the dressing room's bottom tool bar.
#include "engine/core/Component.h"

class DownToolBar_Checker : public engine::Component {};
