/*
 * Keeps a picture's pixels in memory and publishes them in numbered versions. Reads and writes
 * work on data_, in the texture's own format; Apply and ApplyRawTextureData publish it as
 * uploaded_, which is RGBA and may be the same buffer, and note the changed rectangle for
 * ChangedSince. The setters therefore fetch their buffer through Writable or Replaceable, which
 * separate the two first. A texture loaded on demand holds just its PNG while packed_ is set, so
 * Unpack has to run before data_ is used. The bytes can also belong to an outside owner who paints
 * into them directly (owner_, sharedData_).
 */
#include "engine/assets/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

static_assert(sizeof(Color32) == 4, "Color32 is copied as RGBA bytes");

// One counter serves all textures, so uploads of different textures do not get equal numbers, and
// 0 is not handed out.
std::uint64_t NextUploadVersion() {
  static std::uint64_t version = 0;
  return ++version;
}

bool ValidSize(int width, int height) {
  return width >= 0 && height >= 0 && width <= Texture2D::kMaxSide && height <= Texture2D::kMaxSide;
}

void LogBadSize(int width, int height) {
  Log::Error("Texture2D: invalid size " + std::to_string(width) + " x " + std::to_string(height));
}

// RGB24 has no alpha and reads as opaque; Encode drops the alpha for it, so a written one does not
// come back.
inline Color32 Decode(const std::uint8_t* p, TextureFormat f) {
  switch (f) {
    case TextureFormat::RGBA32: return {p[0], p[1], p[2], p[3]};
    case TextureFormat::ARGB32: return {p[1], p[2], p[3], p[0]};
    case TextureFormat::RGB24: return {p[0], p[1], p[2], 255};
  }
  return {};
}

inline void Encode(std::uint8_t* p, TextureFormat f, Color32 c) {
  switch (f) {
    case TextureFormat::RGBA32: p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a; return;
    case TextureFormat::ARGB32: p[0] = c.a; p[1] = c.r; p[2] = c.g; p[3] = c.b; return;
    case TextureFormat::RGB24: p[0] = c.r; p[1] = c.g; p[2] = c.b; return;
  }
}

// Copies the picture into RGBA order, 4 bytes a pixel.
void ToRGBA(const std::vector<std::uint8_t>& src, TextureFormat f, std::vector<std::uint8_t>& dst) {
  const std::size_t bpp = std::size_t(Texture2D::BytesPerPixel(f));
  const std::size_t pixels = src.size() / bpp;
  if (f == TextureFormat::RGBA32) {
    dst = src;
    return;
  }
  dst.resize(pixels * 4);
  const std::uint8_t* s = src.data();
  std::uint8_t* d = dst.data();
  if (f == TextureFormat::ARGB32) {
    for (std::size_t i = 0; i < pixels; ++i, s += 4, d += 4) {
      d[0] = s[1]; d[1] = s[2]; d[2] = s[3]; d[3] = s[0];
    }
  } else {
    for (std::size_t i = 0; i < pixels; ++i, s += 3, d += 4) {
      d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; d[3] = 255;
    }
  }
}

