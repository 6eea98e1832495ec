#pragma once
// Which part of the screen a frame changed, so that only that part is drawn again over the last
// frame's picture. A frame's drawing calls are first walked without drawing (Measure): each gives
// its signature (everything it depends on but a texture's upload), the pixels it may touch and the
// texture and upload it shows. Against the last frame's calls, the damage is the pixels of calls
// that changed, appeared or went, and the texels an upload changed mapped to the screen. The frame
// is then drawn again clipped to the damage (Redraw), every call that touches it drawn.
//
// A call drawn inexactly under a clip that cuts it (Cairo samples a scaled picture at positions that
// depend on the clipped area; text) is never cut: the damage grows to hold it whole, and within a
// clip that holds it whole it draws as it always does.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Texture2D;

class FrameDamage {
 public:
  enum class Pass { Off, Measure, Record, Redraw };

  struct Call {
    std::uint64_t signature = 0;
    RectInt bounds;        // target pixels (y down) it may touch; the whole screen when unknown
    bool exact = false;    // drawn clipped to any rectangle, it gives the whole draw's pixels there
    const Texture2D* texture = nullptr;
    std::uint64_t upload = 0;
    cairo_matrix_t patternFromDevice{};  // for mapping changed texels (axis-aligned boxes only)
    bool mapsTexels = false;
    bool operator==(const Call& o) const {
      return signature == o.signature && bounds == o.bounds && exact == o.exact && texture == o.texture;
    }
  };

  // Starts walking a frame's calls (of a width x height screen) without drawing them.
  void BeginMeasure(int width, int height);
  // The same while the frame is drawn whole, when there is no last frame to compare with; EndMeasure
  // ends it.
  void BeginRecord(int width, int height) {
    BeginMeasure(width, height);
    pass_ = Pass::Record;
  }
  bool hasLastFrame() const { return havePrevious_; }
  void Add(Call call);
  // Ends the walk and works out the damage against the last frame measured; the calls become the
  // last frame's. False when there is no last frame to compare with (everything must be drawn).
  bool EndMeasure();
  RectInt damage() const { return damage_; }
  // Draws again only inside the damage, or leaves the pass.
  void BeginRedraw() { pass_ = Pass::Redraw; }
  void End() { pass_ = Pass::Off; }
  // Forgets the last frame: the next one is drawn whole.
  void Reset();

  Pass pass() const { return pass_; }
  bool measuring() const { return pass_ == Pass::Measure; }
  bool recording() const { return pass_ == Pass::Measure || pass_ == Pass::Record; }
  bool redrawing() const { return pass_ == Pass::Redraw; }
  // Whether a call with these bounds is drawn in the redraw.
  bool Touches(RectInt bounds) const;

 private:
  void Damage(RectInt r);
  void DamageChangedTexels(const Call& before, const Call& now);

  Pass pass_ = Pass::Off;
  int width_ = 0, height_ = 0;
  std::vector<Call> previous_, current_;
  bool havePrevious_ = false;
  RectInt damage_;
};

RectInt Union(RectInt a, RectInt b);

}  // namespace engine
