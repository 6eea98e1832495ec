#include "engine/assets/Png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// libpng reports errors by longjmp. The jumps only ever cross libpng's C frames and the small
// functions below that call setjmp; those hold no C++ objects, everything lives in the job structs
// owned by the callers, which clean up normally.

struct ErrorText {
  // A fixed array needs no allocation or destructor, so it can be filled just before a longjmp.
  char text[200] = {};
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* err = static_cast<ErrorText*>(png_get_error_ptr(png));
  if (err) std::snprintf(err->text, sizeof err->text, "%s", message ? message : "unknown error");
  // libpng requires that an error handler never returns. The jump lands in the setjmp armed by the
  // function now running, which then returns false.
  png_longjmp(png, 1);
}

// Without a handler of our own, libpng would print warnings to stderr.
void OnPngWarning(png_structp, png_const_charp) {}

struct DecodeJob {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t pos = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  ErrorText err;
  png_uint_32 width = 0, height = 0;
  std::size_t rowBytes = 0;
  png_bytep* rows = nullptr;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* job = static_cast<DecodeJob*>(png_get_io_ptr(png));
  // pos never passes size, so the subtraction cannot wrap. png_error does not return, so the copy
  // runs only with enough bytes left.
  if (job->size - job->pos < count) png_error(png, "the file is truncated");
  std::memcpy(out, job->data + job->pos, count);
  job->pos += count;
}

bool ReadHeader(DecodeJob* job) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_read_fn(job->png, job, ReadFromMemory);
  png_set_user_limits(job->png, kPngMaxSide, kPngMaxSide);
