/*
 * Screens a parsed design before it is loaded and reads layer pictures from disk. Validate goes
 * from the scene name to the wardrobe entries and stops at the first fault, taking index limits
 * from the running catalogue or, without one, from a flat bound. HidesHair and ReadLayer work
 * independently of it; a null from ReadLayer means the present layer stays.
 */
#include "slots/SlotRules.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "shell/MakingMgr.h"

namespace slotrules {
namespace {

// Upper bound for a number when no catalogue is there to ask.
constexpr int kPlainBound = 1000;

bool InGroup(const MakingMgr* making, SpriteSelectorIDX g, int i) {
  if (i < 0) return false;
  if (!making) return i < kPlainBound;
  std::optional<SpriteList> list = making->SpriteLoader(g);
  // A group the catalogue cannot supply refuses every index. With five sprites, 4 passes and 5
  // fails.
  return list && i < static_cast<int>(list->size());
}

bool InCategory(const MakingMgr* making, MENUSELECTOR c, int i) {
  if (i < 0) return false;
  if (!making) return i < kPlainBound;
  return making->SpriteLoader(c, i) != nullptr;
}

bool Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

}  // namespace

bool Validate(const SlotData& d, std::string* why) {
  if (d._sceneName != "MainScene" && d._sceneName != "ClothScene") return Fail(why, "unknown scene " + d._sceneName);
  if (d._MainSceneIdx < 0 || d._MainSceneIdx > 100) return Fail(why, "stage out of range");
  if (d._cloth.size() > kMaxClothEntries) return Fail(why, "too many wardrobe entries");
  const MakingMgr* making = MakingMgr::GetInst();
  // One skin index is checked against two sprite lists, so the shorter list sets the limit.
  if (!InGroup(making, SpriteSelectorIDX::SKIN, d._slotskinIdx) ||
      !InGroup(making, SpriteSelectorIDX::FULLSKIN, d._slotskinIdx))
    return Fail(why, "skin out of range");
  if (!InGroup(making, SpriteSelectorIDX::EYES, d._sloteyeIdx)) return Fail(why, "eye out of range");
  if (!InGroup(making, SpriteSelectorIDX::HAIR, d._slothairIdx)) return Fail(why, "hair out of range");
  if (!InCategory(making, MENUSELECTOR::CLOTHBACKGROUND, d._slotBGIdx)) return Fail(why, "background out of range");
  for (const ClothData& c : d._cloth) {
    // The category was read from stored text, so its number is checked before the catalogue is
    // asked about it.
    const int cate = static_cast<int>(c._clothCate);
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

std::shared_ptr<engine::Texture2D> ReadLayer(const std::filesystem::path& path, const engine::Texture2D* current) {
  const std::string name = path.filename().string();
  engine::Result<std::vector<std::uint8_t>> bytes = engine::ReadFile(path);
  if (!bytes) {
    engine::Log::Warning("Layer file missing, layer kept: " + name);
    return nullptr;
  }
  // The limit is 32 << 20, or 33,554,432 bytes; a file of exactly that size still passes.
  if (bytes->size() > kMaxPngBytes) {
    engine::Log::Warning("Layer file too big, layer kept: " + name);
    return nullptr;
  }
  auto tex = std::make_shared<engine::Texture2D>(2, 2);
  if (!tex->LoadImage(*bytes)) {
    engine::Log::Warning("Layer file unreadable, layer kept: " + name);
    return nullptr;
  }
  // Without a current layer there is nothing to match, and a picture of whatever size is accepted.
  if (current && (tex->width() != current->width() || tex->height() != current->height())) {
    engine::Log::Warning("Layer file of the wrong size, layer kept: " + name);
    return nullptr;
  }
  return tex;
}

}  // namespace slotrules
