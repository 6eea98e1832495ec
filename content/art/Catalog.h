#pragma once
// The list of every file the generator writes: pictures (drawn with Cairo, saved as PNG) and sounds
// (synthesised, saved as WAV). Each content module adds its entries; main renders them.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "content/art/Draw.h"

namespace art {

using DrawFn = std::function<void(Pen&, int w, int h)>;
using SynthFn = std::function<std::vector<std::int16_t>()>;

struct PictureJob {
  std::string path;  // relative to the asset root, without ".png"
  int width = 0;
  int height = 0;
  DrawFn draw;
};

struct SoundJob {
  std::string path;  // relative to the asset root, without ".wav"
  int sampleRate = 44100;
  SynthFn synth;
};

class Catalog {
 public:
  void Add(std::string path, int w, int h, DrawFn draw) { pictures.push_back({std::move(path), w, h, std::move(draw)}); }
  void AddSound(std::string path, SynthFn synth) { sounds.push_back({std::move(path), 44100, std::move(synth)}); }

  std::vector<PictureJob> pictures;
  std::vector<SoundJob> sounds;
};

// File name of a numbered sprite: "01", "02", ..., "99", "100".
inline std::string NumberName(int n) {
  std::string s = std::to_string(n);
  if (s.size() < 2) s.insert(0, 1, '0');
  return s;
}

// Content modules.
void AddDoll(Catalog& c);
void AddMakeup(Catalog& c);
void AddStudio(Catalog& c);
void AddWardrobe(Catalog& c);
void AddInterface(Catalog& c);
void AddGrownUpsIcons(Catalog& c);
void AddPaintDemo(Catalog& c);
void AddSounds(Catalog& c);
void AddSoundEffects(Catalog& c);  // called by AddSounds
void AddMoments(Catalog& c);

// Pango and fontconfig are used from one thread at a time.
std::mutex& TextMutex();

// Draws text centred on (cx, cy) with the rounded display face; size in user units.
void DrawLabel(cairo_t* cr, const std::string& text, double cx, double cy, double size, RGB fill, RGB outline,
               double outlineWidth, bool bold = true);

// Renders f into an ARGB surface of w x h (caller destroys).
cairo_surface_t* Render(int w, int h, const std::function<void(Pen&)>& f, double lw = 3.0);
// Bounding box of the pixels with alpha above the threshold; false when the surface is empty.
bool AlphaBounds(cairo_surface_t* s, int& x0, int& y0, int& x1, int& y1, int threshold = 8);

}  // namespace art