#ifdef PNG_IGNORE_ADLER32
  // Every chunk's CRC is checked anyway; zlib's second checksum over the unpacked bytes would cost a
  // sixth of the decoding.
  png_set_option(job->png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  // No chunk may make libpng allocate more than a small multiple of the file (text, profiles and
  // palettes we never use are skipped outright).
  png_set_chunk_malloc_max(job->png, std::min<std::size_t>(32u << 20, std::max<std::size_t>(64u << 10, job->size * 8)));
  static const png_byte kSkipped[] = "tEXt\0zTXt\0iTXt\0sPLT\0iCCP\0eXIf\0";
  png_set_keep_unknown_chunks(job->png, PNG_HANDLE_CHUNK_NEVER, kSkipped, 6);
  png_read_info(job->png, job->info);
  int depth = 0, colorType = 0;
  png_get_IHDR(job->png, job->info, &job->width, &job->height, &depth, &colorType, nullptr, nullptr, nullptr);
  png_set_expand(job->png);
  if (depth == 16) png_set_scale_16(job->png);
  if (!(colorType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(job->png);
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(job->png, job->info, PNG_INFO_tRNS))
    png_set_filler(job->png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(job->png);
  png_read_update_info(job->png, job->info);
  job->rowBytes = png_get_rowbytes(job->png, job->info);
  return true;
}

bool ReadPixels(DecodeJob* job) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_read_image(job->png, job->rows);
  // Reads on to the end chunk, so an error behind the pixels also fails the decode.
  png_read_end(job->png, nullptr);
  return true;
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

// Walks the chunk list before libpng sees it: every chunk must end inside the file, and the image
// data must be large enough to hold the declared picture at zlib's best ratio (about 1032:1), so
// a few bytes cannot make us allocate a large pixel buffer. Empty when the file passes.
std::string CheckChunks(std::span<const std::uint8_t> bytes, std::uint32_t w, std::uint32_t h) {
  // Skips the 8-byte signature.
  std::size_t pos = 8;
  std::uint64_t idat = 0;
  while (pos < bytes.size()) {
    // Even an empty chunk takes 12 bytes: length, type and checksum at 4 each. This also keeps the
    // subtraction below from wrapping.
    if (bytes.size() - pos < 12) return "the file is truncated";
    const std::uint64_t length = BigEndian32(bytes.data() + pos);
    if (length > bytes.size() - pos - 12) return "a chunk runs past the end of the file";
    const auto* type = bytes.data() + pos + 4;
    if (std::memcmp(type, "IDAT", 4) == 0) idat += length;
    pos += 12 + std::size_t(length);
    if (std::memcmp(type, "IEND", 4) == 0) break;
  }
  const int depth = bytes[24], colorType = bytes[25];
  const int channels = colorType == 2 ? 3 : colorType == 4 ? 2 : colorType == 6 ? 4 : 1;
  // Rounds bits up to whole bytes: 10 pixels of 1-bit grey take (10 + 7) / 8 = 2. The 1 added per
  // row below is PNG's filter byte.
  const std::uint64_t rowBytes = (std::uint64_t(w) * std::uint64_t(channels) * std::uint64_t(depth) + 7) / 8;
  const std::uint64_t raw = std::uint64_t(h) * (rowBytes + 1);
  // An 8000 x 8000 picture in 8-bit RGBA unpacks to 256,008,000 bytes, so it needs at least
  // 248,069 bytes of image data to pass.
  if (raw > idat * 1032 + 1024)
    return "the picture is " + std::to_string(w) + " x " + std::to_string(h) + " but the file holds too little image data for it";
  return {};
}

Result<PngImage> Refuse(const std::string& label, const std::string& why) {
  std::string text = "PNG: could not decode " + label + ": " + why;
  Log::Error(text);
  return Result<PngImage>::Fail(text);
}

// What makes the file unreadable before any pixel is unpacked (signature, header, size, chunk list);
// empty when it passes.
std::string StructureProblem(std::span<const std::uint8_t> bytes, PngExpect expect) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return "not a PNG file";
  // The header chunk must come first; its size is checked here, before libpng allocates anything.
  if (bytes.size() < 33 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return "the file is truncated";
  std::uint32_t w = BigEndian32(bytes.data() + 16), h = BigEndian32(bytes.data() + 20);
  if (w > std::uint32_t(kPngMaxSide) || h > std::uint32_t(kPngMaxSide)) {
    return "the picture is " + std::to_string(w) + " x " + std::to_string(h) + ", larger than " +
           std::to_string(kPngMaxSide) + " x " + std::to_string(kPngMaxSide);
  }
  if (w == 0 || h == 0) return "the picture has no pixels";
  if ((expect.width > 0 && w != std::uint32_t(expect.width)) || (expect.height > 0 && h != std::uint32_t(expect.height))) {
    return "the picture is " + std::to_string(w) + " x " + std::to_string(h) + ", not the expected " +
           std::to_string(expect.width) + " x " + std::to_string(expect.height);
  }
  return CheckChunks(bytes, w, h);
}

// Unfilters one row of `bytes` bytes in place against the unfiltered row above.
bool Unfilter(int type, std::uint8_t* row, const std::uint8_t* up, std::size_t bytes, std::size_t bpp) {
  switch (type) {
    case 0: return true;
    case 1:
      // The running sums stay in registers: a byte loop through memory waits on every store.
      if (bpp == 4) {
        std::size_t x = 0;
#if defined(__SSE2__)
        // Four pixels at once: a prefix sum over the lanes, plus the last pixel of the block before.
        __m128i carry = _mm_setzero_si128();
        for (; x + 16 <= bytes; x += 16) {
          __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
          v = _mm_add_epi8(v, _mm_slli_si128(v, 4));
          v = _mm_add_epi8(v, _mm_slli_si128(v, 8));
          v = _mm_add_epi8(v, carry);
          _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), v);
          carry = _mm_shuffle_epi32(v, 0xFF);
        }
#endif
        std::uint8_t r = x ? row[x - 4] : 0, g = x ? row[x - 3] : 0, b = x ? row[x - 2] : 0, a = x ? row[x - 1] : 0;
        for (; x + 4 <= bytes; x += 4) {
          row[x] = r = std::uint8_t(r + row[x]);
          row[x + 1] = g = std::uint8_t(g + row[x + 1]);
          row[x + 2] = b = std::uint8_t(b + row[x + 2]);
          row[x + 3] = a = std::uint8_t(a + row[x + 3]);
        }
      } else {
        std::uint8_t r = 0, g = 0, b = 0;
        for (std::size_t x = 0; x + 3 <= bytes; x += 3) {
          row[x] = r = std::uint8_t(r + row[x]);
          row[x + 1] = g = std::uint8_t(g + row[x + 1]);
          row[x + 2] = b = std::uint8_t(b + row[x + 2]);
        }
      }
      return true;
    case 2:
      for (std::size_t x = 0; x < bytes; ++x) row[x] = std::uint8_t(row[x] + up[x]);
      return true;
    case 3:
      for (std::size_t x = 0; x < bytes; ++x) {
        const int left = x >= bpp ? row[x - bpp] : 0;
        row[x] = std::uint8_t(row[x] + ((left + up[x]) >> 1));
      }
      return true;
    case 4:
      for (std::size_t x = 0; x < bytes; ++x) {
        const int a = x >= bpp ? row[x - bpp] : 0, b = up[x], c = x >= bpp ? up[x - bpp] : 0;
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        row[x] = std::uint8_t(row[x] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
      }
      return true;
    default: return false;
  }
}

enum class Direct { NotHandled, Done, Refused };

// The pictures the game ships and writes (8-bit RGBA or RGB, not interlaced, no palette or
// transparency chunk) are unpacked here rather than by libpng, whose row unfiltering goes a byte at
// a time through memory: the same pixels in about half the time. The file's structure has passed
// StructureProblem; every chunk read is checked against its CRC, as libpng does. Anything else is
// NotHandled and goes to libpng.
Direct DecodeDirect(std::span<const std::uint8_t> bytes, PngImage& image, std::string& why) {
  if (BigEndian32(bytes.data() + 8) != 13) return Direct::NotHandled;
  const int depth = bytes[24], colorType = bytes[25];
  if (depth != 8 || (colorType != PNG_COLOR_TYPE_RGB && colorType != PNG_COLOR_TYPE_RGBA) || bytes[26] != 0 ||
      bytes[27] != 0 || bytes[28] != 0)
    return Direct::NotHandled;
  const std::uint32_t width = BigEndian32(bytes.data() + 16), height = BigEndian32(bytes.data() + 20);
  const std::size_t bpp = colorType == PNG_COLOR_TYPE_RGBA ? 4 : 3;
  const std::size_t stride = std::size_t(width) * bpp;

  auto crcHolds = [&](std::size_t pos, std::uint32_t length) {
    const std::uint32_t crc = std::uint32_t(crc32(0, bytes.data() + pos + 4, uInt(length) + 4));
    return crc == BigEndian32(bytes.data() + pos + 8 + length);
  };
  if (!crcHolds(8, 13)) {
    why = "IHDR: CRC error";
    return Direct::Refused;
  }
  std::vector<std::span<const std::uint8_t>> idat;
  bool ended = false, afterIdat = false;
  for (std::size_t pos = 8 + 25; pos + 12 <= bytes.size();) {
    const std::uint32_t length = BigEndian32(bytes.data() + pos);
    if (length > bytes.size() - pos - 12) break;
    const std::uint8_t* type = bytes.data() + pos + 4;
    if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
      break;
    }
    if (std::memcmp(type, "IDAT", 4) == 0) {
      if (afterIdat) return Direct::NotHandled;  // image data in pieces apart: libpng's to judge
      if (!crcHolds(pos, length)) {
        why = "IDAT: CRC error";
        return Direct::Refused;
      }
      idat.push_back(bytes.subspan(pos + 8, length));
    } else {
      if (!idat.empty()) afterIdat = true;
      // A palette, a transparency chunk or an unknown critical chunk changes what libpng does.
      if (!(type[0] & 0x20) || std::memcmp(type, "tRNS", 4) == 0) return Direct::NotHandled;
    }
    pos += 12 + std::size_t(length);
  }
  if (!ended || idat.empty()) {
    why = "the file is truncated";
    return Direct::Refused;
  }

  std::vector<std::uint8_t> line[2];
  try {
    image.rgba.resize(std::size_t(width) * height * 4);
    line[0].assign(stride + 1, 0);
    line[1].assign(stride + 1, 0);
  } catch (const std::bad_alloc&) {
    why = "out of memory";
    return Direct::Refused;
  }
  z_stream z{};
  if (inflateInit(&z) != Z_OK) {
    why = "out of memory";
    return Direct::Refused;
  }
  struct End {
    z_stream& z;
    ~End() { inflateEnd(&z); }
  } end{z};
#if ZLIB_VERNUM >= 0x1290
  inflateValidate(&z, 0);  // the chunks' CRCs already cover these bytes
#endif
  std::size_t next = 0;
  for (std::uint32_t y = 0; y < height; ++y) {
    std::vector<std::uint8_t>& cur = line[y & 1];
    const std::vector<std::uint8_t>& above = line[(y + 1) & 1];
    z.next_out = cur.data();
    z.avail_out = uInt(cur.size());
    while (z.avail_out > 0) {
      if (z.avail_in == 0) {
        if (next == idat.size()) {
          why = "Not enough image data";
          return Direct::Refused;
        }
        z.next_in = const_cast<Bytef*>(idat[next].data());
        z.avail_in = uInt(idat[next].size());
        ++next;
        continue;
      }
      const int rc = inflate(&z, Z_NO_FLUSH);
      if (rc == Z_STREAM_END && z.avail_out > 0) {
        why = "Not enough image data";
        return Direct::Refused;
      }
      if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
        why = z.msg ? z.msg : "damaged image data";
        return Direct::Refused;
      }
    }
    // Above the first row the other line still holds its zeros, as the format wants.
    if (!Unfilter(cur[0], cur.data() + 1, above.data() + 1, stride, bpp)) {
      why = "bad adaptive filter value";
      return Direct::Refused;
    }
    // File rows run top to bottom; ours bottom to top.
    std::uint8_t* out = image.rgba.data() + std::size_t(height - 1 - y) * width * 4;
    if (bpp == 4) {
      std::memcpy(out, cur.data() + 1, stride);
    } else {
      const std::uint8_t* in = cur.data() + 1;
      for (std::uint32_t x = 0; x < width; ++x, in += 3, out += 4) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
        out[3] = 0xFF;
      }
    }
  }
  image.width = int(width);
  image.height = int(height);
  return Direct::Done;
}

