#pragma once
// CPU texture: bytes in the texture's format, row 0 = bottom row (v = 0). Apply() is the upload:
// the renderer only ever sees the bytes of the last Apply (bytes an owner shares, see
// ShareRawTextureData, it reads as they are, and the owner uploads every change before a draw).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Png.h"
#include "engine/math/Color.h"

namespace engine {

enum class TextureFormat { RGBA32, ARGB32, RGB24 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

// A rectangle of texels [x0, x1) x [y0, y1), row 0 at the bottom.
struct TexelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const TexelRect&) const = default;
};

class Texture2D {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
  virtual ~Texture2D();
  // A copy owns its bytes, even when the original shares its owner's (ShareRawTextureData).
  Texture2D(const Texture2D& other);
  Texture2D& operator=(const Texture2D& other);

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  bool isReadable = true;

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  static int BytesPerPixel(TextureFormat f);

  // Pixel access (x, y clamped or wrapped as wrapMode says). Reads give floats = byte / 255.
  Color GetPixel(int x, int y) const;
  Color GetPixelBilinear(float u, float v) const;
  std::vector<Color32> GetPixels32() const;   // row by row from the bottom, RGBA order
  std::vector<Color> GetPixels() const;
  void SetPixel(int x, int y, Color c);       // float -> byte rounds half to even
  void SetPixels(std::span<const Color> colors);
  void SetPixels32(std::span<const Color32> colors);

  // Raw bytes in the texture's own format; a load of the wrong size is refused with a log line.
  [[nodiscard]] bool LoadRawTextureData(std::span<const std::uint8_t> data);
  std::span<const std::uint8_t> GetRawTextureData() const {
    Unpack();
    return *data_;
  }
  std::vector<std::uint8_t>& rawData() { return Writable(); }
  // LoadRawTextureData and Apply in one, for the texels of `rect` only: the rest of `data` must equal
  // what the texture holds. An RGBA32 texture copies the rectangle's bytes once; the renderer then
  // converts only that rectangle. Refused (logged) when data has the wrong size.
  // When data is the texture's own bytes (shared by ShareRawTextureData) nothing is copied at all.
  [[nodiscard]] bool ApplyRawTextureData(std::span<const std::uint8_t> data, TexelRect rect);
  // Makes `bytes` the texture's bytes, shared with an owner that paints into them and sends every
  // change with ApplyRawTextureData(*bytes, rect) before the next draw, so an upload writes nothing
  // and the renderer reads the owner's pixels. The owner keeps their size. A write through the
  // texture itself (rawData, SetPixel, a load) first gives it bytes of its own, as does a copy; the
  // owner's next whole upload shares them again. Refused (logged) when the size is wrong.
  [[nodiscard]] bool ShareRawTextureData(std::shared_ptr<std::vector<std::uint8_t>> bytes);
  // Whether the texture's bytes are the ones its owner shared.
  bool sharesOwnerBytes() const { return sharedData_; }

  // Upload the CPU bytes; counted so tests can assert one upload per frame. makeNoLongerReadable
  // drops the CPU bytes afterwards: pixel reads and writes and EncodeToPNG are then refused (logged).
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  int uploadCount() const { return uploadCount_; }
  std::uint64_t uploadVersion() const { return uploadVersion_; }
  // The uploaded picture as RGBA32 bytes, row 0 = bottom (what the renderer draws): width * height * 4
  // bytes, or empty before the first Apply and after Reinitialize. uploadVersion changes with every
  // upload and is never reused by another texture, so a renderer cache can key on it.
  const std::vector<std::uint8_t>& uploadedRGBA() const;
  // The texels that the uploads after `version` changed. False when that is not known (a whole
  // upload, or too many uploads ago): then every texel may have changed.
  bool ChangedSince(std::uint64_t version, TexelRect& changed) const;

