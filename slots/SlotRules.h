#pragma once
// What a stored design may say before anything of it is obeyed, the hair rule of the all-in-one
// outfits and the reading of a layer picture that must fit the layer it replaces.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "slots/SlotData.h"

namespace engine {
class Texture2D;
}

namespace slotrules {

// A doll has fourteen slot images; far more entries than that is not a record we wrote.
inline constexpr std::size_t kMaxClothEntries = 64;
// Largest picture file read back when its size is not known (a 1080 x 1920 RGB thumbnail stored
// raw is about 6 MB).
inline constexpr std::size_t kMaxPngBytes = 32u << 20;
// The thumbnail a save renders.
inline constexpr int kThumbWidth = 1080;
inline constexpr int kThumbHeight = 1920;

// Largest file a PNG of w x h pixels can honestly take: every pixel stored raw, plus headers.
std::size_t MaxPngBytes(int w, int h);

// True when the record may be loaded; otherwise *why says what is wrong. Numbers are checked
// against the catalogue when one is running, else against plain bounds.
bool Validate(const SlotData& data, std::string* why);

// The hair ends hidden when the walk through the entries meets a worn all-in-one B.
bool HidesHair(const std::vector<ClothData>& cloth);

// The layer picture at path as a readable texture, or null (logged) when it is missing, not a
// regular file, too big, not a PNG or not the size of current (when current is given). Links are
// not followed, and a file of the wrong size is refused before its pixels are unpacked.
std::shared_ptr<engine::Texture2D> ReadLayer(const std::filesystem::path& path, const engine::Texture2D* current);

// The slot's thumbnail, or null (logged "Not Found Screen Shot") on the same grounds; it must be
// kThumbWidth x kThumbHeight.
std::shared_ptr<engine::Texture2D> ReadThumb(int slot);

}  // namespace slotrules
