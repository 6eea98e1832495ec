#pragma once
// Markers of the doll's painted face layers. They hold no data; the skin choice, the scene manager
// and the save code find the layers by the exact class of their marker.
#include "engine/core/Component.h"

class FaceMaskChecker : public engine::Component {};

class FaceMaskChecker_Cheek : public FaceMaskChecker {};
class FaceMaskChecker_Eyebrow : public FaceMaskChecker {};
class FaceMaskChecker_LipStick : public FaceMaskChecker {};
class FaceMaskChecker_Shadow : public FaceMaskChecker {};
