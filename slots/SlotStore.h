#pragma once
// All-or-nothing slot writes. The slot's files keep their plain names in the "Resources" folder and
// the record its plain key; the bookkeeping lives beside them in "Resources/Pending":
//   1. every new file is written (atomically) to Pending/<name>;
//   2. the journal Pending/Slot<n>.commit (atomic) names those files, the record text and the slot
//      files the new design does not have; from this instant the save has happened;
//   3. the staged files are renamed over their targets, the others removed, the record stored and
//      the preferences committed; then the journal goes.
// Recover() at start-up finishes every journal it finds (roll forward) and removes staged files
// no journal names (roll back). A crash thus leaves either the whole old or the whole new design.
// A deletion runs through the same journal. Slots saved before any of this load as they are.
// The store trusts nothing it finds: a journal may name only its own slot's five files, nothing
// is followed through a link or read unless it is a regular file, and whatever stands where a
// slot file or folder belongs is moved aside ("<name>.corrupt-<n>") rather than obeyed or deleted.
// A save is refused while the preferences live in memory only: its record could not be kept.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Png.h"

namespace slotstore {

// Encoder settings: a layer is mostly empty, which a higher zlib level packs to libpng's default
// size at a fraction of its time; the thumbnail takes a middle level to stay within its frame.
inline constexpr engine::PngEncodeOptions kLayerPng{.fast = true, .fastLevel = 6};
inline constexpr engine::PngEncodeOptions kThumbPng{.fast = true, .fastLevel = 3};

// The stems of a slot's files, in the order a deletion removes them.
inline constexpr const char* kLayerStems[] = {"Cheek", "Eyebrow", "LipStick", "Shadow"};
inline constexpr const char* kThumbStem = "ScreenIdx";
inline constexpr const char* kBaseLayerStem = "Making";

std::filesystem::path Folder();         // <data>/Resources
std::filesystem::path PendingFolder();  // <data>/Resources/Pending
std::string FileName(const char* stem, int slot);  // "Cheek4.png"
std::string Key(int slot);                          // "4"
std::filesystem::path JournalPath(int slot);

// Largest journal read back: five names and a record.
inline constexpr std::size_t kMaxJournalBytes = 1u << 20;

// What a save did to its slot.
enum class SaveOutcome {
  Unchanged,   // nothing of the slot changed: it keeps its previous design
  Saved,       // the slot holds the new design, durably
  Unfinished,  // the new design is decided but not all on disk; the next start finishes it
};

// False (logged) when saves cannot be kept now: the preferences live in memory only.
bool CanSave();

class SlotTransaction {
 public:
  explicit SlotTransaction(int slot) : _slot(slot) {}
  int slot() const { return _slot; }
  // Writes the bytes that will become Resources/<name>; false (logged) when it cannot be written,
  // or when saves cannot be kept now (CanSave).
  [[nodiscard]] bool Stage(const std::string& name, std::span<const std::uint8_t> bytes);
  // Decides the save and carries it out. Saved when every step, the record included, is durable.
  // Unchanged when the journal could not be written (the staged files are gone). Unfinished when
  // applying it failed part-way: the journal stays and the next start finishes it.
  SaveOutcome Commit(const std::string& record);
  // Drops the staged files; the slot keeps its old design.
  void Abort();
  const std::vector<std::string>& staged() const { return _staged; }
  // What the last Commit or Abort left (Unchanged before either).
  SaveOutcome outcome() const { return _outcome; }

 private:
  int _slot;
  std::vector<std::string> _staged;
  SaveOutcome _outcome = SaveOutcome::Unchanged;
};

// Removes the slot's four layer files, its thumbnail and its key under a journal, stopping at the
// first file that cannot be removed (logged "Not Found Delete File"). False when it stopped.
[[nodiscard]] bool DeleteSlot(int slot);

// Finishes or rolls back whatever a crash left; returns the number of journals finished.
int Recover();

}  // namespace slotstore
