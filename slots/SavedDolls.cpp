/*
 * Finds the slots that hold a saved design, and deletes them all. File names in the slot folder
 * give only the highest number to try; the record key in the preferences decides whether a slot
 * counts. Counting and deleting both start from that list.
 */
#include "slots/SavedDolls.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "slots/SlotStore.h"

namespace saveddolls {
namespace {

// The slot number in a file name such as "Cheek12.png"; 0 when the name is no slot file's.
int SlotOfFile(const std::string& name) {
  const std::string suffix = ".png";
  if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return 0;
  const std::string stem = name.substr(0, name.size() - suffix.size());
  const std::size_t digits = stem.find_first_of("0123456789");
  if (digits == std::string::npos || digits == 0) return 0;
  int slot = 0;
  auto [end, ec] = std::from_chars(stem.data() + digits, stem.data() + stem.size(), slot);
  // The digits must run to the end of the stem and fit an int, so "Cheek12a" and "Cheek0" both
  // give 0.
  if (ec != std::errc() || end != stem.data() + stem.size() || slot <= 0) return 0;
  const std::string prefix = stem.substr(0, digits);
  bool known = prefix == slotstore::kThumbStem || prefix == slotstore::kBaseLayerStem;
  for (const char* layer : slotstore::kLayerStems) known = known || prefix == layer;
  // "Cheek007.png" names no slot.
  return known && slotstore::FileName(prefix.c_str(), slot) == name ? slot : 0;
}

}  // namespace

std::vector<int> SavedSlots() {
  int highest = 0;
  std::error_code ec;
  // A folder that can't be read ends the loop through ec; with no file seen, highest stays 0 and
  // no slot is listed.
  for (std::filesystem::directory_iterator it(slotstore::Folder(), ec), end; !ec && it != end; it.increment(ec))
    highest = std::max(highest, SlotOfFile(it->path().filename().string()));
  std::vector<int> slots;
  for (int slot = 1; slot <= highest; ++slot)
    if (engine::PlayerPrefs::HasKey(slotstore::Key(slot))) slots.push_back(slot);
  return slots;
}

int CountSavedDolls() { return int(SavedSlots().size()); }

bool DeleteAllDolls() {
  bool all = true;
  // The list is complete before the first deletion, so vanishing files don't disturb the walk, and
  // a failure doesn't stop the slots after it.
  for (int slot : SavedSlots())
    if (!slotstore::DeleteSlot(slot)) all = false;
  engine::PlayerPrefs::Save();
  engine::Log::Info(all ? "Every saved doll deleted" : "Not every saved doll could be deleted");
  return all;
}

}  // namespace saveddolls
