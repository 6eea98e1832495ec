// nolu_art: draws every sprite of the game and synthesises its sounds under an asset root.
//
//   nolu_art --out DIR [--sheet FILE] [--preview DIR] [--only PREFIX] [--jobs N]
//
// Output is deterministic: the same build writes the same bytes on every run. Files listed in the
// previous run's manifest that are no longer drawn are removed, so renamed sprites never linger in
// a folder that the game loads as a whole.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "content/art/AppIcon.h"
#include "content/art/Catalog.h"
#include "content/art/Preview.h"
#include "content/art/Raster.h"
#include "content/art/Sheet.h"

namespace fs = std::filesystem;

namespace {

// Lists one written file per line, relative to the root, for the next full run to compare against.
constexpr const char* kManifest = ".art_manifest";

struct Options {
  std::string out;
  std::string sheet;
  std::string preview;
  std::string only;
  unsigned jobs = 0;
};

// Fails on an unknown option, an option without its value, or a missing --out; a repeated option
// keeps its last value.
bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& dst) {
      if (i + 1 >= argc) return false;
      dst = argv[++i];
      return true;
    };
    std::string n;
    if (a == "--out") {
      if (!value(o.out)) return false;
    } else if (a == "--sheet") {
      if (!value(o.sheet)) return false;
    } else if (a == "--preview") {
      if (!value(o.preview)) return false;
    } else if (a == "--only") {
      if (!value(o.only)) return false;
    } else if (a == "--jobs") {
      if (!value(n)) return false;
      // Text that is not a number reads as 0 and is raised to 1, as are negatives, so a jobs value
      // of 0 can only mean the option was not given.
      o.jobs = unsigned(std::max(1, std::atoi(n.c_str())));
    } else {
      return false;
    }
  }
  return !o.out.empty();
}

// Compares whole path components, so "a/../b" is refused while "a..b" passes.
bool SafeRelative(const std::string& p) {
  if (p.empty() || p.front() == '/') return false;
  for (const auto& part : fs::path(p))
    if (part == "..") return false;
  return true;
}