// An empty rectangle must be left out, since its corners would still count: {0,0,0,0} with
// {5,5,8,8} would give {0,0,8,8}.
TexelRect Union(TexelRect a, TexelRect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Writes the texels of rect from RGBA rows `from` into `to` (both whole pictures of one width).
void CopyRectRows(std::span<const std::uint8_t> from, TexelRect rect, int width, std::vector<std::uint8_t>& to) {
  // The rectangle must already be clipped to the picture. With width 10, x0 = 2 and x1 = 5, each
  // row has 12 bytes copied from byte 8 on.
  const std::size_t rowBytes = std::size_t(width) * 4;
  const std::size_t offset = std::size_t(rect.x0) * 4, count = std::size_t(rect.x1 - rect.x0) * 4;
  if (count == rowBytes) {
    // Whole rows are one block.
    const std::size_t at = std::size_t(rect.y0) * rowBytes;
    std::memcpy(to.data() + at, from.data() + at, std::size_t(rect.y1 - rect.y0) * rowBytes);
    return;
  }
  for (int y = rect.y0; y < rect.y1; ++y)
    std::memcpy(to.data() + std::size_t(y) * rowBytes + offset, from.data() + std::size_t(y) * rowBytes + offset, count);
}

// The smallest rectangle holding every texel where two RGBA pictures of one size differ.
TexelRect Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width, int height) {
  // Starts inside out, so that the first differing row sets all four sides; if nothing differs it
  // stays that way and counts as empty.
  TexelRect out{width, height, 0, 0};
  const std::size_t w = std::size_t(width);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* ra = a.data() + std::size_t(y) * w * 4;
    const std::uint8_t* rb = b.data() + std::size_t(y) * w * 4;
    if (std::memcmp(ra, rb, w * 4) == 0) continue;
    // The row is known to differ, so both scans end without a bounds check. If texels 3 and 5
    // differ, first is 3 and last is 6, one past the end.
    std::size_t first = 0, last = w;
    while (std::memcmp(ra + first * 4, rb + first * 4, 4) == 0) ++first;
    while (std::memcmp(ra + (last - 1) * 4, rb + (last - 1) * 4, 4) == 0) --last;
    out = {std::min(out.x0, int(first)), std::min(out.y0, y), std::max(out.x1, int(last)), y + 1};
  }
  return out.empty() ? TexelRect{} : out;
}

// One hook for the whole process: setting another replaces it, and null switches it off.
void (*destroyedHook)(const Texture2D*) = nullptr;

std::shared_ptr<Texture2D> MakeSolid(const char* name, Color32 c) {
  auto t = std::make_shared<Texture2D>(4, 4);
  t->name = name;
  std::vector<Color32> fill(16, c);
  t->SetPixels32(fill);
  t->Apply(false);
  return t;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain*/) : format_(format) {
  // Mip levels are not kept: the software renderer samples level 0 only.
  if (!ValidSize(width, height)) {
    LogBadSize(width, height);
    width = height = 0;
  }
  width_ = width;
  height_ = height;
  data_ = std::make_shared<Bytes>(ExpectedBytes(), 0);
}

Texture2D::~Texture2D() {
  if (destroyedHook) destroyedHook(this);
}

void Texture2D::SetDestroyedHook(void (*hook)(const Texture2D*)) { destroyedHook = hook; }

// Also stamps the last use when nothing is packed, which puts off the release of pixels in use.
// data_ and uploaded_ end as one buffer, as after Apply on RGBA32. No new version is given,
// because LoadImageOnDemand has already announced these pixels.
void Texture2D::Unpack() const {
  lastPixelUse_ = Time::unscaledTime();
  if (!packed_) return;
  packed_ = false;
  auto pixels = std::make_shared<Bytes>();
  if (auto image = DecodePng(*png_, {width_, height_})) {
    pixels->swap(image->rgba);
  } else {
    Log::Error("Texture2D: the picture '" + name + "' could not be unpacked; it stays transparent");
    pixels->assign(ExpectedBytes(), 0);
    png_.reset();  // these pixels are no longer what the file holds
  }
  data_ = pixels;
  uploaded_ = std::move(pixels);
}

// Must run before pixels change. It unpacks first, since the file may be their only copy, then
// drops the file so that ReleaseUnpacked cannot throw the changes away.
void Texture2D::ForgetFile() {
  Unpack();
  png_.reset();
}

// png_ is set only while the pixels equal the file, so Unpack can bring them back. data_ gets a
// new empty buffer instead of being cleared, because a copied texture may share the old one.
bool Texture2D::ReleaseUnpacked() const {
  if (!png_ || packed_) return false;
  data_ = std::make_shared<Bytes>();
  uploaded_.reset();
  spare_.reset();
  packed_ = true;
  return true;
}

Texture2D::Texture2D(const Texture2D& other) { *this = other; }

