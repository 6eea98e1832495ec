// Start-up recovery over a data folder built from the input: journals (well formed or not, naming
// any file), staged files, slot files, and obstacles (folders, links out of the data folder, FIFOs,
// a plain file for a folder, huge sparse files). Recovery never crashes or hangs, never touches
// anything outside the data folder nor the preference file, and leaves nothing that a second start
// would have to finish or drop.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "slots/SlotStore.h"

namespace {

namespace fs = std::filesystem;

struct Input {
  const std::uint8_t* p;
  std::size_t left;
  std::uint8_t Byte() {
    if (!left) return 0;
    --left;
    return *p++;
  }
  std::string Text(std::size_t most) {
    std::size_t n = Byte() % (most + 1);
    if (n > left) n = left;
    std::string s(reinterpret_cast<const char*>(p), n);
    p += n;
    left -= n;
    return s;
  }
};

const char* const kNames[] = {"Cheek1.png", "Eyebrow1.png", "LipStick1.png", "Shadow1.png", "ScreenIdx1.png",
                              "Cheek2.png", "ScreenIdx2.png", "Making1.png", "../outside/precious.txt",
                              "../../prefs.sqlite", "Pending", "", ".", "..", "a/b", "Slot1.commit",
                              "Cheek1.png.tmp-1-1", "/etc/hostname"};
constexpr std::size_t kNameCount = sizeof kNames / sizeof kNames[0];

std::string NameList(Input& in) {
  std::string list;
  const int n = in.Byte() % 6;
  for (int i = 0; i < n; ++i) list += std::string(i ? "," : "") + "\"" + kNames[in.Byte() % kNameCount] + "\"";
  return list;
}

std::map<std::string, std::string> Listing(const fs::path& dir) {
  std::map<std::string, std::string> seen;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    // Size and first bytes: enough to see a change, without reading a huge sparse file.
    std::string content = "<other>";
    std::error_code fileEc;
    if (it->is_regular_file(fileEc)) {
      std::ifstream f(it->path(), std::ios::binary);
      char head[64] = {};
      f.read(head, sizeof head);
      content = std::to_string(it->file_size(fileEc)) + ":" + std::string(head, std::size_t(f.gcount()));
    }
    seen[it->path().string()] = content;
  }
  return seen;
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nolu::fuzz::QuietLog();
  static const fs::path base = [] {
    fs::path b = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = b / ("nolu-recovery-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(d / "data");
    engine::DataFolder::SetPath(d / "data");
    if (!engine::PlayerPrefs::Open(d / "data" / engine::PlayerPrefs::kFileName)) std::abort();
    return d;
  }();
  const fs::path dataDir = base / "data";
  const fs::path outside = base / "outside";
  const fs::path resources = slotstore::Folder();
  const fs::path pending = slotstore::PendingFolder();
  std::error_code ec;
  // A fresh data folder but for the preference file (what earlier inputs moved aside goes too).
  for (const auto& e : fs::directory_iterator(dataDir, ec))
    if (!e.path().filename().string().starts_with(engine::PlayerPrefs::kFileName)) fs::remove_all(e.path(), ec);
  fs::remove_all(outside, ec);
  fs::create_directories(outside, ec);
  std::ofstream(outside / "precious.txt") << "someone else's";
  engine::PlayerPrefs::DeleteAll();
  fs::create_directories(pending, ec);

  Input in{data, size};
  for (int op = 0; in.left && op < 24; ++op) {
    const std::uint8_t kind = in.Byte();
    const fs::path folder = kind & 0x80 ? pending : resources;
    const std::string name = kNames[in.Byte() % kNameCount];
    const bool plain = !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
    // Whatever was there goes first: writing into a FIFO would wait for ever.
    if (plain && kind % 9 >= 2 && kind % 9 != 6 && kind % 9 != 8) fs::remove_all(folder / name, ec);
    switch (kind % 9) {
      case 0: {  // raw journal text
        const fs::path journal = slotstore::JournalPath(1 + in.Byte() % 3);
        fs::remove_all(journal, ec);
        std::ofstream(journal, std::ios::binary) << in.Text(200);
        break;
      }
      case 1: {  // a well-formed journal naming any files
        const int slot = 1 + in.Byte() % 3;
        const std::string text = "{\"slot\":" + std::to_string(in.Byte() % 4) + ",\"erase\":" +
                                 (in.Byte() & 1 ? "true" : "false") + ",\"record\":\"r" + std::to_string(op) +
                                 "\",\"write\":[" + NameList(in) + "],\"remove\":[" + NameList(in) + "]}";
        fs::remove_all(slotstore::JournalPath(slot), ec);
        std::ofstream(slotstore::JournalPath(slot), std::ios::binary) << text;
        break;
      }
      case 2:
        if (plain) std::ofstream(folder / name, std::ios::binary) << in.Text(16);
        break;
      case 3:
        if (plain) fs::create_directories(folder / name / "inside", ec);
        break;
      case 4:
        if (plain) fs::create_symlink(in.Byte() & 1 ? outside : outside / "precious.txt", folder / name, ec);
        break;
      case 5:
        if (plain) (void)::mkfifo((folder / name).c_str(), 0644);
        break;
      case 6: {  // Pending or Resources itself replaced
        const fs::path which = kind & 0x40 ? pending : resources;
        fs::remove_all(which, ec);
        if (kind & 0x20) fs::create_directory_symlink(outside, which, ec);
        else std::ofstream(which) << "x";
        break;
      }
      case 7:
        if (plain) {
          std::ofstream(folder / name, std::ios::binary) << "x";
          fs::resize_file(folder / name, std::uintmax_t(1) << 31, ec);
        }
        break;
      case 8:
        engine::PlayerPrefs::SetString(std::to_string(1 + in.Byte() % 3), in.Text(16));
        break;
    }
  }

  const auto before = Listing(outside);
  slotstore::Recover();
  Check(Listing(outside) == before);
  Check(fs::is_regular_file(fs::symlink_status(dataDir / engine::PlayerPrefs::kFileName)));
  // Whatever the first start could do, it did: a second finds nothing to finish or drop.
  Check(slotstore::Recover() == 0);
  Check(fs::symlink_status(resources).type() != fs::file_type::symlink);
  Check(fs::symlink_status(pending).type() != fs::file_type::symlink);
  for (const auto& e : fs::directory_iterator(pending, ec)) {
    const std::string n = e.path().filename().string();
    Check(!(n.starts_with("Slot") && n.ends_with(".commit")) || e.is_directory());
  }
  nolu::fuzz::QuietLog();
  return 0;
}
