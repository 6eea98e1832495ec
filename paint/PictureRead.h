#pragma once
// Reading pictures into the engine's byte buffers. Every channel becomes truncate(channel * 255) of
// the platform's float reading; for 8-bit pictures (float = byte / 255) that is the byte itself, so
// the bytes are taken as they are.
#include <cstdint>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace Pinxel {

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
