/*
 * Finds assets by path under one root directory, loads them by type and hands out shared pointers
 * to them. A path is normalised and tried with each extension its type allows; the resulting name,
 * relative to the root and with its extension, is the cache key. On a miss, Load and LoadAll go
 * through Cached, which calls the type's LoadFile, and a sprite passes through it again for its
 * texture. The root, the caches and the warnings already given sit in one process-wide store
 * without a lock, so calls must not overlap.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"

#ifndef NOLU_DEFAULT_ASSET_ROOT
#define NOLU_DEFAULT_ASSET_ROOT "assets"
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

template <class T>
using Shelf = std::map<std::string, std::shared_ptr<T>, std::less<>>;

struct Store {
  std::string root = NOLU_DEFAULT_ASSET_ROOT;
  Shelf<Texture2D> textures;
  Shelf<Sprite> sprites;
  Shelf<TextAsset> texts;
  Shelf<AudioClip> clips;
  // Texts already logged by WarnOnce. Until ClearCache empties it, a missing asset is reported
  // once however often it is asked for.
  std::set<std::string, std::less<>> warned;
};

Store& S() {
  static Store s;
  return s;
}

void WarnOnce(const std::string& text) {
  if (S().warned.insert(text).second) Log::Warning(text);
}

// "a/./b//c" -> "a/b/c". Absolute paths, ".." and backslashes are refused so that nothing outside
// the asset root can be named.
bool NormalisePath(std::string_view path, std::string& out) {
  out.clear();
  if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
  if (!path.empty() && path.front() == '/') return false;
  std::size_t start = 0;
  // With <= the empty path and a trailing slash get one last empty part, which is skipped: "a/b/"
  // is cut into "a", "b" and "", and gives "a/b".
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    // out may already hold the parts before the "..", so callers must not use it after a refusal.
    if (part == "..") return false;
    if (!part.empty() && part != ".") {
      if (!out.empty()) out += '/';
      out += part;
    }
    start = end + 1;
  }
  return true;
}

bool CheckPath(std::string_view path, std::string& out) {
  if (NormalisePath(path, out)) return true;
  Log::Error("Resources: refused the path \"" + std::string(path.substr(0, 200)) + "\": it must stay under the asset root");
  return false;
}

// Ties an asset type to its log name, file extensions and shelf. The extensions stand in order of
// preference: with both table.csv and table.txt on disk, Load<TextAsset>("table") gives the .csv.
template <class T>
struct Kind;

template <>
struct Kind<Texture2D> {
  static constexpr const char* name = "Texture2D";
  static constexpr std::array<const char*, 1> extensions{".png"};
  static Shelf<Texture2D>& shelf() { return S().textures; }
};
template <>
struct Kind<Sprite> {
  static constexpr const char* name = "Sprite";
  static constexpr std::array<const char*, 1> extensions{".png"};
  static Shelf<Sprite>& shelf() { return S().sprites; }
};
template <>
struct Kind<TextAsset> {
  static constexpr const char* name = "TextAsset";
  static constexpr std::array<const char*, 4> extensions{".csv", ".txt", ".json", ".bytes"};
  static Shelf<TextAsset>& shelf() { return S().texts; }
};
template <>
struct Kind<AudioClip> {
  static constexpr const char* name = "AudioClip";
  static constexpr std::array<const char*, 1> extensions{".wav"};
  static Shelf<AudioClip>& shelf() { return S().clips; }
};

std::string StemOf(const std::string& file) { return fs::path(file).stem().string(); }

Result<std::vector<std::uint8_t>> ReadAsset(const std::string& file) {
  auto bytes = ReadFile(fs::path(S().root) / file);
  if (!bytes) Log::Error("Resources: cannot read " + file + ": " + bytes.error());
  return bytes;
}

// Loads one file (path relative to the root, with its extension) into a new asset; null on failure.
template <class T>
std::shared_ptr<T> LoadFile(const std::string& file);

// A failed load is not remembered, so a broken file is read and logged again on the next request.
template <class T>
std::shared_ptr<T> Cached(const std::string& file) {
  auto& shelf = Kind<T>::shelf();
  if (auto it = shelf.find(file); it != shelf.end()) return it->second;
  auto asset = LoadFile<T>(file);
  if (asset) shelf.emplace(file, asset);
  return asset;
}

// Only the checks made before unpacking run here. A file whose pixel data turns out bad still
// gives a texture, which logs and stays transparent when it is first used.
template <>
std::shared_ptr<Texture2D> LoadFile<Texture2D>(const std::string& file) {
  auto bytes = ReadAsset(file);
  if (!bytes) return nullptr;
  auto texture = std::make_shared<Texture2D>(0, 0);
  texture->name = StemOf(file);
  // Unpacked when first used: scenes load whole folders of which a player sees a few pictures.
  if (!texture->LoadImageOnDemand(std::move(*bytes))) {
    Log::Error("Resources: " + file + " is not a usable picture");
    return nullptr;
  }
  return texture;
}

// The texture comes from its own shelf under the same key, so a sprite and a texture of one file
// share their pixels. This specialisation must stay below the Texture2D one, which has to be
// declared before Cached<Texture2D> is used.
template <>
std::shared_ptr<Sprite> LoadFile<Sprite>(const std::string& file) {
  auto texture = Cached<Texture2D>(file);
  if (!texture) return nullptr;
  auto sprite = Sprite::Create(texture, Rect(0, 0, float(texture->width()), float(texture->height())));
  if (sprite) sprite->name = StemOf(file);
  return sprite;
}

template <>
std::shared_ptr<TextAsset> LoadFile<TextAsset>(const std::string& file) {
  auto bytes = ReadAsset(file);
  if (!bytes) return nullptr;
  auto text = std::make_shared<TextAsset>();
  text->name = StemOf(file);
  text->text.assign(bytes->begin(), bytes->end());
  return text;
}

template <>
std::shared_ptr<AudioClip> LoadFile<AudioClip>(const std::string& file) {
  auto bytes = ReadAsset(file);
  if (!bytes) return nullptr;
  return AudioClip::FromWav(*bytes, StemOf(file));
}

bool IsFile(const std::string& file) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(S().root) / file, ec);
}

// A count of 1 means that the shelf is the last holder.
template <class T>
void DropUnused(Shelf<T>& shelf) {
  std::erase_if(shelf, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace

// Cache keys are relative to the root, so entries kept across the change would answer for files of
// the old one. Assets that callers still hold stay alive.
void Resources::SetRoot(std::string root) {
  ClearCache();
  S().root = std::move(root);
}

const std::string& Resources::root() { return S().root; }

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
  std::string clean;
  if (!CheckPath(path, clean)) return nullptr;
  if (clean.empty()) {
    Log::Error(std::string("Resources: Load<") + Kind<T>::name + "> without a path");
    return nullptr;
  }
  auto& shelf = Kind<T>::shelf();
  for (const char* ext : Kind<T>::extensions) {
    std::string file = clean + ext;
    // The shelf is asked before the disk, so a cached asset costs no file check and is found even
    // if its file has gone.
    if (auto it = shelf.find(file); it != shelf.end()) return it->second;
    // The first extension with a file decides: if that file fails to load the result is null, and
    // the next extension is not tried.
    if (IsFile(file)) return Cached<T>(file);
  }
  WarnOnce(std::string("Resources: no ") + Kind<T>::name + " at \"" + clean + "\"");
  return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> Resources::LoadAll(std::string_view folder) {
  std::string clean;
  if (!CheckPath(folder, clean)) return {};
  const fs::path dir = fs::path(S().root) / clean;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    WarnOnce("Resources: no folder \"" + clean + "\"");
    return {};
  }

  struct Entry {
    std::string stem;
    std::size_t extIndex;
    std::string file;
  };
  std::vector<Entry> entries;
  // With an error code the listing stops instead of throwing, and the files found up to then are
  // still loaded.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const fs::path& p = it->path();
    const std::string ext = p.extension().string();
    const auto& exts = Kind<T>::extensions;
    auto match = std::find_if(exts.begin(), exts.end(), [&](const char* e) { return ext == e; });
    if (match == exts.end()) continue;
    std::string file = clean.empty() ? p.filename().string() : clean + "/" + p.filename().string();
    entries.push_back({p.stem().string(), std::size_t(match - exts.begin()), std::move(file)});
  }
  if (ec) Log::Error("Resources: cannot list the folder \"" + clean + "\": " + ec.message());

  // A directory is listed in no particular order. Files with one stem are all kept, the preferred
  // extension first: table.csv, then table.txt.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.stem != b.stem) return NaturalLess(a.stem, b.stem);
    return a.extIndex < b.extIndex;
  });
  std::vector<std::shared_ptr<T>> assets;
  assets.reserve(entries.size());
  for (const auto& e : entries)
    if (auto asset = Cached<T>(e.file)) assets.push_back(std::move(asset));
  return assets;
}

// A texture held by its shelf and by one unused sprite has a count of 2; dropping the sprite
// brings it to 1, so both go in one call.
void Resources::UnloadUnusedAssets() {
  auto& s = S();
  DropUnused(s.sprites);  // before the textures they hold
  DropUnused(s.textures);
  DropUnused(s.texts);
  DropUnused(s.clips);
}

void Resources::ReleaseIdlePixels(float idleSeconds) {
  static float nextLook = 0;
  const float now = Time::unscaledTime();
  // After a look at 10.0 nextLook is 10.5, so a call at 10.2 returns and one at 10.6 looks. With
  // the clock back at 0.1, more than a second before nextLook, it looks too.
  if (now < nextLook && now > nextLook - 1.0f) return;  // a clock set back (a new run) looks at once
  nextLook = now + 0.5f;
  for (auto& [file, texture] : S().textures)
    if (texture->holdsUnpackedPixels() && texture->lastPixelUse() + idleSeconds < now) texture->ReleaseUnpacked();
}

void Resources::ClearCache() {
  auto& s = S();
  s.sprites.clear();
  s.textures.clear();
  s.texts.clear();
  s.clips.clear();
  s.warned.clear();
}

bool Resources::NaturalLess(std::string_view a, std::string_view b) {
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      // Leading zeros are skipped before the runs are measured. For "a9" and "a10" the runs are 1
      // and 2 digits long, so "a9" comes first.
      std::size_t ai = i, bj = j;
      while (ai < a.size() && a[ai] == '0') ++ai;
      while (bj < b.size() && b[bj] == '0') ++bj;
      std::size_t ae = ai, be = bj;
      while (ae < a.size() && isDigit(a[ae])) ++ae;
      while (be < b.size() && isDigit(b[be])) ++be;
      // Without leading zeros the longer run is the larger number.
      if (ae - ai != be - bj) return ae - ai < be - bj;
      // Digit runs of equal length sort as text just as they do as numbers, so no conversion can
      // overflow.
      if (int c = a.substr(ai, ae - ai).compare(b.substr(bj, be - bj)); c != 0) return c < 0;
      i = ae;
      j = be;
      continue;
    }
    // Plain char may be signed; the casts keep bytes from 0x80 up behind ASCII.
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[j]);
    if (ca != cb) return ca < cb;
    ++i;
    ++j;
  }
  if (i < a.size() || j < b.size()) return j < b.size() && i >= a.size();
  // Equal as numbers ("01" and "1"): fall back to the bytes so the order stays strict.
  return a < b;
}

// The template bodies are visible only here, so each supported type is instantiated here. A new
// type also needs a Kind and a LoadFile.
template std::shared_ptr<Texture2D> Resources::Load<Texture2D>(std::string_view);
template std::shared_ptr<Sprite> Resources::Load<Sprite>(std::string_view);
template std::shared_ptr<TextAsset> Resources::Load<TextAsset>(std::string_view);
template std::shared_ptr<AudioClip> Resources::Load<AudioClip>(std::string_view);
template std::vector<std::shared_ptr<Texture2D>> Resources::LoadAll<Texture2D>(std::string_view);
template std::vector<std::shared_ptr<Sprite>> Resources::LoadAll<Sprite>(std::string_view);
template std::vector<std::shared_ptr<TextAsset>> Resources::LoadAll<TextAsset>(std::string_view);
template std::vector<std::shared_ptr<AudioClip>> Resources::LoadAll<AudioClip>(std::string_view);

}  // namespace engine
