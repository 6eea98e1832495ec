#pragma once
// Rectangular clipping of an object's descendants to its rectangle, for drawing and for pointer hits.
// Mask also decides whether its own graphic shows; RectMask2D needs no graphic.
#include "engine/core/Component.h"

namespace engine {

class IClipper {
 public:
  // Whether this clipper's object clips its descendants now.
  virtual bool ClipsChildren() const = 0;

 protected:
  ~IClipper() = default;
};

class Mask : public Component, public IClipper {
 public:
  bool showMaskGraphic = true;
  bool ClipsChildren() const override { return isActiveAndEnabled(); }
};

class RectMask2D : public Component, public IClipper {
 public:
  bool ClipsChildren() const override { return isActiveAndEnabled(); }
};

}  // namespace engine
