#include "slots/SlotStore.h"

#include <algorithm>
#include <charconv>
#include <optional>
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

// Slot 4 gives Cheek4.png, Eyebrow4.png, LipStick4.png, Shadow4.png and ScreenIdx4.png. The base
// layer stem is not part of this list.
std::vector<std::string> SlotFiles(int slot) {
  std::vector<std::string> names;
  for (const char* stem : kLayerStems) names.push_back(FileName(stem, slot));
  names.push_back(FileName(kThumbStem, slot));
  return names;
}

bool IsSlotFile(const std::string& name, int slot) {
  const std::vector<std::string> own = SlotFiles(slot);
  return std::find(own.begin(), own.end(), name) != own.end();
}

// A journal may only ever touch the files of its own slot.
bool NamesOwnFiles(const Journal& j) {
  if (j.slot <= 0) return false;
  for (const auto* list : {&j.write, &j.remove})
    for (const std::string& name : *list)
      if (!IsSlotFile(name, j.slot)) return false;
  return true;
}

// The slot number of a journal name "Slot<n>.commit".
std::optional<int> JournalSlot(const std::string& name) {
  constexpr std::string_view head = "Slot", tail = ".commit";
  if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) return std::nullopt;
  const char* b = name.data() + head.size();
  const char* e = name.data() + name.size() - tail.size();
  int slot = 0;
  auto r = std::from_chars(b, e, slot);
  if (r.ec != std::errc() || r.ptr != e || slot <= 0) return std::nullopt;
  return slot;
}

fs::file_type TypeAt(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type();
}

// The folder at p is a real folder afterwards (a link, file or anything else there is moved aside).
bool OwnFolder(const fs::path& p) {
  const fs::file_type t = TypeAt(p);
  if (t == fs::file_type::directory) return true;
  if (t != fs::file_type::not_found && engine::MoveAside(p).empty()) return false;
  return engine::EnsureFolder(p) && TypeAt(p) == fs::file_type::directory;
}

bool OwnFolders() {
  (void)engine::DataFolder::path();
  return OwnFolder(Folder()) && OwnFolder(PendingFolder());
}

// Nothing but a regular file (or nothing) is left where a file of ours goes.
bool ClearWay(const fs::path& p) {
  const fs::file_type t = TypeAt(p);
  return t == fs::file_type::not_found || t == fs::file_type::regular || !engine::MoveAside(p).empty();
}

bool PrefsOnDisk() { return engine::PlayerPrefs::isOpen(); }

enum class Applied { Done, FileStep, RecordStep };

// Carries out a decided journal. Stops at the first step that fails; every step can be repeated,
// so a later run may finish it. The journal goes only once everything before it is durable.
Applied Apply(const Journal& j, bool stopQuietly = false) {
  const fs::path folder = Folder();
  const fs::path pending = PendingFolder();
  for (const std::string& name : j.write) {
    const fs::path from = pending / name;
    const fs::file_type t = TypeAt(from);
    if (t == fs::file_type::not_found) continue;  // renamed by an earlier run
    if (t != fs::file_type::regular) {
      // Not something a save wrote: it never goes into the slot.
      engine::Log::Error("Slot file not replaced, its staged copy is not a plain file: " + name);
      (void)engine::MoveAside(from);
      continue;
    }
    if (!ClearWay(folder / name) || !engine::RenameDurably(from, folder / name)) {
      engine::Log::Error("Slot file not replaced: " + name);
      return Applied::FileStep;
    }
  }
  for (const std::string& name : j.remove) {
    const fs::path target = folder / name;
    const fs::file_type t = TypeAt(target);
    if (t == fs::file_type::not_found) continue;
    // An obstacle moved aside no longer carries the slot's name, which is all a removal needs.
    const bool gone = t == fs::file_type::regular ? engine::DeleteFile(target) : !engine::MoveAside(target).empty();
    if (!gone) {
      if (!stopQuietly) engine::Log::Error("Slot file not removed: " + name);
      return Applied::FileStep;
    }
  }
  engine::SyncFolder(folder);
  if (j.erase)
    engine::PlayerPrefs::DeleteKey(Key(j.slot));
  else
    engine::PlayerPrefs::SetString(Key(j.slot), j.record);
  if (!engine::PlayerPrefs::Save()) {
    engine::Log::Error("Slot " + std::to_string(j.slot) + " record not stored yet; the next start finishes it");
    return Applied::RecordStep;
  }
  return engine::DeleteFile(JournalPath(j.slot)) ? Applied::Done : Applied::RecordStep;
}

bool WriteJournal(const Journal& j) {
  if (!OwnFolders() || !ClearWay(JournalPath(j.slot))) return false;
  return engine::WriteFileAtomic(JournalPath(j.slot), engine::ToJson(j));
}

// Removes an entry of the bookkeeping folder itself (a link goes, not what it points to).
void Discard(const fs::path& p) {
  if (TypeAt(p) == fs::file_type::directory) {
    if (p.filename().string().find(".corrupt-") == std::string::npos) (void)engine::MoveAside(p);
    return;
  }
  std::error_code ec;
  fs::remove(p, ec);
}

}  // namespace