Result<PngImage> Decode(std::span<const std::uint8_t> bytes, const std::string& label, PngExpect expect) {
  if (std::string why = StructureProblem(bytes, expect); !why.empty()) return Refuse(label, why);
  {
    PngImage image;
    std::string why;
    switch (DecodeDirect(bytes, image, why)) {
      case Direct::Done: return image;
      case Direct::Refused: return Refuse(label, why);
      case Direct::NotHandled: break;
    }
  }

  DecodeJob job;
  job.data = bytes.data();
  job.size = bytes.size();
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job.err, OnPngError, OnPngWarning);
  if (job.png) job.info = png_create_info_struct(job.png);
  if (!job.png || !job.info) {
    png_destroy_read_struct(job.png ? &job.png : nullptr, nullptr, nullptr);
    return Refuse(label, "out of memory");
  }
  struct Cleanup {
    DecodeJob& j;
    ~Cleanup() { png_destroy_read_struct(&j.png, &j.info, nullptr); }
  } cleanup{job};

  if (!ReadHeader(&job)) return Refuse(label, job.err.text);
  if (job.width == 0 || job.height == 0 || job.rowBytes != std::size_t(job.width) * 4)
    return Refuse(label, "unsupported pixel layout");

  PngImage image;
  std::vector<png_bytep> rows;
  try {
    image.rgba.resize(std::size_t(job.width) * job.height * 4);
    rows.resize(job.height);
  } catch (const std::bad_alloc&) {
    return Refuse(label, "out of memory");
  }
  // File rows run top to bottom; ours bottom to top.
  for (png_uint_32 y = 0; y < job.height; ++y) rows[y] = image.rgba.data() + std::size_t(job.height - 1 - y) * job.rowBytes;
  job.rows = rows.data();
  if (!ReadPixels(&job)) return Refuse(label, job.err.text);
  image.width = int(job.width);
  image.height = int(job.height);
  return image;
}