Texture2D& Texture2D::operator=(const Texture2D& other) {
  if (this == &other) return *this;
  name = other.name;
  filterMode = other.filterMode;
  wrapMode = other.wrapMode;
  isReadable = other.isReadable;
  width_ = other.width_;
  height_ = other.height_;
  format_ = other.format_;
  data_ = other.data_;
  uploaded_ = other.uploaded_;
  spare_ = other.spare_;
  png_ = other.png_;
  packed_ = other.packed_;
  lastPixelUse_ = other.lastPixelUse_;
  writtenSinceApply_ = other.writtenSinceApply_;
  uploadCount_ = other.uploadCount_;
  uploadVersion_ = other.uploadVersion_;
  std::copy(std::begin(other.changes_), std::end(other.changes_), std::begin(changes_));
  changeCount_ = other.changeCount_;
  warnedUnreadable_ = other.warnedUnreadable_;
  // The owner goes on painting into its bytes; the copy keeps them as they are now.
  owner_.reset();
  sharedData_ = false;
  if (other.owner_) {
    if (data_ == other.owner_) data_ = std::make_shared<Bytes>(*other.owner_);
    // If data and upload were one buffer they must be one here too: Writable knows by their
    // equality that it has to separate them.
    if (uploaded_ == other.owner_) uploaded_ = other.data_ == other.owner_ ? data_ : std::make_shared<Bytes>(*other.owner_);
    if (spare_ == other.owner_) spare_.reset();
  }
  return *this;
}

// Moves the texture from the owner's bytes to its own. owner_ is kept, so that ApplyRawTextureData
// can return to sharing when the owner sends everything. Without keepContents the new bytes have
// the right size but arbitrary values.
void Texture2D::StopSharing(bool keepContents) {
  sharedData_ = false;
  std::shared_ptr<Bytes> own = TakeSpare();
  if (keepContents) {
    own->assign(data_->begin(), data_->end());
  } else {
    own->resize(data_->size());
  }
  data_ = std::move(own);
}

// For partial writes: texels not written keep their values. When data_ is also the upload, the
// first write copies the picture and leaves the upload as it was; later writes go straight to that
// copy. Do not keep the reference across Apply, which can make the two one again.
Texture2D::Bytes& Texture2D::Writable() {
  ForgetFile();
  writtenSinceApply_ = true;
  if (sharedData_) {
    StopSharing(true);
  } else if (data_ == uploaded_) {
    std::shared_ptr<Bytes> own = TakeSpare();
    own->assign(data_->begin(), data_->end());
    data_ = std::move(own);
  }
  return *data_;
}

// Like Writable but without copying the old pixels, so the caller must overwrite every byte and
// has to check the size of its input beforehand.
Texture2D::Bytes& Texture2D::Replaceable() {
  ForgetFile();
  writtenSinceApply_ = true;
  if (sharedData_) {
    StopSharing(false);
  } else if (data_ == uploaded_) {
    const std::size_t size = data_->size();
    data_ = TakeSpare();
    data_->resize(size);
  }
  return *data_;
}

// The spare is reused only if nobody else holds it and it is not the owner's. The result is empty
// or full of old pixels, perhaps of another size, so it must be assigned or resized.
std::shared_ptr<Texture2D::Bytes> Texture2D::TakeSpare() {
  if (spare_ && spare_.use_count() == 1 && spare_ != owner_) return std::exchange(spare_, nullptr);
  return std::make_shared<Bytes>();
}

// changes_ is a ring in which the newest entry replaces the oldest once kChanges are stored.
// changeCount_ goes on counting, so the newest is found at changeCount_ - 1.
void Texture2D::NoteUpload(TexelRect rect) {
  ++uploadCount_;
  uploadVersion_ = NextUploadVersion();
  const bool whole = rect.x0 <= 0 && rect.y0 <= 0 && rect.x1 >= width_ && rect.y1 >= height_;
  changes_[changeCount_ % kChanges] = {uploadVersion_, rect, whole};
  ++changeCount_;
  writtenSinceApply_ = false;
}

