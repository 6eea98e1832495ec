/*
 * Replaces or deletes a slot's files and record in steps that a later run can finish. Stage fills
 * the pending folder, Commit and DeleteSlot write down the decided work as a journal, and Apply
 * carries it out, removing the journal last. Recover hands leftover journals to Apply again and
 * then sweeps the pending folder. It must therefore run before a new save starts staging, or it
 * would remove that save's files.
 */
#include "slots/SlotStore.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace slotstore {
namespace {

// Holds all that Apply needs, including the full record text, so a restart can finish the work
// without the design in memory.
struct Journal {
  int slot = 0;
  bool erase = false;                // a deletion: the key goes instead of being written
  std::string record;
  std::vector<std::string> write;    // staged names, renamed over Resources/<name>
  std::vector<std::string> remove;   // Resources/<name> removed, in this order
  NOLU_JSON_FIELDS(slot, erase, record, write, remove)
};

// A staged or journalled name must stay a plain file name inside the folder.
bool PlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

// Slot 4 gives Cheek4.png, Eyebrow4.png, LipStick4.png, Shadow4.png and ScreenIdx4.png. The base
// layer stem is not part of this list.
std::vector<std::string> SlotFiles(int slot) {
  std::vector<std::string> names;
  for (const char* stem : kLayerStems) names.push_back(FileName(stem, slot));
  names.push_back(FileName(kThumbStem, slot));
  return names;
}

// Carries out a decided journal. Stops at the first step that fails and answers false; every step
// can be repeated, so a later run may finish it.
bool Apply(const Journal& j, bool stopQuietly = false) {
  const fs::path folder = Folder();
  const fs::path pending = PendingFolder();
  for (const std::string& name : j.write) {
    if (!PlainName(name)) continue;
    const fs::path from = pending / name;
    std::error_code ec;
    if (!fs::exists(from, ec)) continue;  // renamed by an earlier run
    fs::rename(from, folder / name, ec);
    if (ec) {
      engine::Log::Error("Slot file not replaced: " + name + " (" + ec.message() + ")");
      return false;
    }
  }
  for (const std::string& name : j.remove) {
    if (!PlainName(name)) continue;
    if (!engine::DeleteFile(folder / name)) {
      if (!stopQuietly) engine::Log::Error("Slot file not removed: " + name);
      return false;
    }
  }
  // The key changes only after the file steps, so a failure among them leaves the previous record
  // text in place.
  if (j.erase)
    engine::PlayerPrefs::DeleteKey(Key(j.slot));
  else
    engine::PlayerPrefs::SetString(Key(j.slot), j.record);
  // Preferences are committed before the journal goes. In the other order, a crash in between
  // could lose the record with no journal left to replay it.
  engine::PlayerPrefs::Save();
  return engine::DeleteFile(JournalPath(j.slot));
}

bool WriteJournal(const Journal& j) {
  if (!engine::EnsureFolder(PendingFolder())) return false;
  return engine::WriteFileAtomic(JournalPath(j.slot), engine::ToJson(j));
}

}  // namespace

fs::path Folder() { return engine::DataFolder::path() / "Resources"; }
fs::path PendingFolder() { return Folder() / "Pending"; }
std::string FileName(const char* stem, int slot) { return std::string(stem) + std::to_string(slot) + ".png"; }
std::string Key(int slot) { return std::to_string(slot); }
fs::path JournalPath(int slot) { return PendingFolder() / ("Slot" + std::to_string(slot) + ".commit"); }

bool SlotTransaction::Stage(const std::string& name, std::span<const std::uint8_t> bytes) {
  if (!PlainName(name) || bytes.empty()) {
    engine::Log::Error("Slot file has nothing to write: " + name);
    return false;
  }
  if (!engine::EnsureFolder(PendingFolder())) return false;
  if (!engine::WriteFileAtomic(PendingFolder() / name, bytes)) return false;
  // Staging a name twice overwrites the pending file, so the name is kept once, at its latest
  // position.
  std::erase(_staged, name);
  _staged.push_back(name);
  return true;
}

bool SlotTransaction::Commit(const std::string& record) {
  // If slot 4 staged only Cheek4.png and ScreenIdx4.png, write holds those two and remove gets
  // Eyebrow4.png, LipStick4.png and Shadow4.png.
  Journal j;
  j.slot = _slot;
  j.record = record;
  j.write = _staged;
  // Slot files the new design does not bring would otherwise stay beside it.
  for (const std::string& name : SlotFiles(_slot))
    if (std::find(j.write.begin(), j.write.end(), name) == j.write.end()) j.remove.push_back(name);
  if (!WriteJournal(j)) {
    Abort();
    return false;
  }
  // The staged files now belong to the journal. Forgetting them here keeps a later Abort from
  // deleting files that Recover may still need.
  _staged.clear();
  return Apply(j);
}

void SlotTransaction::Abort() {
  for (const std::string& name : _staged) (void)engine::DeleteFile(PendingFolder() / name);
  _staged.clear();
}

bool DeleteSlot(int slot) {
  std::error_code ec;
  if (!fs::is_directory(Folder(), ec)) {
    engine::Log::Warning("Not Found Delete File");
    return false;
  }
  Journal j;
  j.slot = slot;
  j.erase = true;
  j.remove = SlotFiles(slot);
  if (!WriteJournal(j)) {
    engine::Log::Warning("Not Found Delete File");
    return false;
  }
  // The flag silences Apply's own message for a file that cannot be removed, as the warning below
  // covers it. Files removed before the failure stay gone, while the key is still there.
  if (!Apply(j, true)) {
    // The steps after the failing one are skipped for good.
    (void)engine::DeleteFile(JournalPath(slot));
    engine::Log::Warning("Not Found Delete File");
    return false;
  }
  return true;
}

int Recover() {
  const fs::path pending = PendingFolder();
  std::error_code ec;
  if (!fs::is_directory(pending, ec)) return 0;
  // Paths are collected first because Apply renames and deletes files in the very folder being
  // listed.
  std::vector<fs::path> journals, others;
  for (const fs::directory_entry& e : fs::directory_iterator(pending, ec)) {
    const fs::path& p = e.path();
    (p.extension() == ".commit" && p.filename().string().rfind("Slot", 0) == 0 ? journals : others).push_back(p);
  }
  int finished = 0;
  std::vector<std::string> keep;
  for (const fs::path& p : journals) {
    engine::Result<std::vector<std::uint8_t>> bytes = engine::ReadFile(p);
    engine::JsonResult<Journal> j = bytes ? engine::FromJson<Journal>(std::string(bytes->begin(), bytes->end()))
                                          : engine::JsonResult<Journal>::Fail(bytes.error());
    // The slot inside must lead back to the same file: a Slot4.commit that says slot 5 is dropped,
    // since Apply would otherwise work on slot 5 and delete the wrong journal.
    if (!j || JournalPath(j->slot) != p) {
      engine::Log::Error("Slot journal unreadable, dropped: " + p.filename().string());
      (void)engine::DeleteFile(p);
      continue;
    }
    if (Apply(*j)) {
      ++finished;
      engine::Log::Info("Slot " + std::to_string(j->slot) + " save finished after a restart");
    } else {
      // This journal stays for the next start, so the files it names must survive the sweep below.
      keep.insert(keep.end(), j->write.begin(), j->write.end());
    }
  }
  // Staged files of saves that never reached their journal, and temporary files.
  for (const fs::path& p : others) {
    if (std::find(keep.begin(), keep.end(), p.filename().string()) != keep.end()) continue;
    std::error_code rm;
    fs::remove(p, rm);
  }
  return finished;
}

}  // namespace slotstore