// libpng's side of an encoding: the stream is kept across calls, rows are handed over in batches.
struct LibpngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ErrorText err;
  std::vector<std::uint8_t>* out = nullptr;
  int width = 0, height = 0;
  int colorType = PNG_COLOR_TYPE_RGBA;
  bool fast = true;
  int fastLevel = 1;
  bool started = false;
};

void WriteToMemory(png_structp png, png_bytep data, png_size_t count) {
  auto* job = static_cast<LibpngWriter*>(png_get_io_ptr(png));
  bool failed = false;
  try {
    job->out->insert(job->out->end(), data, data + count);
  } catch (...) {
    failed = true;
  }
  if (failed) png_error(png, "out of memory");
}

// Has to exist though it does nothing: given a null flush function, libpng falls back to one that
// expects a FILE.
void FlushMemory(png_structp) {}

bool WriteHeader(LibpngWriter* job) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_write_fn(job->png, job, WriteToMemory, FlushMemory);
  png_set_IHDR(job->png, job->info, png_uint_32(job->width), png_uint_32(job->height), 8, job->colorType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (job->fast) {
    png_set_compression_level(job->png, job->fastLevel < 1 ? 1 : job->fastLevel > 9 ? 9 : job->fastLevel);
    png_set_filter(job->png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  }
  png_write_info(job->png, job->info);
  return true;
}

// File rows [first, first + count) (top first); `rows` holds the file's row pointers. The last row
// also ends the file.
bool WriteRows(LibpngWriter* job, png_bytep* rows, int first, int count) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  for (int y = first; y < first + count; ++y) png_write_row(job->png, rows[y]);
  if (first + count == job->height) png_write_end(job->png, nullptr);
  return true;
}

