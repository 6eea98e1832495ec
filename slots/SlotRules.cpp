/*
 * Checks a stored record before it is loaded and reads slot pictures from disk. Validate runs its
 * checks in turn and stops at the first that fails; its index checks ask the running MakingMgr, or
 * use a plain bound when there is none. ReadLayer and ReadThumb share ReadPicture, which limits
 * the file size, compares the header's size and only then decodes, and each turns the fault it
 * reports into a log line and a null texture.
 */
#include "slots/SlotRules.h"

#include <optional>

#include "engine/assets/Png.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "shell/MakingMgr.h"
#include "slots/SlotStore.h"

namespace slotrules {
namespace {

// Upper bound for a number when no catalogue is there to ask.
constexpr int kPlainBound = 1000;

// Without a catalogue 0 to 999 pass. With one, the index must lie inside the group's list, and a
// group that has no list refuses every index.
bool InGroup(const MakingMgr* making, SpriteSelectorIDX g, int i) {
  if (i < 0) return false;
  if (!making) return i < kPlainBound;
  std::optional<SpriteList> list = making->SpriteLoader(g);
  return list && i < static_cast<int>(list->size());
}

// Here the catalogue is asked for the single item, so an index passes only if a sprite comes back
// for it.
bool InCategory(const MakingMgr* making, MENUSELECTOR c, int i) {
  if (i < 0) return false;
  if (!making) return i < kPlainBound;
  return making->SpriteLoader(c, i) != nullptr;
}

// Always returns false, so a check can report and leave in one statement; why may be null.
bool Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

}  // namespace

// On success *why is left untouched, so it means something only after a false return.
bool Validate(const SlotData& d, std::string* why) {
  if (d._sceneName != "MainScene" && d._sceneName != "ClothScene") return Fail(why, "unknown scene " + d._sceneName);
  if (d._MainSceneIdx < 0 || d._MainSceneIdx > 100) return Fail(why, "stage out of range");
  if (d._cloth.size() > kMaxClothEntries) return Fail(why, "too many wardrobe entries");
  const MakingMgr* making = MakingMgr::GetInst();
  // One skin number indexes both groups, so it must fit the shorter of the two lists.
  if (!InGroup(making, SpriteSelectorIDX::SKIN, d._slotskinIdx) ||
      !InGroup(making, SpriteSelectorIDX::FULLSKIN, d._slotskinIdx))
    return Fail(why, "skin out of range");
  if (!InGroup(making, SpriteSelectorIDX::EYES, d._sloteyeIdx)) return Fail(why, "eye out of range");
  if (!InGroup(making, SpriteSelectorIDX::HAIR, d._slothairIdx)) return Fail(why, "hair out of range");
  if (!InCategory(making, MENUSELECTOR::CLOTHBACKGROUND, d._slotBGIdx)) return Fail(why, "background out of range");
  for (const ClothData& c : d._cloth) {
    const int cate = static_cast<int>(c._clothCate);
    // Relies on SHIRT and ALLINONEB enclosing the allowed categories in the enum's order. It comes
    // before InCategory, so the catalogue is never asked about a number outside that range.
    if (cate < static_cast<int>(MENUSELECTOR::SHIRT) || cate > static_cast<int>(MENUSELECTOR::ALLINONEB))
      return Fail(why, "category out of range");
    if (!InCategory(making, c._clothCate, c._cloth_resource_idx)) return Fail(why, "item out of range");
  }
  return true;
}

bool HidesHair(const std::vector<ClothData>& cloth) {
  for (const ClothData& c : cloth)
    if (c._isEnable && c._clothCate == MENUSELECTOR::ALLINONEB) return true;
  return false;
}

// For 1080 x 1920 this gives 8,294,400 + 30,720 + 65,536 = 8,390,656 bytes. The sides are widened
// before multiplying, so the product is not computed in int.
std::size_t MaxPngBytes(int w, int h) {
  return std::size_t(w) * std::size_t(h) * 4 + std::size_t(h) * 16 + (64u << 10);
}

namespace {

enum class PictureFault { None, Missing, TooBig, Unreadable, WrongSize };

// Reads and unpacks the picture; the size is checked on the header before the pixels are unpacked.
PictureFault ReadPicture(const std::filesystem::path& path, engine::PngExpect expect,
                         std::shared_ptr<engine::Texture2D>& out) {
  // The tight cap needs both sides; with either unknown the general limit applies.
  const std::size_t cap = expect.width > 0 && expect.height > 0 ? MaxPngBytes(expect.width, expect.height) : kMaxPngBytes;
  engine::Result<std::vector<std::uint8_t>> bytes = engine::ReadFile(path, cap, engine::Links::Refuse);
  if (!bytes) {
    // The kind of failure is told by the wording of ReadFile's error, so these texts must stay in
    // step with it.
    if (bytes.error().find("larger than") != std::string::npos) return PictureFault::TooBig;
    // A plain absence is an empty slot; anything else is worth a line.
    if (!bytes.error().starts_with("no file")) engine::Log::Warning("Slot picture not read: " + bytes.error());
    return PictureFault::Missing;
  }
  const std::optional<engine::PngExpect> size = engine::PngHeaderSize(*bytes);
  if (!size) return PictureFault::Unreadable;
  if ((expect.width > 0 && size->width != expect.width) || (expect.height > 0 && size->height != expect.height))
    return PictureFault::WrongSize;
  // The header's own size is passed on, so decoding has a definite size even when the caller
  // expected none.
  engine::Result<engine::PngImage> png = engine::DecodePng(*bytes, *size);
  if (!png) return PictureFault::Unreadable;
  auto tex = std::make_shared<engine::Texture2D>(png->width, png->height);
  if (!tex->LoadRawTextureData(png->rgba)) return PictureFault::Unreadable;
  tex->Apply(false);
  // Set only on full success; on any fault the caller's pointer stays as it was, which lets
  // ReadThumb return it unchecked.
  out = std::move(tex);
  return PictureFault::None;
}

}  // namespace

std::shared_ptr<engine::Texture2D> ReadLayer(const std::filesystem::path& path, const engine::Texture2D* current) {
  const std::string name = path.filename().string();
  std::shared_ptr<engine::Texture2D> tex;
  const engine::PngExpect expect = current ? engine::PngExpect{current->width(), current->height()} : engine::PngExpect{};
  switch (ReadPicture(path, expect, tex)) {
    case PictureFault::None: return tex;
    case PictureFault::Missing: engine::Log::Warning("Layer file missing, layer kept: " + name); break;
    case PictureFault::TooBig: engine::Log::Warning("Layer file too big, layer kept: " + name); break;
    case PictureFault::Unreadable: engine::Log::Warning("Layer file unreadable, layer kept: " + name); break;
    case PictureFault::WrongSize: engine::Log::Warning("Layer file of the wrong size, layer kept: " + name); break;
  }
  // Null tells the caller to keep the layer it has.
  return nullptr;
}

std::shared_ptr<engine::Texture2D> ReadThumb(int slot) {
  std::shared_ptr<engine::Texture2D> tex;
  const PictureFault fault =
      ReadPicture(slotstore::Folder() / slotstore::FileName(slotstore::kThumbStem, slot), {kThumbWidth, kThumbHeight}, tex);
  // An empty slot is the normal case: not a warning.
  if (fault == PictureFault::Missing) engine::Log::Info("Not Found Screen Shot");
  else if (fault != PictureFault::None) engine::Log::Warning("Not Found Screen Shot");
  return tex;
}

}  // namespace slotrules