  // New size and format; contents become transparent black.
  bool Reinitialize(int width, int height, TextureFormat format);
  bool Reinitialize(int width, int height) { return Reinitialize(width, height, format_); }

  // PNG in and out (through the engine's codec). LoadImage replaces size and contents, makes the
  // format RGBA32 and applies; a file that does not decode leaves the texture as it was.
  [[nodiscard]] bool LoadImage(std::span<const std::uint8_t> png);
  // The same for a picture that may never be shown: only the file's structure and size are checked
  // now, its pixels are unpacked at their first use (a read, a write, a draw). Until something
  // writes to the texture, ReleaseUnpacked lets the unpacked pixels go (the file's bytes stay) and
  // the next use unpacks them again. A file that then fails to unpack gives transparent pixels, logged.
  [[nodiscard]] bool LoadImageOnDemand(std::vector<std::uint8_t> png);
  // True when the pixels were let go: the texture still equals its file and was unpacked.
  bool ReleaseUnpacked() const;
  bool holdsUnpackedPixels() const { return !packed_; }
  // Time::unscaledTime of the last use of the pixels (a read, a write, a draw's conversion).
  float lastPixelUse() const { return lastPixelUse_; }
  // RGB24 gives an RGB file, the other formats RGBA. Empty (logged) when the texture is not readable.
  std::vector<std::uint8_t> EncodeToPNG() const;  // fast settings (PngEncodeOptions{})
  std::vector<std::uint8_t> EncodeToPNG(const PngEncodeOptions& options) const;

  // The shared 4 x 4 opaque black texture.
  static std::shared_ptr<Texture2D> blackTexture();
  static std::shared_ptr<Texture2D> whiteTexture();

  static constexpr int kMaxSide = 16384;

  // Called with every texture as it is destroyed, so a cache keyed on textures can forget it.
  static void SetDestroyedHook(void (*hook)(const Texture2D*));

 private:
  bool CanRead(const char* what) const;
  void Unpack() const;
  void ForgetFile();
  std::size_t ExpectedBytes() const;
  int WrapX(int x) const;
  int WrapY(int y) const;
  Color32 Read(int x, int y) const;

  using Bytes = std::vector<std::uint8_t>;
  // data_ for writes that keep the other bytes; Replaceable for writes of every byte.
  Bytes& Writable();
  Bytes& Replaceable();
  // Ends sharing the owner's bytes: the texture takes bytes of its own, with their contents or
  // (for a write of every byte) without.
  void StopSharing(bool keepContents);
  std::shared_ptr<Bytes> TakeSpare();
  void NoteUpload(TexelRect rect);

  int width_ = 0, height_ = 0;
  TextureFormat format_ = TextureFormat::RGBA32;
  // After an Apply of an RGBA32 texture data_ and uploaded_ are one buffer until the next write,
  // so an upload costs no copy of its own.
  // Unpacking on demand and releasing change no visible contents, so const readers may do both.
  mutable std::shared_ptr<Bytes> data_;
  mutable std::shared_ptr<Bytes> uploaded_;
  mutable std::shared_ptr<Bytes> spare_;  // a former upload, reused by the next whole write
  mutable std::shared_ptr<const Bytes> png_;  // the file the pixels still equal, while nothing wrote to them
  mutable bool packed_ = false;               // the pixels are in png_ only
  std::shared_ptr<Bytes> owner_;              // the bytes an owner shared, while it may upload them again
  bool sharedData_ = false;                   // data_ is owner_
  mutable float lastPixelUse_ = 0;
  bool writtenSinceApply_ = true;
  int uploadCount_ = 0;
  std::uint64_t uploadVersion_ = 0;
  struct Change {
    std::uint64_t version = 0;
    TexelRect rect;
    bool whole = true;
  };
  static constexpr std::size_t kChanges = 16;
  Change changes_[kChanges];
  std::size_t changeCount_ = 0;
  mutable bool warnedUnreadable_ = false;
};

}  // namespace engine