// Paeth filter of one row of `bytes` bytes (`bpp` per pixel) against the row above (null for the
// first row). Every predictor reads unfiltered bytes only, so the row is done in parallel.
void PaethRow(const std::uint8_t* row, const std::uint8_t* up, std::size_t bytes, std::size_t bpp, std::uint8_t* out) {
  if (!up) {
    // Above the first row everything is 0: Paeth predicts the left byte.
    for (std::size_t x = 0; x < bytes; ++x) out[x] = std::uint8_t(row[x] - (x >= bpp ? row[x - bpp] : 0));
    return;
  }
  auto scalar = [&](std::size_t x) {
    const int a = x >= bpp ? row[x - bpp] : 0, b = up[x], c = x >= bpp ? up[x - bpp] : 0;
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    const int predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    out[x] = std::uint8_t(row[x] - predicted);
  };
  std::size_t x = 0;
  for (; x < bpp && x < bytes; ++x) scalar(x);
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  auto load8 = [&](const std::uint8_t* p) {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
  };
  auto absolute = [&](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(zero, v)); };
  for (; x + 8 <= bytes; x += 8) {
    const __m128i a = load8(row + x - bpp), b = load8(up + x), c = load8(up + x - bpp);
    const __m128i pa = absolute(_mm_sub_epi16(b, c)), pb = absolute(_mm_sub_epi16(a, c));
    const __m128i pc = absolute(_mm_sub_epi16(_mm_add_epi16(a, b), _mm_add_epi16(c, c)));
    // a where pa <= pb and pa <= pc; else b where pb <= pc; else c.
    const __m128i takeA = _mm_andnot_si128(_mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc)), _mm_set1_epi16(-1));
    const __m128i takeB = _mm_andnot_si128(_mm_cmpgt_epi16(pb, pc), _mm_set1_epi16(-1));
    const __m128i bc = _mm_or_si128(_mm_and_si128(takeB, b), _mm_andnot_si128(takeB, c));
    const __m128i predicted = _mm_or_si128(_mm_and_si128(takeA, a), _mm_andnot_si128(takeA, bc));
    const __m128i raw = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + x));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_sub_epi8(raw, _mm_packus_epi16(predicted, zero)));
  }
