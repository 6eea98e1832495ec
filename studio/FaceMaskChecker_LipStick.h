#pragma once
#include "studio/FaceMaskChecker.h"