const std::vector<std::uint8_t>& Texture2D::uploadedRGBA() const {
  static const Bytes none;
  Unpack();
  return uploaded_ ? *uploaded_ : none;
}

// True means that a reader holding this version need only refresh `changed`, which is empty if it
// is up to date; false means the whole picture. With uploads 5, 7 and 9, a reader at 5 gets the
// union of the rectangles of 7 and 9. One at 6 gets false, as does one whose version has left the
// ring.
bool Texture2D::ChangedSince(std::uint64_t version, TexelRect& changed) const {
  changed = {};
  if (version == uploadVersion_) return true;
  // Walk back from the newest upload until the one the caller has seen.
  const std::size_t kept = changeCount_ < kChanges ? changeCount_ : kChanges;
  for (std::size_t i = 0; i < kept; ++i) {
    const Change& c = changes_[(changeCount_ - 1 - i) % kChanges];
    if (c.version <= version) return c.version == version;
    if (c.whole) return false;
    if (changed.empty()) {
      changed = c.rect;
    } else {
      changed = {std::min(changed.x0, c.rect.x0), std::min(changed.y0, c.rect.y0), std::max(changed.x1, c.rect.x1),
                 std::max(changed.y1, c.rect.y1)};
    }
  }
  return false;
}

int Texture2D::BytesPerPixel(TextureFormat f) { return f == TextureFormat::RGB24 ? 3 : 4; }

std::size_t Texture2D::ExpectedBytes() const { return std::size_t(width_) * std::size_t(height_) * BytesPerPixel(format_); }

// Unpacks first, since data_ is empty while packed. An empty texture is turned away silently, an
// unreadable one is logged once. True guarantees sides of at least 1, on which the division and
// clamping in WrapX and WrapY rely.
bool Texture2D::CanRead(const char* what) const {
  Unpack();
  if (isReadable && data_->size() == ExpectedBytes() && width_ > 0 && height_ > 0) return true;
  if (width_ == 0 || height_ == 0) return false;
  if (!warnedUnreadable_) {
    warnedUnreadable_ = true;
    Log::Error(std::string("Texture2D: ") + what + " on texture '" + name + "', which is not readable");
  }
  return false;
}

// Modes other than Clamp repeat. With width 4, x = 5 gives 3 clamped and 1 repeated; for x = -1
// the remainder is -1, as % keeps the sign, and becomes 3.
int Texture2D::WrapX(int x) const {
  if (wrapMode == TextureWrapMode::Clamp) return std::clamp(x, 0, width_ - 1);
  int m = x % width_;
  return m < 0 ? m + width_ : m;
}

int Texture2D::WrapY(int y) const {
  if (wrapMode == TextureWrapMode::Clamp) return std::clamp(y, 0, height_ - 1);
  int m = y % height_;
  return m < 0 ? m + height_ : m;
}

Color32 Texture2D::Read(int x, int y) const {
  const std::size_t i = (std::size_t(WrapY(y)) * std::size_t(width_) + std::size_t(WrapX(x))) * BytesPerPixel(format_);
  return Decode(data_->data() + i, format_);
}

Color Texture2D::GetPixel(int x, int y) const {
  if (!CanRead("GetPixel")) return Color::clear();
  return Color(Read(x, y));
}

// For width 4, u = 0.5 gives fx = 1.5, an equal mix of texels 1 and 2. u = 0 gives -0.5, texels -1
// and 0: both are texel 0 when clamped, the last and the first when repeated.
Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (!CanRead("GetPixelBilinear")) return Color::clear();
  // Texel centres sit at half-integers.
  float fx = u * float(width_) - 0.5f, fy = v * float(height_) - 0.5f;
  if (!std::isfinite(fx)) fx = 0;
  if (!std::isfinite(fy)) fy = 0;
  const float x0f = std::floor(fx), y0f = std::floor(fy);
  const float tx = fx - x0f, ty = fy - y0f;
  // Casting a float beyond int's range is undefined, and a limit of 2e9 leaves room for the + 1
  // below.
  const int x0 = int(std::clamp(x0f, -2.0e9f, 2.0e9f)), y0 = int(std::clamp(y0f, -2.0e9f, 2.0e9f));
  const Color c00(Read(x0, y0)), c10(Read(x0 + 1, y0)), c01(Read(x0, y0 + 1)), c11(Read(x0 + 1, y0 + 1));
  auto lerp = [](const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  };
  return lerp(lerp(c00, c10, tx), lerp(c01, c11, tx), ty);
}

