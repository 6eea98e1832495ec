#include "engine/assets/Png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <cstring>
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
  char text[200] = {};
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* err = static_cast<ErrorText*>(png_get_error_ptr(png));
  if (err) std::snprintf(err->text, sizeof err->text, "%s", message ? message : "unknown error");
  png_longjmp(png, 1);
}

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
  if (job->size - job->pos < count) png_error(png, "the file is truncated");
  std::memcpy(out, job->data + job->pos, count);
  job->pos += count;
}

bool ReadHeader(DecodeJob* job) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_read_fn(job->png, job, ReadFromMemory);
  png_set_user_limits(job->png, kPngMaxSide, kPngMaxSide);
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
  std::size_t pos = 8;
  std::uint64_t idat = 0;
  while (pos < bytes.size()) {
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
  const std::uint64_t rowBytes = (std::uint64_t(w) * std::uint64_t(channels) * std::uint64_t(depth) + 7) / 8;
  const std::uint64_t raw = std::uint64_t(h) * (rowBytes + 1);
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

Result<PngImage> Decode(std::span<const std::uint8_t> bytes, const std::string& label, PngExpect expect) {
  if (std::string why = StructureProblem(bytes, expect); !why.empty()) return Refuse(label, why);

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

struct EncodeJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ErrorText err;
  std::vector<std::uint8_t>* out = nullptr;
  png_bytep* rows = nullptr;
  int width = 0, height = 0;
  int colorType = PNG_COLOR_TYPE_RGBA;
  bool fast = true;
  int fastLevel = 1;
};

void WriteToMemory(png_structp png, png_bytep data, png_size_t count) {
  auto* job = static_cast<EncodeJob*>(png_get_io_ptr(png));
  bool failed = false;
  try {
    job->out->insert(job->out->end(), data, data + count);
  } catch (...) {
    failed = true;
  }
  if (failed) png_error(png, "out of memory");
}

void FlushMemory(png_structp) {}

bool WritePicture(EncodeJob* job) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_write_fn(job->png, job, WriteToMemory, FlushMemory);
  png_set_IHDR(job->png, job->info, png_uint_32(job->width), png_uint_32(job->height), 8, job->colorType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (job->fast) {
    png_set_compression_level(job->png, job->fastLevel < 1 ? 1 : job->fastLevel > 9 ? 9 : job->fastLevel);
    png_set_filter(job->png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  }
  png_write_info(job->png, job->info);
  png_write_image(job->png, job->rows);
  png_write_end(job->png, nullptr);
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
bool EncodeFiltered(int width, int height, std::size_t channels, std::span<const std::uint8_t> pixels, int level,
                    std::vector<std::uint8_t>& out) {
  const std::size_t stride = std::size_t(width) * channels;
  z_stream z{};
  if (deflateInit2(&z, level, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return false;
  struct End {
    z_stream& z;
    ~End() { deflateEnd(&z); }
  } end{z};
  std::vector<std::uint8_t> idat(std::max<std::size_t>(deflateBound(&z, uLong((stride + 1) * std::size_t(height))) / 2, 1024));
  std::vector<std::uint8_t> line(stride + 1);
  line[0] = 4;  // Paeth
  auto pump = [&](int flush) {
    for (;;) {
      if (idat.size() - z.total_out < 64) idat.resize(idat.size() * 2);
      z.next_out = idat.data() + z.total_out;
      z.avail_out = uInt(idat.size() - z.total_out);
      const int rc = deflate(&z, flush);
      if (rc == Z_STREAM_ERROR) return false;
      if (flush == Z_FINISH ? rc == Z_STREAM_END : z.avail_in == 0) return true;
    }
  };
  // File rows run top to bottom; ours bottom to top.
  for (int y = height - 1; y >= 0; --y) {
    const std::uint8_t* row = pixels.data() + std::size_t(y) * stride;
    PaethRow(row, y + 1 < height ? row + stride : nullptr, stride, channels, line.data() + 1);
    z.next_in = line.data();
    z.avail_in = uInt(line.size());
    if (!pump(Z_NO_FLUSH)) return false;
  }
  z.next_in = nullptr;
  z.avail_in = 0;
  if (!pump(Z_FINISH)) return false;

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
  return true;
}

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

std::vector<std::uint8_t> EncodePngQuietly(int width, int height, PngChannels layout, std::span<const std::uint8_t> pixels,
                                           const PngEncodeOptions& options, std::string& error) {
  error.clear();
  const int channels = int(layout);
  if (width <= 0 || height <= 0 || width > kPngMaxSide || height > kPngMaxSide) {
    error = "PNG: cannot encode a picture of " + std::to_string(width) + " x " + std::to_string(height);
    return {};
  }
  const std::size_t stride = std::size_t(width) * channels;
  if (pixels.size() != stride * std::size_t(height)) {
    error = "PNG: cannot encode: " + std::to_string(pixels.size()) + " bytes given for " + std::to_string(width) + " x " +
            std::to_string(height) + " pixels";
    return {};
  }
  std::vector<std::uint8_t> out;
  if (options.fast && options.rowFilters && layout == PngChannels::RGB) {
    const int level = options.fastLevel < 1 ? 1 : options.fastLevel > 9 ? 9 : options.fastLevel;
    bool ok = false;
    try {
      ok = EncodeFiltered(width, height, std::size_t(channels), pixels, level, out);
    } catch (const std::bad_alloc&) {
    }
    if (!ok) {
      error = "PNG: cannot encode: out of memory";
      return {};
    }
    return out;
  }
  std::vector<png_bytep> rows(std::size_t(height), nullptr);
  // libpng takes non-const rows but only reads them.
  auto* base = const_cast<std::uint8_t*>(pixels.data());
  for (int y = 0; y < height; ++y) rows[std::size_t(y)] = base + std::size_t(height - 1 - y) * stride;

  EncodeJob job;
  job.out = &out;
  job.rows = rows.data();
  job.width = width;
  job.height = height;
  job.colorType = layout == PngChannels::RGB ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA;
  job.fast = options.fast;
  job.fastLevel = options.fastLevel;
  job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job.err, OnPngError, OnPngWarning);
  if (job.png) job.info = png_create_info_struct(job.png);
  bool ok = job.png && job.info && WritePicture(&job);
  png_destroy_write_struct(job.png ? &job.png : nullptr, job.info ? &job.info : nullptr);
  if (!ok) {
    error = std::string("PNG: cannot encode: ") + (job.err.text[0] ? job.err.text : "out of memory");
    return {};
  }
  return out;
}

std::vector<std::uint8_t> EncodePng(int width, int height, PngChannels layout, std::span<const std::uint8_t> pixels,
                                    const PngEncodeOptions& options) {
  std::string error;
  std::vector<std::uint8_t> out = EncodePngQuietly(width, height, layout, pixels, options, error);
  if (!error.empty()) Log::Error(error);
  return out;
}

}  // namespace engine