#endif
  for (; x < bytes; ++x) scalar(x);
}

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data, std::size_t size) {
  PutBigEndian32(out, std::uint32_t(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (size) out.insert(out.end(), data, data + size);
  PutBigEndian32(out, std::uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// The fast settings for a picture without alpha: every row Paeth-filtered, streamed through zlib's
// run-length strategy (the filtered residues of smooth renders are mostly short runs near 0).
struct FilteredWriter {
  z_stream z{};
  bool open = false;
  std::vector<std::uint8_t> idat;
  std::vector<std::uint8_t> line;
  ~FilteredWriter() {
    if (open) deflateEnd(&z);
  }

  bool Start(std::size_t stride, int height, int level) {
    if (deflateInit2(&z, level, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return false;
    open = true;
    idat.resize(std::max<std::size_t>(deflateBound(&z, uLong((stride + 1) * std::size_t(height))) / 2, 1024));
    line.assign(stride + 1, 0);
    line[0] = 4;  // Paeth
    return true;
  }
  bool Pump(int flush) {
    for (;;) {
      if (idat.size() - z.total_out < 64) idat.resize(idat.size() * 2);
      z.next_out = idat.data() + z.total_out;
      z.avail_out = uInt(idat.size() - z.total_out);
      const int rc = deflate(&z, flush);
      if (rc == Z_STREAM_ERROR) return false;
      if (flush == Z_FINISH ? rc == Z_STREAM_END : z.avail_in == 0) return true;
    }
  }
  // `row` and the row above it in the file (null for the first).
  bool Row(const std::uint8_t* row, const std::uint8_t* above, std::size_t channels) {
    PaethRow(row, above, line.size() - 1, channels, line.data() + 1);
    z.next_in = line.data();
    z.avail_in = uInt(line.size());
    return Pump(Z_NO_FLUSH);
  }
  bool Finish(int width, int height, std::size_t channels, std::vector<std::uint8_t>& out) {
    z.next_in = nullptr;
    z.avail_in = 0;
    if (!Pump(Z_FINISH)) return false;
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.assign(kSignature, kSignature + 8);
    std::vector<std::uint8_t> header;
    PutBigEndian32(header, std::uint32_t(width));
    PutBigEndian32(header, std::uint32_t(height));
    header.insert(header.end(), {8, std::uint8_t(channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB), 0, 0, 0});
    out.reserve(8 + 25 + z.total_out + 12 * (z.total_out / (1u << 20) + 2));
    PutChunk(out, "IHDR", header.data(), header.size());
    for (std::size_t at = 0; at < z.total_out; at += std::size_t(1) << 20)
      PutChunk(out, "IDAT", idat.data() + at, std::min<std::size_t>(std::size_t(1) << 20, z.total_out - at));
    PutChunk(out, "IEND", nullptr, 0);
    std::vector<std::uint8_t>().swap(idat);
    return true;
  }
};

}  // namespace

std::optional<PngExpect> PngHeaderSize(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 33 || png_sig_cmp(bytes.data(), 0, 8) != 0 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
    return std::nullopt;
  const std::uint32_t w = BigEndian32(bytes.data() + 16), h = BigEndian32(bytes.data() + 20);
  if (w == 0 || h == 0 || w > std::uint32_t(kPngMaxSide) || h > std::uint32_t(kPngMaxSide)) return std::nullopt;
  return PngExpect{int(w), int(h)};
}

Result<PngExpect> CheckPng(std::span<const std::uint8_t> bytes, PngExpect expect) {
  if (std::string why = StructureProblem(bytes, expect); !why.empty()) {
    std::string text = "PNG: could not decode picture: " + why;
    Log::Error(text);
    return Result<PngExpect>::Fail(text);
  }
  return PngExpect{int(BigEndian32(bytes.data() + 16)), int(BigEndian32(bytes.data() + 20))};
}

Result<PngImage> DecodePng(std::span<const std::uint8_t> bytes, PngExpect expect) {
  return Decode(bytes, "picture", expect);
}

Result<PngImage> DecodePngFile(const std::filesystem::path& path, PngExpect expect) {
  auto bytes = ReadFile(path);
  if (!bytes) return Result<PngImage>::Fail("PNG: " + bytes.error());
  return Decode(*bytes, path.string(), expect);
}

struct PngRowEncoder::State {
  int width = 0, height = 0;
  std::size_t channels = 4;
  std::size_t stride = 0;
  std::span<const std::uint8_t> pixels;
  int next = 0;  // the next file row (top first)
  bool finished = false;
  std::string error;
  std::vector<std::uint8_t> out;
  std::unique_ptr<FilteredWriter> filtered;
  LibpngWriter libpng;
  std::vector<png_bytep> rows;

  // Our row 0 is the file's last.
  const std::uint8_t* FileRow(int y) const { return pixels.data() + std::size_t(height - 1 - y) * stride; }
  void Fail(const std::string& why) {
    error = "PNG: cannot encode: " + why;
    finished = true;
    out.clear();
  }
  ~State() {
    if (libpng.png) png_destroy_write_struct(&libpng.png, libpng.info ? &libpng.info : nullptr);
  }
};

PngRowEncoder::PngRowEncoder(int width, int height, PngChannels layout, std::span<const std::uint8_t> pixels,
                             const PngEncodeOptions& options)
    : s_(std::make_unique<State>()) {
  State& s = *s_;
  s.width = width;
  s.height = height;
  s.channels = std::size_t(layout);
  s.pixels = pixels;
  if (width <= 0 || height <= 0 || width > kPngMaxSide || height > kPngMaxSide) {
    s.error = "PNG: cannot encode a picture of " + std::to_string(width) + " x " + std::to_string(height);
    s.finished = true;
    return;
  }
  s.stride = std::size_t(width) * s.channels;
  if (pixels.size() != s.stride * std::size_t(height)) {
    s.error = "PNG: cannot encode: " + std::to_string(pixels.size()) + " bytes given for " + std::to_string(width) + " x " +
              std::to_string(height) + " pixels";
    s.finished = true;
    return;
  }
  try {
    if (options.fast && options.rowFilters && layout == PngChannels::RGB) {
      const int level = options.fastLevel < 1 ? 1 : options.fastLevel > 9 ? 9 : options.fastLevel;
      s.filtered = std::make_unique<FilteredWriter>();
      if (!s.filtered->Start(s.stride, height, level)) s.Fail("out of memory");
      return;
    }
    // libpng takes non-const rows but only reads them.
    s.rows.resize(std::size_t(height));
    for (int y = 0; y < height; ++y) s.rows[std::size_t(y)] = const_cast<std::uint8_t*>(s.FileRow(y));
  } catch (const std::bad_alloc&) {
    s.Fail("out of memory");
    return;
  }
  LibpngWriter& w = s.libpng;
  w.out = &s.out;
  w.width = width;
  w.height = height;
  w.colorType = layout == PngChannels::RGB ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA;
  w.fast = options.fast;
  w.fastLevel = options.fastLevel;
  w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &w.err, OnPngError, OnPngWarning);
  if (w.png) w.info = png_create_info_struct(w.png);
  if (!w.png || !w.info) s.Fail("out of memory");
}

PngRowEncoder::~PngRowEncoder() = default;

bool PngRowEncoder::Encode(int rows) {
  State& s = *s_;
  if (s.finished) return true;
  const int count = std::clamp(rows, 0, s.height - s.next);
  bool ok = true;
  try {
    if (s.filtered) {
      for (int y = s.next; ok && y < s.next + count; ++y)
        ok = s.filtered->Row(s.FileRow(y), y > 0 ? s.FileRow(y - 1) : nullptr, s.channels);
      if (ok && s.next + count == s.height) ok = s.filtered->Finish(s.width, s.height, s.channels, s.out);
    } else {
      LibpngWriter& w = s.libpng;
      if (!w.started) ok = WriteHeader(&w);
      w.started = true;
      if (ok) ok = WriteRows(&w, s.rows.data(), s.next, count);
    }
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) {
    s.Fail(s.libpng.err.text[0] ? s.libpng.err.text : "out of memory");
    return true;
  }
  s.next += count;
  if (s.next == s.height) {
    s.finished = true;
    s.filtered.reset();
    if (s.libpng.png) png_destroy_write_struct(&s.libpng.png, s.libpng.info ? &s.libpng.info : nullptr);
    s.libpng.png = nullptr;
    s.libpng.info = nullptr;
  }
  return s.finished;
}

bool PngRowEncoder::done() const { return s_->finished; }
int PngRowEncoder::rowsLeft() const { return s_->finished ? 0 : s_->height - s_->next; }
const std::string& PngRowEncoder::error() const { return s_->error; }

std::vector<std::uint8_t> PngRowEncoder::Take() {
  if (!s_->finished || !s_->error.empty()) return {};
  return std::move(s_->out);
}

std::vector<std::uint8_t> EncodePng(int width, int height, PngChannels layout, std::span<const std::uint8_t> pixels,
                                    const PngEncodeOptions& options) {
  PngRowEncoder encoder(width, height, layout, pixels, options);
  encoder.Encode(height);
  if (!encoder.error().empty()) Log::Error(encoder.error());
  return encoder.Take();
}

}  // namespace engine