std::vector<Color32> Texture2D::GetPixels32() const {
  if (!CanRead("GetPixels32")) return {};
  std::vector<Color32> out(std::size_t(width_) * std::size_t(height_));
  if (format_ == TextureFormat::RGBA32) {
    std::memcpy(out.data(), data_->data(), data_->size());
    return out;
  }
  const std::size_t bpp = std::size_t(BytesPerPixel(format_));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = Decode(data_->data() + i * bpp, format_);
  return out;
}

std::vector<Color> Texture2D::GetPixels() const {
  if (!CanRead("GetPixels")) return {};
  std::vector<Color> out(std::size_t(width_) * std::size_t(height_));
  const std::size_t bpp = std::size_t(BytesPerPixel(format_));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = Color(Decode(data_->data() + i * bpp, format_));
  return out;
}

// Changes data_ only; the upload follows with Apply. Coordinates outside the picture wrap or clamp
// as for reading.
void Texture2D::SetPixel(int x, int y, Color c) {
  if (!CanRead("SetPixel")) return;
  const std::size_t i = (std::size_t(WrapY(y)) * std::size_t(width_) + std::size_t(WrapX(x))) * BytesPerPixel(format_);
  Encode(Writable().data() + i, format_, Color32(c));
}

void Texture2D::SetPixels(std::span<const Color> colors) {
  if (!CanRead("SetPixels")) return;
  if (colors.size() != std::size_t(width_) * std::size_t(height_)) {
    Log::Error("Texture2D: SetPixels on '" + name + "' refused: " + std::to_string(colors.size()) + " colours for " +
               std::to_string(width_) + " x " + std::to_string(height_) + " pixels");
    return;
  }
  const std::size_t bpp = std::size_t(BytesPerPixel(format_));
  Bytes& data = Replaceable();
  for (std::size_t i = 0; i < colors.size(); ++i) Encode(data.data() + i * bpp, format_, Color32(colors[i]));
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
  if (!CanRead("SetPixels32")) return;
  // Checked before Replaceable, which may give up the old pixels.
  if (colors.size() != std::size_t(width_) * std::size_t(height_)) {
    Log::Error("Texture2D: SetPixels32 on '" + name + "' refused: " + std::to_string(colors.size()) + " colours for " +
               std::to_string(width_) + " x " + std::to_string(height_) + " pixels");
    return;
  }
  Bytes& data = Replaceable();
  if (format_ == TextureFormat::RGBA32) {
    std::memcpy(data.data(), colors.data(), data.size());
    return;
  }
  const std::size_t bpp = std::size_t(BytesPerPixel(format_));
  for (std::size_t i = 0; i < colors.size(); ++i) Encode(data.data() + i * bpp, format_, colors[i]);
}

bool Texture2D::LoadRawTextureData(std::span<const std::uint8_t> data) {
  const std::size_t expected = ExpectedBytes();
  if (data.size() != expected) {
    Log::Error("Texture2D: LoadRawTextureData on '" + name + "' refused: " + std::to_string(data.size()) +
               " bytes given, " + std::to_string(expected) + " expected");
    return false;
  }
  Bytes& bytes = Replaceable();
  if (!data.empty()) std::memcpy(bytes.data(), data.data(), data.size());
  return true;
}

