/*
 * Checks the engine's PNG encoder and decoder against libpng and against files put together chunk
 * by chunk. The engine keeps row 0 at the bottom while PNG stores the top row first, so the libpng
 * helpers stay in file order and make the flip visible. The other helpers build files with valid
 * checksums but false sizes, lengths or rows, which lets a test reach one particular refusal.
 * LogCapture then shows by the logged text which check refused the file.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/Png.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PngChannels;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Decodes with libpng's own simplified reader: rows come in file order, top row first.
Bytes ReadTopFirst(const Bytes& file, int& width, int& height) {
  // The simplified API wants the structure zeroed and its version set before the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return {};
  // The output format must be chosen between begin and finish: PNG_IMAGE_SIZE depends on it, and
  // finish converts to it. On failure the result is empty, and the caller's width and height stay
  // untouched if the header can't be read.
  image.format = PNG_FORMAT_RGBA;
  Bytes out(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) return {};
  width = int(image.width);
  height = int(image.height);
  return out;
}

// Writes a file with libpng's simplified writer from top-first rows in the given format.
Bytes WriteWithLibpng(int width, int height, png_uint_32 format, const void* pixels, const void* colormap = nullptr,
                      int colormapEntries = 0) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = format;
  image.colormap_entries = png_uint_32(colormapEntries);
  png_alloc_size_t size = 0;
  // Asks libpng how many bytes the file takes, so that the buffer can be allocated for the real
  // write below.
  if (!png_image_write_get_memory_size(image, size, 0, pixels, 0, colormap)) return {};
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, colormap)) return {};
  // The write stores the number of bytes it used in size, and the buffer is cut to that.
  out.resize(size);
  return out;
}

// Most significant byte first, as PNG stores its integers: 8192 becomes 0, 0, 32, 0.
void PutU32(Bytes& b, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(std::uint8_t(v >> s));
}

// The length counts only the data, while the checksum covers the type and the data. A chunk
// therefore takes 12 bytes more than its data, and an empty end chunk is exactly 12 bytes, a
// number the tests below use for cutting.
void PutChunk(Bytes& b, const char* type, const Bytes& data) {
  PutU32(b, std::uint32_t(data.size()));
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  b.insert(b.end(), body.begin(), body.end());
  PutU32(b, std::uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

// A well-formed signature and header chunk claiming the given size, then an end chunk.
Bytes HeaderOnly(std::uint32_t width, std::uint32_t height) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes ihdr;
  PutU32(ihdr, width);
  PutU32(ihdr, height);
  // Bit depth 8 and colour type 6, which is RGBA, followed by the default compression and filter
  // methods and no interlacing.
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  PutChunk(b, "IHDR", ihdr);
  PutChunk(b, "IEND", {});
  return b;
}

// 3 x 2 picture: bottom row red, top row blue, with a transparent green pixel top-right.
Bytes SamplePicture() {
  // The rows differ so that a flip shows, and the transparent pixel keeps its green, so a codec
  // that drops colour under zero alpha would fail.
  return {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,  // row 0 = bottom
          0, 0, 255, 255, 0, 0, 255, 255, 0, 255, 0, 0};   // row 1 = top
}

}  // namespace

TEST(Png, FilesAreWrittenTopRowFirstAndReadBackBottomRowFirst) {
  // The fast setting may change the compression but not a single pixel.
  for (bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "fast" : "default");
    const Bytes pixels = SamplePicture();
    Bytes file = engine::EncodePng(3, 2, PngChannels::RGBA, pixels, {.fast = fast});
    ASSERT_FALSE(file.empty());

    int w = 0, h = 0;
    Bytes topFirst = ReadTopFirst(file, w, h);
    ASSERT_EQ(topFirst.size(), 24u);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(Bytes(topFirst.begin(), topFirst.begin() + 4), (Bytes{0, 0, 255, 255}));     // blue first
    // A row takes 3 x 4 = 12 bytes, so byte 12 starts the second row of the file, the bottom one.
    EXPECT_EQ(Bytes(topFirst.begin() + 12, topFirst.begin() + 16), (Bytes{255, 0, 0, 255}));  // red last

    auto back = engine::DecodePng(file);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, pixels);
  }
}

TEST(Png, TextureRoundTripKeepsRowZeroAtTheBottom) {
  engine::Texture2D t(2, 2);
  t.SetPixel(0, 0, engine::Color::red());
  t.SetPixel(1, 0, engine::Color::red());
  t.SetPixel(0, 1, engine::Color(0, 0, 1, 0.5f));
  Bytes file = t.EncodeToPNG();
  int w = 0, h = 0;
  Bytes topFirst = ReadTopFirst(file, w, h);
  ASSERT_EQ(topFirst.size(), 16u);
  // Two RGBA pixels make a row of 8 bytes, so index 8 is the red value of the last row's first
  // pixel, and index 2 is the blue value of the first row's.
  EXPECT_EQ(topFirst[8], 255);  // the last row of the file is the red one
  EXPECT_EQ(topFirst[2], 255);  // the first the blue one

  // Starts with another size and format, so loading has to replace both.
  engine::Texture2D back(1, 1, engine::TextureFormat::RGB24);
  ASSERT_TRUE(back.LoadImage(file));
  EXPECT_EQ(back.format(), engine::TextureFormat::RGBA32);
  EXPECT_EQ(back.uploadCount(), 1);
  EXPECT_EQ(back.GetPixels32(), t.GetPixels32());
}

TEST(Png, Rgb24TexturesSaveWithoutAlpha) {
  engine::Texture2D t(2, 1, engine::TextureFormat::RGB24);
  t.SetPixel(1, 0, engine::Color(0.2f, 0.4f, 0.6f, 1));
  Bytes file = t.EncodeToPNG({.fast = false});
  ASSERT_GT(file.size(), 26u);
  // The signature takes 8 bytes, the chunk's length and type 8, width and height another 8. That
  // puts the bit depth at 24 and the colour type at 25.
  EXPECT_EQ(file[24], 8);  // bit depth
  EXPECT_EQ(file[25], PNG_COLOR_TYPE_RGB);
  auto back = engine::DecodePng(file);
  ASSERT_TRUE(back);
  // 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153. The decoder fills in an alpha of 255 for a
  // file without one.
  EXPECT_EQ(back->rgba, (Bytes{0, 0, 0, 255, 51, 102, 153, 255}));
}

TEST(Png, OtherPixelLayoutsAreExpandedToRgba8) {
  // Top-first sources, as libpng's writer takes them.
  const std::uint8_t gray[2] = {0, 200};  // 2 x 1
  const std::uint16_t rgba16[4] = {65535, 0, 32896, 65535};  // 1 x 1, linear 16-bit
  const std::uint8_t indices[2] = {1, 0};
  const std::uint8_t palette[2 * 3] = {10, 20, 30, 40, 50, 60};

  Bytes grayFile = WriteWithLibpng(2, 1, PNG_FORMAT_GRAY, gray);
  auto g = engine::DecodePng(grayFile);
  ASSERT_TRUE(g) << g.error();
  EXPECT_EQ(g->rgba, (Bytes{0, 0, 0, 255, 200, 200, 200, 255}));

  Bytes deepFile = WriteWithLibpng(1, 1, PNG_FORMAT_LINEAR_RGB_ALPHA, rgba16);
  // Makes sure that libpng really wrote 16 bits per channel, otherwise the conversion to 8 would
  // go untested.
  ASSERT_EQ(deepFile[24], 16);
  auto d = engine::DecodePng(deepFile);
  ASSERT_TRUE(d) << d.error();
  // Only the ends of the range are compared: 0 and 65535 stay at the ends, while the value in
  // between depends on the curve from linear to 8-bit colour.
  EXPECT_EQ(d->rgba[0], 255);
  EXPECT_EQ(d->rgba[1], 0);
  EXPECT_EQ(d->rgba[3], 255);

  Bytes paletteFile = WriteWithLibpng(2, 1, PNG_FORMAT_RGB_COLORMAP, indices, palette, 2);
  ASSERT_EQ(paletteFile[25], PNG_COLOR_TYPE_PALETTE);
  auto p = engine::DecodePng(paletteFile);
  ASSERT_TRUE(p) << p.error();
  // The indices are 1 and 0, so the second palette entry comes first.
  EXPECT_EQ(p->rgba, (Bytes{40, 50, 60, 255, 10, 20, 30, 255}));
}

TEST(Png, TruncatedOrDamagedFilesAreRefusedWithAnError) {
  const Bytes good = engine::EncodePng(3, 2, PngChannels::RGBA, SamplePicture());
  ASSERT_GT(good.size(), 60u);
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // The cuts follow the layout of the file. 20 bytes end just after the width, and dropping the
  // last 12 removes exactly the end chunk. Dropping 20 takes that chunk, the 4 checksum bytes
  // before it and the last 4 bytes of image data.
  std::vector<Case> cases = {
      {"empty", {}},
      {"signature only", Bytes(good.begin(), good.begin() + 8)},
      {"half the header", Bytes(good.begin(), good.begin() + 20)},
      {"cut in the data", Bytes(good.begin(), good.begin() + long(good.size()) - 20)},
      {"no end chunk", Bytes(good.begin(), good.end() - 12)},
      {"not a png", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
  };
  Bytes damaged = good;
  damaged.at(damaged.size() - 20) ^= 0x5a;  // inside the image data: the chunk checksum no longer matches
  cases.push_back({"damaged data", damaged});

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    // An empty result alone isn't enough: each refusal must carry a text and be logged.
    auto r = engine::DecodePng(c.bytes);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PNG: could not decode"));
  }
}

TEST(Png, PicturesOverTheSideLimitAreRefusedBeforeDecoding) {
  struct Case {
    // Both sides over the limit, then each side alone by one pixel, then a width that would turn
    // negative in a signed 32-bit integer.
    std::uint32_t w, h;
  } cases[] = {{9000, 9000}, {1, 8193}, {8193, 1}, {0xFFFFFFFFu, 1}};
  for (const auto& c : cases) {
    LogCapture log;
    auto r = engine::DecodePng(HeaderOnly(c.w, c.h));
    EXPECT_FALSE(r) << c.w << " x " << c.h;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "larger than 8192 x 8192")) << c.w << " x " << c.h;
  }
  // At the limit the header is accepted; this one then fails for want of image data.
  LogCapture log;
  // The refusal must come from a later check, so the size message has to be absent.
  EXPECT_FALSE(engine::DecodePng(HeaderOnly(8192, 1)));
  EXPECT_FALSE(log.Contains("larger than"));
}

TEST(Png, APictureOfAnotherSizeThanExpectedIsRefusedFromItsHeader) {
  // 3 x 2 pixels of 4 bytes are 24 bytes.
  const std::vector<std::uint8_t> file = engine::EncodePng(3, 2, engine::PngChannels::RGBA, std::vector<std::uint8_t>(24, 9));
  EXPECT_TRUE(engine::DecodePng(file, {3, 2}));
  EXPECT_TRUE(engine::DecodePng(file));
  const auto size = engine::PngHeaderSize(file);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 3);
  EXPECT_EQ(size->height, 2);
  // 2 x 3 has as many pixels as 3 x 2, so comparing areas wouldn't be enough, and 3 x 3 differs in
  // one side only.
  for (engine::PngExpect other : {engine::PngExpect{2, 3}, engine::PngExpect{3, 3}, engine::PngExpect{8192, 8192}}) {
    LogCapture log;
    EXPECT_FALSE(engine::DecodePng(file, other));
    EXPECT_TRUE(log.Contains("not the expected"));
  }
  // A header claiming the largest size is refused for a thumbnail's size before any unpacking.
  LogCapture log;
  EXPECT_FALSE(engine::DecodePng(HeaderOnly(8192, 8192), {1080, 1920}));
  EXPECT_TRUE(log.Contains("is 8192 x 8192, not the expected 1080 x 1920"));
  // Without the PNG signature there is no size to report.
  EXPECT_FALSE(engine::PngHeaderSize(std::vector<std::uint8_t>(40, 0)));
}

TEST(Png, TextureLoadImageFailureKeepsTheOldPicture) {
  engine::Texture2D t(1, 1);
  t.SetPixel(0, 0, engine::Color::green());
  LogCapture log;
  Bytes junk(100, 0xAB);
  // A failed load must leave size and pixels alone, so the new picture can replace the old one
  // only after decoding has succeeded.
  EXPECT_FALSE(t.LoadImage(junk));
  EXPECT_EQ(t.width(), 1);
  EXPECT_EQ(t.GetPixel(0, 0), engine::Color::green());
}

TEST(Png, EncodeRefusesInconsistentInput) {
  LogCapture log;
  // 2 x 2 RGBA needs 16 bytes and gets 15.
  EXPECT_TRUE(engine::EncodePng(2, 2, PngChannels::RGBA, Bytes(15)).empty());
  // Zero width and no pixels agree with each other, so here the empty size itself is refused.
  EXPECT_TRUE(engine::EncodePng(0, 2, PngChannels::RGBA, Bytes{}).empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PNG: cannot encode"));
}

namespace {

// A file that starts as HeaderOnly and then has one chunk that claims `length` bytes it does not hold.
Bytes WithLyingChunk(const char* type, std::uint32_t length) {
  Bytes b = HeaderOnly(1, 1);
  b.resize(b.size() - 12);  // drop IEND
  PutU32(b, length);
  b.insert(b.end(), type, type + 4);
  // These eight bytes are all that follows the type, with no checksum after them.
  b.insert(b.end(), {'k', 'e', 'y', 'w', 'o', 'r', 'd', 0});
  return b;
}

}  // namespace

TEST(Png, ChunksThatRunPastTheFileAreRefusedBeforeLibpngAllocates) {
  // Text, compressed text, palette, colour profile, image data and an unknown type: the length
  // check must not depend on what kind of chunk it is.
  for (const char* type : {"tEXt", "zTXt", "sPLT", "iCCP", "IDAT", "abCd"}) {
    LogCapture log;
    // The length stays below the format's own limit of 2^31 - 1, so only comparing it with the
    // file's real size reveals it.
    const Bytes file = WithLyingChunk(type, 0x7FFFFFF0u);
    EXPECT_LE(file.size(), 56u);
    EXPECT_FALSE(engine::DecodePng(file)) << type;
    EXPECT_TRUE(log.Contains("a chunk runs past the end of the file")) << type;
  }
}

TEST(Png, APictureLargerThanItsImageDataCanHoldIsRefusedBeforeThePixelBuffer) {
  // 8192 x 8192 declared with a few bytes of image data: at most ~1032:1 from deflate, far too little.
  Bytes b = HeaderOnly(8192, 8192);
  b.resize(b.size() - 12);
  PutChunk(b, "IDAT", {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
  PutChunk(b, "IEND", {});
  EXPECT_LE(b.size(), 70u);
  LogCapture log;
  // The pixels would take 8192 x 8192 x 4 = 268,435,456 bytes, while 8 bytes of image data can
  // unpack to about 8,256 at most. That can be seen from the chunk lengths, before any memory is
  // set aside.
  EXPECT_FALSE(engine::DecodePng(b));
  EXPECT_TRUE(log.Contains("holds too little image data")) << (log.entries().empty() ? "" : log.entries().back().text);

  // A real picture with text chunks (skipped) still decodes.
  const Bytes pixels = SamplePicture();
  Bytes good = engine::EncodePng(3, 2, engine::PngChannels::RGBA, pixels);
  ASSERT_FALSE(good.empty());
  // The first 33 bytes are the signature (8) and the header chunk (25), which must stay first. The
  // text chunk goes right behind it.
  Bytes withText(good.begin(), good.begin() + 33);
  PutChunk(withText, "tEXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'h', 'i'});
  withText.insert(withText.end(), good.begin() + 33, good.end());
  auto r = engine::DecodePng(withText);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->rgba, pixels);
}

namespace {

// A file of the given colour type built by hand: top-first rows, each with its filter byte, packed
// as one image data chunk.
Bytes Assembled(std::uint32_t w, std::uint32_t h, std::uint8_t colorType, const Bytes& filteredRows) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes ihdr;
  PutU32(ihdr, w);
  PutU32(ihdr, h);
  ihdr.insert(ihdr.end(), {8, colorType, 0, 0, 0});
  PutChunk(b, "IHDR", ihdr);
  // compressBound gives the largest size the packed rows can have. compress then overwrites size
  // with the real one, and the buffer is cut to it.
  Bytes packed(compressBound(uLong(filteredRows.size())));
  uLongf size = uLongf(packed.size());
  compress(packed.data(), &size, filteredRows.data(), uLong(filteredRows.size()));
  packed.resize(size);
  PutChunk(b, "IDAT", packed);
  PutChunk(b, "IEND", {});
  return b;
}

// Every row filter, with and without alpha, against libpng's own reading of the same file.
TEST(Png, EveryRowFilterUnpacksToLibpngsPixels) {
  // With 12 rows each of the five filters comes up at least twice, and all but the first None row
  // have a row above to refer to.
  const std::uint32_t w = 37, h = 12;
  for (std::uint8_t colorType : {std::uint8_t(2), std::uint8_t(6)}) {
    // One row without its filter byte: 148 bytes with alpha, 111 without.
    const std::size_t stride = w * (colorType == 6 ? 4 : 3);
    Bytes rows;
    for (std::uint32_t y = 0; y < h; ++y) {
      rows.push_back(std::uint8_t(y % 5));  // None, Sub, Up, Average, Paeth in turn
      // These are filtered bytes, not colours. Unfiltering adds modulo 256, so any value is valid
      // and the sums wrap often.
      for (std::size_t x = 0; x < stride; ++x) rows.push_back(std::uint8_t(x * 31 + y * 17 + (x * y) % 7));
    }
    const Bytes file = Assembled(w, h, colorType, rows);
    int lw = 0, lh = 0;
    const Bytes expected = ReadTopFirst(file, lw, lh);
    ASSERT_EQ(lw, int(w));
    auto ours = engine::DecodePng(file);
    ASSERT_TRUE(ours) << int(colorType);
    // Row y of the file is row h - 1 - y in the engine, so file row 0 is compared with row 11.
    // libpng's output is RGBA for both colour types, which keeps the row at w x 4 bytes.
    for (std::uint32_t y = 0; y < h; ++y)
      EXPECT_TRUE(std::equal(expected.begin() + long(y * w * 4), expected.begin() + long((y + 1) * w * 4),
                             ours->rgba.begin() + long((h - 1 - y) * w * 4)))
          << "colour type " << int(colorType) << ", file row " << y;
  }
}

TEST(Png, ImageDataThatEndsEarlyOrHasABadFilterIsRefused) {
  const std::uint32_t w = 4, h = 6;
  Bytes rows;
  for (std::uint32_t y = 0; y < h; ++y) {
    // Filter 1 is Sub. With 4 RGBA pixels each row takes 17 bytes, so removing 34 bytes leaves
    // four whole rows of the six declared.
    rows.push_back(1);
    for (int x = 0; x < 16; ++x) rows.push_back(std::uint8_t(x + y));
  }
  struct Case {
    const char* what;
    Bytes file;
  };
  Bytes badFilter = rows;
  // Byte 51 is the filter byte of row 3, and 4, Paeth, is the highest type defined.
  badFilter[17 * 3] = 9;
  // Assembled packs and checksums whatever rows it gets, so both files are intact as chunks and
  // fail only once their rows are unpacked.
  const Case cases[] = {
      {"two rows short", Assembled(w, h, 6, Bytes(rows.begin(), rows.end() - 34))},
      {"a filter type past Paeth", Assembled(w, h, 6, badFilter)},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(engine::DecodePng(c.file)) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PNG: could not decode")) << c.what;
  }
}

}  // namespace