// Reads the previous manifest, so it must run before that file is rewritten. Without a manifest
// the loop ends at once and nothing is removed.
void RemoveStale(const fs::path& root, const std::set<std::string>& written) {
  std::ifstream in(root / kManifest);
  std::string line;
  while (std::getline(in, line)) {
    if (!SafeRelative(line) || written.count(line)) continue;
    std::error_code ec;
    fs::remove(root / line, ec);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseArgs(argc, argv, opt)) {
    std::fprintf(stderr, "usage: nolu_art --out DIR [--sheet FILE] [--preview DIR] [--only PREFIX] [--jobs N]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();

  art::Catalog cat;
  art::AddDoll(cat);
  art::AddMakeup(cat);
  art::AddStudio(cat);
  art::AddWardrobe(cat);
  art::AddInterface(cat);
  art::AddGrownUpsIcons(cat);
  art::AddPaintDemo(cat);
  art::AddSounds(cat);
  art::AddAppIcon(cat);
  art::AddMoments(cat);

  {
    // Two jobs with one path could write the same file from two threads at once. The whole
    // catalogue is checked, even when --only selects a part.
    std::set<std::string> seen;
    for (const auto& p : cat.pictures)
      if (!seen.insert(p.path).second) {
        std::fprintf(stderr, "nolu_art: picture drawn twice: %s\n", p.path.c_str());
        return 1;
      }
  }

  auto selected = [&](const std::string& path) { return opt.only.empty() || path.rfind(opt.only, 0) == 0; };
  // These point into cat.pictures, so the catalogue must not grow or shrink from here on.
  std::vector<const art::PictureJob*> pictures;
  for (const auto& p : cat.pictures)
    if (selected(p.path)) pictures.push_back(&p);
  // Largest pictures first, so the threads finish together.
  std::stable_sort(pictures.begin(), pictures.end(), [](const art::PictureJob* a, const art::PictureJob* b) {
    // Widened to 64 bits so that the area of a large picture cannot overflow an int.
    return std::int64_t(a->width) * a->height > std::int64_t(b->width) * b->height;
  });
  std::vector<const art::SoundJob*> sounds;
  for (const auto& s : cat.sounds)
    if (selected(s.path)) sounds.push_back(&s);

  const fs::path root(opt.out);
  std::error_code ec;
  fs::create_directories(root, ec);
  {
    // Folders are made before any thread starts. An error here is not reported by itself; it shows
    // up later as a file that cannot be written.
    std::set<fs::path> dirs;
    for (const auto* p : pictures) dirs.insert((root / (p->path + ".png")).parent_path());
    for (const auto* s : sounds) dirs.insert((root / (s->path + ".wav")).parent_path());
    for (const auto& d : dirs) fs::create_directories(d, ec);
  }

  const bool wantSheet = !opt.sheet.empty();
  // Both vectors get their full size up front, so each worker writes only to the slot of its own
  // index and needs no lock.
  std::vector<art::SheetEntry> entries(pictures.size());
  std::vector<std::string> failures(pictures.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // The atomic counter hands out each index once; a worker stops when it draws one past the end.
    // With 3 pictures and 2 workers, the counter ends at 5.
    for (std::size_t i = next++; i < pictures.size(); i = next++) {
      const art::PictureJob& job = *pictures[i];
      // Draw callbacks run on several threads at once, so they must not change shared state
      // without guarding it.
      cairo_surface_t* s = art::Render(job.width, job.height, [&](art::Pen& p) { job.draw(p, job.width, job.height); });
      const std::string file = (root / (job.path + ".png")).string();
      if (!art::WritePng(s, file)) failures[i] = file;
      entries[i].path = job.path;
      entries[i].width = job.width;
      entries[i].height = job.height;
      if (wantSheet) entries[i].thumb = art::Thumbnail(s, art::kSheetThumb);
      cairo_surface_destroy(s);
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1. The limit
  // of 16 also applies to --jobs.
  unsigned n = opt.jobs ? opt.jobs : std::max(1u, std::thread::hardware_concurrency());
  n = std::min<unsigned>(n, 16);
  std::vector<std::thread> threads;
  // Counts from 1 because the main thread is a worker too; with n = 1 no thread is started.
  for (unsigned t = 1; t < n; ++t) threads.emplace_back(worker);
  worker();
  for (auto& t : threads) t.join();

  int failed = 0;
  for (const auto& f : failures)
    if (!f.empty()) {
      std::fprintf(stderr, "nolu_art: cannot write %s\n", f.c_str());
      ++failed;
    }

  std::vector<art::SoundEntry> soundEntries;
  for (const auto* s : sounds) {
    const auto samples = s->synth();
    const std::string file = (root / (s->path + ".wav")).string();
    if (!art::WriteWav(samples, s->sampleRate, file)) {
      std::fprintf(stderr, "nolu_art: cannot write %s\n", file.c_str());
      ++failed;
    }
    soundEntries.push_back({s->path, double(samples.size()) / s->sampleRate});
  }

  // After a run with --only, the written set would hold just the selected files, and RemoveStale
  // would delete the rest. A failed run also leaves the old manifest in place for the next one.
  if (opt.only.empty() && failed == 0) {
    std::set<std::string> written;
    for (const auto* p : pictures) written.insert(p->path + ".png");
    for (const auto* s : sounds) written.insert(s->path + ".wav");
    RemoveStale(root, written);
    std::ofstream manifest(root / kManifest, std::ios::trunc);
    for (const auto& w : written) manifest << w << '\n';
  }

  if (wantSheet && !art::WriteSheet(entries, soundEntries, opt.sheet)) {
    std::fprintf(stderr, "nolu_art: cannot write %s\n", opt.sheet.c_str());
    ++failed;
  }
  // The thumbnails outlive their full-size surfaces and are released only here, once the sheet has
  // been drawn from them.
  for (auto& e : entries)
    if (e.thumb) cairo_surface_destroy(e.thumb);

  if (!opt.preview.empty() && !art::WritePreviews(opt.preview)) {
    std::fprintf(stderr, "nolu_art: cannot write previews to %s\n", opt.preview.c_str());
    ++failed;
  }

  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("nolu_art: %zu pictures and %zu sounds in %.2f s with %u threads\n", pictures.size(), sounds.size(), secs,
              n);
  // 1 means that a picture, sound, sheet or preview could not be written; bad arguments have
  // already returned 2.
  return failed ? 1 : 0;
}