// Loads and uploads in one step. `data` is the whole picture even though usually only `rect` of it
// is taken; other formats and a first upload take all of it.
bool Texture2D::ApplyRawTextureData(std::span<const std::uint8_t> data, TexelRect rect) {
  ForgetFile();
  const std::size_t expected = ExpectedBytes();
  if (data.size() != expected || data_->size() != expected) {
    Log::Error("Texture2D: ApplyRawTextureData on '" + name + "' refused: " + std::to_string(data.size()) +
               " bytes given, " + std::to_string(expected) + " expected");
    return false;
  }
  rect = {std::max(rect.x0, 0), std::max(rect.y0, 0), std::min(rect.x1, width_), std::min(rect.y1, height_)};
  if (rect.empty()) return true;
  const bool whole = rect == TexelRect{0, 0, width_, height_};
  if (whole && !sharedData_ && owner_ && data.data() == owner_->data()) {
    // The owner sends all of its bytes: they are the texture's bytes again.
    data_ = owner_;
    sharedData_ = true;
    writtenSinceApply_ = true;
    spare_.reset();
  }
  // The owner painted straight into the texture's bytes: there is nothing to copy.
  const bool inPlace = data.data() == data_->data();
  if (format_ != TextureFormat::RGBA32 || !uploaded_ || uploaded_->size() != expected) {
    // Other formats or a first upload: everything goes, as Apply sends everything.
    if (!inPlace && !LoadRawTextureData(data)) return false;
    Apply(false);
    return true;
  }
  if (data_ != uploaded_) {
    // The bytes were reached for writing since the last upload (often only to be read): the
    // rectangle goes in, and the upload names just the texels that differ from the last one.
    if (!inPlace) CopyRectRows(data, rect, width_, *data_);
    // Texels changed earlier outside the rectangle must be published too: with a change at (2, 2)
    // and the rectangle {5,5,8,8}, the upload names {2,2,8,8}. This has to happen before uploaded_
    // is moved away.
    if (!whole) rect = Union(rect, Differences(*data_, *uploaded_, width_, height_));
    // Shared bytes need no spare: only a write through the texture would use it.
    if (uploaded_.use_count() == 1 && !sharedData_) spare_ = std::move(uploaded_);
    uploaded_ = data_;
    NoteUpload(rect);
    return true;
  }
  // The bytes are the last upload's, so writing the rectangle into them loads and uploads it at once.
  if (!inPlace) CopyRectRows(data, rect, width_, *data_);
  // Nothing is compared here, so when the owner painted in place the rectangle must cover all it
  // changed since the last upload.
  NoteUpload(rect);
  return true;
}

// No copy is made: the owner paints into these bytes and publishes them with ApplyRawTextureData
// or Apply. It must not resize the vector, as the texture counts on its size. Until then the last
// upload stays.
bool Texture2D::ShareRawTextureData(std::shared_ptr<Bytes> bytes) {
  const std::size_t expected = ExpectedBytes();
  if (!bytes || bytes->size() != expected) {
    Log::Error("Texture2D: ShareRawTextureData on '" + name + "' refused: " + std::to_string(bytes ? bytes->size() : 0) +
               " bytes given, " + std::to_string(expected) + " expected");
    return false;
  }
  png_.reset();  // the pixels are the owner's now, not the file's
  packed_ = false;
  owner_ = bytes;
  data_ = std::move(bytes);
  sharedData_ = true;
  spare_.reset();
  writtenSinceApply_ = true;
  return true;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
  Unpack();
  if (data_->size() != ExpectedBytes()) {
    Log::Error("Texture2D: Apply on '" + name + "', whose pixels were released");
    return;
  }
  // For RGBA32 the upload is data_ itself. The previous upload becomes the spare if nobody else
  // holds it, so repeated writing and applying alternates between two buffers instead of
  // allocating.
  if (format_ == TextureFormat::RGBA32) {
    if (uploaded_ != data_) {
      if (uploaded_ && uploaded_.use_count() == 1 && !sharedData_) spare_ = std::move(uploaded_);
      uploaded_ = data_;
    }
  } else {
    if (!uploaded_ || uploaded_.use_count() > 1) uploaded_ = std::make_shared<Bytes>();
    ToRGBA(*data_, format_, *uploaded_);
  }
  NoteUpload({0, 0, width_, height_});
  if (makeNoLongerReadable) {
    isReadable = false;
    // With the file kept, ReleaseUnpacked followed by Unpack would bring the pixels back into
    // data_.
    png_.reset();
    // The owner could go on painting into what the renderer reads.
    if (owner_ && uploaded_ == owner_) uploaded_ = std::make_shared<Bytes>(*owner_);
    owner_.reset();
    sharedData_ = false;
    data_ = std::make_shared<Bytes>();
    spare_.reset();
  }
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format) {
  if (!ValidSize(width, height)) {
    LogBadSize(width, height);
    return false;
  }
  width_ = width;
  height_ = height;
  format_ = format;
  png_.reset();
  packed_ = false;
  data_ = std::make_shared<Bytes>(ExpectedBytes(), 0);
  owner_.reset();
  sharedData_ = false;
  uploaded_.reset();
  spare_.reset();
  writtenSinceApply_ = true;
  // With no entries and a new version, ChangedSince sends a reader of any older version to the
  // whole picture.
  changeCount_ = 0;
  uploadVersion_ = NextUploadVersion();
  warnedUnreadable_ = false;
  return true;
}