fs::path Folder() { return engine::DataFolder::path() / "Resources"; }
fs::path PendingFolder() { return Folder() / "Pending"; }
std::string FileName(const char* stem, int slot) { return std::string(stem) + std::to_string(slot) + ".png"; }
std::string Key(int slot) { return std::to_string(slot); }
fs::path JournalPath(int slot) { return PendingFolder() / ("Slot" + std::to_string(slot) + ".commit"); }

bool CanSave() {
  if (PrefsOnDisk()) return true;
  engine::Log::Error("Slot not saved: the preferences cannot be written to disk in this run");
  return false;
}

bool SlotTransaction::Stage(const std::string& name, std::span<const std::uint8_t> bytes) {
  if (!IsSlotFile(name, _slot) || bytes.empty()) {
    engine::Log::Error("Slot file has nothing to write: " + name);
    return false;
  }
  if (!CanSave() || !OwnFolders() || !ClearWay(PendingFolder() / name)) return false;
  if (!engine::WriteFileAtomic(PendingFolder() / name, bytes)) return false;
  std::erase(_staged, name);
  _staged.push_back(name);
  return true;
}

SaveOutcome SlotTransaction::Commit(const std::string& record) {
  Journal j;
  j.slot = _slot;
  j.record = record;
  j.write = _staged;
  // Slot files the new design does not bring would otherwise stay beside it.
  for (const std::string& name : SlotFiles(_slot))
    if (std::find(j.write.begin(), j.write.end(), name) == j.write.end()) j.remove.push_back(name);
  // Every staged file must still be there as written: a journal naming a lost one would mix designs.
  for (const std::string& name : _staged)
    if (TypeAt(PendingFolder() / name) != fs::file_type::regular) {
      engine::Log::Error("Slot file vanished before the save was decided: " + name);
      Abort();
      return _outcome;
    }
  if (!CanSave() || !WriteJournal(j)) {
    Abort();
    return _outcome;
  }
  _staged.clear();
  _outcome = Apply(j) == Applied::Done ? SaveOutcome::Saved : SaveOutcome::Unfinished;
  return _outcome;
}

void SlotTransaction::Abort() {
  for (const std::string& name : _staged)
    if (TypeAt(PendingFolder() / name) == fs::file_type::regular) (void)engine::DeleteFile(PendingFolder() / name);
  _staged.clear();
  _outcome = SaveOutcome::Unchanged;
}

bool DeleteSlot(int slot) {
  if (TypeAt(Folder()) != fs::file_type::directory) {
    engine::Log::Warning("Not Found Delete File");
    return false;
  }
  Journal j;
  j.slot = slot;
  j.erase = true;
  j.remove = SlotFiles(slot);
  if (!CanSave() || !WriteJournal(j)) {
    engine::Log::Warning("Not Found Delete File");
    return false;
  }
  switch (Apply(j, true)) {
    case Applied::Done: return true;
    case Applied::FileStep:
      // The steps after the failing one are skipped for good.
      (void)engine::DeleteFile(JournalPath(slot));
      break;
    case Applied::RecordStep: break;  // the files are gone; the next start removes the key
  }
  engine::Log::Warning("Not Found Delete File");
  return false;
}

int Recover() {
  const fs::path pending = PendingFolder();
  const fs::file_type folderType = TypeAt(Folder());
  if (folderType == fs::file_type::not_found) return 0;
  if (!OwnFolders()) return 0;
  std::vector<fs::path> journals, others;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(pending, ec)) {
    const fs::path& p = e.path();
    (JournalSlot(p.filename().string()) ? journals : others).push_back(p);
  }
  const bool canFinish = PrefsOnDisk();
  if (!journals.empty() && !canFinish)
    engine::Log::Error("Unfinished slot saves wait for a start whose preferences can be written to disk");
  int finished = 0;
  std::vector<std::string> keep;
  for (const fs::path& p : journals) {
    const std::string name = p.filename().string();
    engine::Result<std::vector<std::uint8_t>> bytes = engine::ReadFile(p, kMaxJournalBytes, engine::Links::Refuse);
    engine::JsonResult<Journal> j = bytes ? engine::FromJson<Journal>(std::string(bytes->begin(), bytes->end()))
                                          : engine::JsonResult<Journal>::Fail(bytes.error());
    if (!j || JournalPath(j->slot) != p) {
      engine::Log::Error("Slot journal unreadable, dropped: " + name);
      Discard(p);
      continue;
    }
    if (!NamesOwnFiles(*j)) {
      engine::Log::Error("Slot journal names files of no slot of its own, dropped: " + name);
      Discard(p);
      continue;
    }
    if (canFinish && Apply(*j) == Applied::Done) {
      ++finished;
      engine::Log::Info("Slot " + std::to_string(j->slot) + " save finished after a restart");
    } else {
      keep.insert(keep.end(), j->write.begin(), j->write.end());
    }
  }
  // Staged files of saves that never reached their journal, and temporary files.
  for (const fs::path& p : others)
    if (std::find(keep.begin(), keep.end(), p.filename().string()) == keep.end()) Discard(p);
  return finished;
}

}  // namespace slotstore
