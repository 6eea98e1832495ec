#pragma once
// Reading pictures into the engine's byte buffers. Every channel becomes truncate(channel * 255) of
// the platform's float reading; for 8-bit pictures (float = byte / 255) that is the byte itself, so
// the bytes are taken as they are.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace Pinxel {

// Bytes that many hold and none writes (a pattern, a clearing picture): copying one copies a pointer.
// Assigning new bytes replaces the buffer; it is never changed in place.
class SharedBytes {
 public:
  using Bytes = std::vector<std::uint8_t>;
  SharedBytes() = default;
  SharedBytes(Bytes bytes) : bytes_(std::make_shared<const Bytes>(std::move(bytes))) {}
  explicit SharedBytes(std::shared_ptr<const Bytes> bytes) : bytes_(std::move(bytes)) {}

  std::size_t size() const { return bytes_ ? bytes_->size() : 0; }
  bool empty() const { return size() == 0; }
  const std::uint8_t* data() const { return bytes_ ? bytes_->data() : nullptr; }
  std::uint8_t operator[](std::size_t i) const { return (*bytes_)[i]; }
  const std::uint8_t* begin() const { return data(); }
  const std::uint8_t* end() const { return data() + size(); }
  operator std::span<const std::uint8_t>() const { return {data(), size()}; }
  const std::shared_ptr<const Bytes>& buffer() const { return bytes_; }

  friend bool operator==(const SharedBytes& a, std::span<const std::uint8_t> b) {
    return a.size() == b.size() && (a.empty() || std::equal(a.begin(), a.end(), b.begin()));
  }
  friend bool operator==(const SharedBytes& a, const SharedBytes& b) { return a == std::span<const std::uint8_t>(b); }
  friend bool operator==(const SharedBytes& a, const Bytes& b) { return a == std::span<const std::uint8_t>(b); }

 private:
  std::shared_ptr<const Bytes> bytes_;
};

// The bytes as a shared buffer: while anyone holds a buffer with the same bytes, that one is handed
// out again, so identical pictures read by many canvases are kept once.
SharedBytes ShareIdentical(std::span<const std::uint8_t> bytes);
SharedBytes ShareIdentical(std::vector<std::uint8_t>&& bytes);

// A pattern picture row by row and column by column (as ReadPictureRowsAndColumns), both shared
// with every other reader of the same bytes. False (outputs untouched) when it cannot be read.
bool ReadSharedPattern(const engine::Texture2D& picture, SharedBytes& rows, SharedBytes& columns);

// The picture at its own size, row by row from row 0, x fastest. False (out untouched) when the
// picture cannot be read.
bool ReadPictureRows(const engine::Texture2D& picture, std::vector<std::uint8_t>& out);

// The picture at its own size both row by row and column by column (column 0 first, y fastest):
// patterns keep the column layout and a row copy for the stamps.
bool ReadPictureRowsAndColumns(const engine::Texture2D& picture, std::vector<std::uint8_t>& rows,
                               std::vector<std::uint8_t>& columns);

// width x height pixels row by row; a picture of another size is read through its wrap mode,
// as single-pixel reads would.
bool ReadPictureRowsAt(const engine::Texture2D& picture, int width, int height, std::vector<std::uint8_t>& out);

}  // namespace Pinxel
