/*
 * Renders drawing functions to cairo surfaces, draws centred text labels, measures and shrinks
 * surfaces, and writes pictures and sounds to files. Render makes the ARGB32 surface that the
 * pixel readers here expect: one 32-bit word per pixel, alpha in the top byte, colour
 * premultiplied. Surfaces returned by Render and Thumbnail belong to the caller. Text work is
 * serialised by one process-wide mutex, and the writers report failure through their result
 * instead of throwing.
 */
#include "content/art/Raster.h"

#include <pango/pangocairo.h>
#include <png.h>

#include <cstdio>
#include <cstring>

#include "content/art/Catalog.h"

namespace art {

std::mutex& TextMutex() {
  // Created on first use, which C++ makes thread-safe. The mutex is not recursive, so code that
  // holds it must not call DrawLabel.
  static std::mutex m;
  return m;
}

void DrawLabel(cairo_t* cr, const std::string& text, double cx, double cy, double size, RGB fill, RGB outline,
               double outlineWidth, bool bold) {
  std::lock_guard<std::mutex> lock(TextMutex());
  PangoLayout* layout = pango_cairo_create_layout(cr);
  cairo_font_options_t* fo = cairo_font_options_create();
  // With hinting off, glyph shapes and advances are not snapped to whole pixels, so a label keeps
  // its proportions at every size.
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), fo);
  // The layout caches what it took from its context, so it has to be told that the font options
  // changed.
  pango_layout_context_changed(layout);
  PangoFontDescription* fd = pango_font_description_from_string(bold ? "NanumSquareRound, DejaVu Sans Bold"
                                                                      : "NanumSquareRound, DejaVu Sans");
  pango_font_description_set_weight(fd, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, fd);
  pango_layout_set_text(layout, text.c_str(), -1);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  cairo_save(cr);
  // Centres the logical box, not the ink, so labels of one size share a baseline whatever their
  // letters. A box 80 wide with x = 0 and cx = 100 starts at 60.
  cairo_move_to(cr, cx - logical.width / 2.0 - logical.x, cy - logical.height / 2.0 - logical.y);
  pango_cairo_layout_path(cr, layout);
  if (outlineWidth > 0) {
    SetColor(cr, outline);
    // The stroke is centred on the glyph edge and the fill then covers its inner half, so the
    // width is doubled: 3 asked, 6 stroked, 3 visible outside.
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
  pango_font_description_free(fd);
  cairo_font_options_destroy(fo);
  g_object_unref(layout);
}

cairo_surface_t* Render(int w, int h, const std::function<void(Pen&)>& f, double lw) {
  // A new image surface starts fully transparent, so whatever f leaves unpainted keeps alpha 0.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Pen p{cr, lw};
  f(p);
  // The surface has its own reference and outlives the context.
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

bool AlphaBounds(cairo_surface_t* s, int& x0, int& y0, int& x1, int& y1, int threshold) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  // Starts inside out, so a picture with no pixel above the threshold ends with x1 = -1 and
  // returns false. The bounds found are inclusive, and the test is strict: threshold 0 counts
  // alpha 1.
  x0 = w;
  y0 = h;
  x1 = -1;
  y1 = -1;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
    for (int x = 0; x < w; ++x) {
      if (int(row[x] >> 24) > threshold) {
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
        y1 = y;
      }
    }
  }
  return x1 >= x0;
}

bool WritePng(cairo_surface_t* s, const std::string& file) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  std::FILE* fp = std::fopen(file.c_str(), "wb");
  if (!fp) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(fp);
    return false;
  }
  // Built before setjmp, so an error jump from libpng can't skip its construction and the early
  // return still frees it.
  std::vector<unsigned char> row(std::size_t(w) * 4);
  // libpng reports write errors by jumping back here with a nonzero value; png, info and the file
  // are then released once.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(fp);
    return false;
  }
  png_init_io(png, fp);
  // Level and filter affect the file's bytes and size but not its pixels.
  png_set_compression_level(png, 2);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
    unsigned char* d = row.data();
    for (int x = 0; x < w; ++x, d += 4) {
      const std::uint32_t px = src[x];
      const unsigned a = px >> 24;
      // Also keeps a zero alpha out of the divisions below.
      if (a == 0) {
        d[0] = d[1] = d[2] = d[3] = 0;
        continue;
      }
      // Undoing the premultiplication rounds to nearest: stored red 64 at alpha 128 gives (64 *
      // 255 + 64) / 128 = 128.
      const unsigned r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
      // Cairo stores premultiplied colour; PNG wants it straight.
      d[0] = static_cast<unsigned char>(a == 255 ? r : (r * 255 + a / 2) / a);
      d[1] = static_cast<unsigned char>(a == 255 ? g : (g * 255 + a / 2) / a);
      d[2] = static_cast<unsigned char>(a == 255 ? b : (b * 255 + a / 2) / a);
      d[3] = static_cast<unsigned char>(a);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The last buffered bytes are written on close, so a full disk may show up only here.
  return std::fclose(fp) == 0;
}

bool WriteWav(const std::vector<std::int16_t>& samples, int rate, const std::string& file) {
  std::FILE* fp = std::fopen(file.c_str(), "wb");
  if (!fp) return false;
  const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
  // Writes byte by byte, lowest first, as WAV requires, whatever the byte order of the machine.
  auto u32 = [&](std::uint32_t v) {
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, fp);
  };
  auto u16 = [&](std::uint16_t v) {
    unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, fp);
  };
  std::fwrite("RIFF", 1, 4, fp);
  // Counts the bytes after this field: 4 for the form name, 24 for the format chunk, 8 for the
  // data header, then the samples.
  u32(36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, fp);
  u32(16);
  u16(1);
  u16(1);
  u32(std::uint32_t(rate));
  // Bytes per second, two per mono sample: 44100 gives 88200.
  u32(std::uint32_t(rate) * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, fp);
  u32(dataBytes);
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  return std::fclose(fp) == 0;
}

cairo_surface_t* Thumbnail(cairo_surface_t* s, int box) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  // The cap of 1 means small pictures are never enlarged. A 1080 x 1920 picture in a box of 150
  // gets k = 0.078125 and becomes 84 x 150.
  const double k = std::min(1.0, std::min(double(box) / w, double(box) / h));
  // At least one pixel each way, so a very thin picture still gives a valid surface.
  const int tw = std::max(1, int(w * k + 0.5)), th = std::max(1, int(h * k + 0.5));
  cairo_surface_t* t = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
  cairo_t* cr = cairo_create(t);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, s, 0, 0);
  // The filter belongs to the current source pattern, so it has to be set after the source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(t);
  return t;
}

}  // namespace art