// Decodes before touching any member, so a bad file leaves the texture as it was.
bool Texture2D::LoadImage(std::span<const std::uint8_t> png) {
  auto image = DecodePng(png);  // failures are logged by the codec
  if (!image) return false;
  width_ = image->width;
  height_ = image->height;
  format_ = TextureFormat::RGBA32;
  png_.reset();
  packed_ = false;
  data_ = std::make_shared<Bytes>(std::move(image->rgba));
  owner_.reset();
  sharedData_ = false;
  isReadable = true;
  warnedUnreadable_ = false;
  Apply(false);
  return true;
}

bool Texture2D::LoadImageOnDemand(std::vector<std::uint8_t> png) {
  auto size = CheckPng(png);  // failures are logged by the codec
  if (!size) return false;
  width_ = size->width;
  height_ = size->height;
  format_ = TextureFormat::RGBA32;
  png_ = std::make_shared<const Bytes>(std::move(png));
  packed_ = true;
  data_ = std::make_shared<Bytes>();
  owner_.reset();
  sharedData_ = false;
  uploaded_.reset();
  spare_.reset();
  isReadable = true;
  warnedUnreadable_ = false;
  // The version changes although no pixels exist yet; a reader that then asks uploadedRGBA for
  // them has them unpacked.
  NoteUpload({0, 0, width_, height_});  // as LoadImage applies what it loads
  return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const { return EncodeToPNG(PngEncodeOptions{}); }

// Encodes data_, so pixels written but not yet applied are included. RGB24 gives a file without
// alpha; ARGB32 has to be reordered first.
std::vector<std::uint8_t> Texture2D::EncodeToPNG(const PngEncodeOptions& options) const {
  if (!CanRead("EncodeToPNG")) {
    if (width_ == 0 || height_ == 0) Log::Error("Texture2D: EncodeToPNG on the empty texture '" + name + "'");
    return {};
  }
  switch (format_) {
    case TextureFormat::RGBA32: return EncodePng(width_, height_, PngChannels::RGBA, *data_, options);
    case TextureFormat::RGB24: return EncodePng(width_, height_, PngChannels::RGB, *data_, options);
    case TextureFormat::ARGB32: break;
  }
  std::vector<std::uint8_t> rgba;
  ToRGBA(*data_, format_, rgba);
  return EncodePng(width_, height_, PngChannels::RGBA, rgba, options);
}

// One texture serves all callers, so writing to it changes it for everyone; the same goes for
// whiteTexture.
std::shared_ptr<Texture2D> Texture2D::blackTexture() {
  static std::shared_ptr<Texture2D> black = MakeSolid("BlackTexture", {0, 0, 0, 255});
  return black;
}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
  static std::shared_ptr<Texture2D> white = MakeSolid("WhiteTexture", {255, 255, 255, 255});
  return white;
}

}  // namespace engine
