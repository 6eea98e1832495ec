#include "slots/SlotPages.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/PlayerPrefs.h"
#include "slots/SlotStore.h"

namespace slotpages {

int LastSavedSlot() {
  // Every save writes the slot's thumbnail and a deletion removes it; the record confirms it.
  const std::string stem = slotstore::kThumbStem;
  const std::string suffix = ".png";
  int last = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(slotstore::Folder(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= stem.size() + suffix.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    const char* first = name.data() + stem.size();
    const char* stop = name.data() + name.size() - suffix.size();
    int slot = 0;
    auto [at, err] = std::from_chars(first, stop, slot);
    if (err != std::errc() || at != stop || slot <= last) continue;
    if (slotstore::FileName(slotstore::kThumbStem, slot) != name) continue;  // "ScreenIdx007.png" names no slot
    if (engine::PlayerPrefs::HasKey(slotstore::Key(slot))) last = slot;
  }
  return last;
}

// Page 1 is always open, so an empty browser still offers the page after it.
int LastOpenPage() { return std::max(PageOf(LastSavedSlot()), 1) + 1; }

}  // namespace slotpages
