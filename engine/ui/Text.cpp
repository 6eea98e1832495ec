/*
 * Measures and draws a label by turning its fields into a key and the key into a Pango layout.
 * KeyFor fills the key, MakeLayout builds from it, and each Slot keeps the last layout until its
 * key differs. The preferred sizes and OnDraw first ask appliedFontSize for the size, which with
 * best fit is searched by building trial layouts against the current rectangle. OnDraw then maps
 * text space to the screen with one matrix, and passes a signature of its inputs and the ink
 * bounds to the painter's context before drawing.
 */
#include "engine/ui/Text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/FrameMemo.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// One Pango context for every label: no hinting, so a layout measured in canvas units draws the same
// at any scale.
PangoContext* SharedContext() {
  // Built on the first call and never released, since cached layouts keep using it. The context
  // copies the font options, so they can be destroyed here.
  static PangoContext* ctx = [] {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(c, opts);
    cairo_font_options_destroy(opts);
    return c;
  }();
  return ctx;
}

// Equality compares every field, so anything MakeLayout reads has to be a field here, or a stale
// layout would be reused. KeyFor fills the fields by position, so their order matters too.
struct LayoutKey {
  std::string text, font;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  float lineSpacing = 1;
  int hAlign = 0;
  float wrapWidth = -1;  // negative: no wrapping
  bool operator==(const LayoutKey&) const = default;
};

bool IsHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
         (c >= 0xAC00 && c <= 0xD7FF);
}

// Korean wraps between words, not between any two syllables as the line-break rules allow: a word
// split over two lines reads as a typo. Returns the byte ranges of the words that hold Hangul.
std::vector<std::pair<int, int>> HangulWords(const std::string& text) {
  std::vector<std::pair<int, int>> words;
  const char* s = text.c_str();
  const char* end = s + text.size();
  const char* word = nullptr;
  bool hangul = false;
  // The loop also visits the end position, treated as a space, so that a word touching the end of
  // the text is closed. A three-byte syllable, a space and "a" give only {0, 3}, because the
  // second word holds no Hangul.
  for (const char* p = s; p <= end;) {
    gunichar c = p < end ? g_utf8_get_char_validated(p, end - p) : ' ';
    if (c == gunichar(-1) || c == gunichar(-2)) return {};  // not UTF-8: leave the breaks to Pango
    bool blank = g_unichar_isspace(c);
    if (!blank && !word) word = p;
    if (!blank) hangul = hangul || IsHangul(c);
    if (blank && word) {
      if (hangul) words.emplace_back(int(word - s), int(p - s));
      word = nullptr;
      hangul = false;
    }
    if (p == end) break;
    p = g_utf8_next_char(p);
  }
  return words;
}

// Keeps Korean words whole unless one of them is wider than the line, where breaking inside it is
// the lesser evil.
void KeepHangulWordsWhole(PangoLayout* layout, const std::string& text, float wrapWidth) {
  // Needs the layout's text and width already set, because the extents measured below are those of
  // the wrapped text.
  std::vector<std::pair<int, int>> words = HangulWords(text);
  if (words.empty()) return;
  PangoAttrList* attrs = pango_attr_list_new();
  for (auto [from, to] : words) {
    PangoAttribute* a = pango_attr_allow_breaks_new(FALSE);
    a->start_index = guint(from);
    a->end_index = guint(to);
    pango_attr_list_insert(attrs, a);
  }
  pango_layout_set_attributes(layout, attrs);
  pango_attr_list_unref(attrs);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  // A line wider than the wrap width means some unbreakable word did not fit. Dropping the
  // attributes restores normal breaking for the whole text, not just that word. At width 100, a
  // 130 wide result drops them, while 100.3 is within the tolerance.
  if (float(logical.width) / PANGO_SCALE > wrapWidth + 0.5f) pango_layout_set_attributes(layout, nullptr);
}

PangoLayout* MakeLayout(const LayoutKey& k) {
  PangoLayout* layout = pango_layout_new(SharedContext());
  PangoFontDescription* desc = pango_font_description_from_string(k.font.c_str());
  // An absolute size is not scaled by the font map's resolution, so size 14 means 14 canvas units.
  // Sizes below 1 are raised to 1.
  pango_font_description_set_absolute_size(desc, std::max(1, k.size) * PANGO_SCALE);
  if (k.style == FontStyle::Bold || k.style == FontStyle::BoldAndItalic) pango_font_description_set_weight(desc, PANGO_WEIGHT_BOLD);
  if (k.style == FontStyle::Italic || k.style == FontStyle::BoldAndItalic) pango_font_description_set_style(desc, PANGO_STYLE_ITALIC);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  pango_layout_set_text(layout, k.text.c_str(), static_cast<int>(k.text.size()));
  if (k.lineSpacing != 1 && k.lineSpacing > 0) pango_layout_set_line_spacing(layout, k.lineSpacing);
  if (k.wrapWidth >= 0) {
    // Rounded up so that the conversion never makes the line narrower than asked: 50.3 units
    // become 51508, not 51507, Pango units.
    pango_layout_set_width(layout, static_cast<int>(std::ceil(k.wrapWidth * PANGO_SCALE)));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    KeepHangulWordsWhole(layout, k.text, k.wrapWidth);
  }
  pango_layout_set_alignment(layout, k.hAlign == 0 ? PANGO_ALIGN_LEFT : k.hAlign == 1 ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT);
  return layout;
}

Vector2 LogicalSize(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return {float(logical.width) / PANGO_SCALE, float(logical.height) / PANGO_SCALE};
}

}  // namespace

// Cached layouts: one for drawing and one for each measuring question; rebuilt when the key changes.
struct Text::Layout {
  struct Slot {
    LayoutKey key;
    PangoLayout* layout = nullptr;
    ~Slot() {
      if (layout) g_object_unref(layout);
    }
    // The slot owns the returned layout. Callers must not unref it, and it lasts only until a call
    // with a different key.
    PangoLayout* Get(const LayoutKey& k) {
      if (layout && key == k) return layout;
      if (layout) g_object_unref(layout);
      key = k;
      layout = MakeLayout(k);
      return layout;
    }
  };
  // Separate slots keep the unwrapped width question and the wrapped height question from evicting
  // each other's layout or the drawn one.
  Slot draw, measureWidth, measureHeight;
  // The inputs and result of the last best-fit search; fitSize 0 means none has run yet.
  LayoutKey fitKey;
  Vector2 fitRect{-1, -1};
  Vector2Int fitRange;
  int fitSize = 0;
};

Text::Text() : layout_(std::make_unique<Layout>()) { color = Color{0.196f, 0.196f, 0.196f, 1}; }
Text::~Text() = default;

namespace {
// Only the alignment's column goes into the key. The row merely shifts the finished layout in
// OnDraw, so changing it needs no new layout.
LayoutKey KeyFor(const Text& t, int size, float wrapWidth) {
  return {t.text, t.font, size, t.fontStyle, t.lineSpacing, static_cast<int>(t.alignment) % 3, wrapWidth};
}
}  // namespace

float Text::preferredWidth() const {
  return LogicalSize(layout_->measureWidth.Get(KeyFor(*this, appliedFontSize(), -1))).x;
}

float Text::preferredHeight() const {
  RectTransform* rt = rectTransform();
  float width = rt && horizontalOverflow == HorizontalWrapMode::Wrap ? rt->rect().width : -1;
  return LogicalSize(layout_->measureHeight.Get(KeyFor(*this, appliedFontSize(), width))).y;
}

int Text::appliedFontSize() const {
  if (!resizeTextForBestFit) return fontSize;
  RectTransform* rt = rectTransform();
  if (!rt) return fontSize;
  Rect r = rt->rect();
  float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? r.width : -1;
  // Size 0 is a placeholder, since the size is what the search finds.
  LayoutKey key = KeyFor(*this, 0, wrap);
  Vector2 box{r.width, r.height};
  Vector2Int range{resizeTextMinSize, resizeTextMaxSize};
  if (layout_->fitSize > 0 && layout_->fitKey == key && layout_->fitRect == box && layout_->fitRange == range)
    return layout_->fitSize;
  // Largest size in [min, max] whose text fits the rectangle.
  int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize), best = lo;
  // Binary search, relying on larger sizes not fitting once a smaller one fails. For 10 to 40 it
  // tries 25 first, then 33 if that fits or 17 if not. When nothing fits, best stays at the
  // minimum.
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    // Trial layouts bypass the slots, so each is released here.
    PangoLayout* l = MakeLayout(KeyFor(*this, mid, wrap));
    Vector2 s = LogicalSize(l);
    g_object_unref(l);
    // Wrapped text is judged by height alone.
    bool fits = s.y <= r.height + 0.01f && (wrap >= 0 || s.x <= r.width + 0.01f);
    if (fits) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  layout_->fitKey = key;
  layout_->fitRect = box;
  layout_->fitRange = range;
  layout_->fitSize = best;
  return best;
}

void Text::OnDraw(CanvasPainter& painter) {
  RectTransform* rt = rectTransform();
  if (!rt || text.empty()) return;
  Rect r = rt->rect();
  if (r.width <= 0 && horizontalOverflow == HorizontalWrapMode::Wrap) return;
  float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? r.width : -1;
  PangoLayout* layout = layout_->draw.Get(KeyFor(*this, appliedFontSize(), wrap));
  Vector2 size = LogicalSize(layout);
  int a = static_cast<int>(alignment);
  // Alignment 5 is column 2, row 1, giving 1 and 0.5: right and middle. When wrapping, Pango
  // already aligns lines within the width, so x0 stays 0.
  float hAlign = float(a % 3) * 0.5f, vAlign = float(a / 3) * 0.5f;
  // Text space: origin at the rectangle's top-left, x right, y down, in canvas units.
  float x0 = wrap >= 0 ? 0 : (r.width - size.x) * hAlign;
  float y0 = (r.height - size.y) * vAlign;
  // Text taller than the rectangle would get a negative y0 unless top aligned; truncation starts
  // at the first line instead.
  if (verticalOverflow == VerticalWrapMode::Truncate && size.y > r.height) y0 = 0;
  auto q = painter.ScreenQuad(*rt, r);  // bottom-left, top-left, top-right, bottom-right
  Vector2 tl = q[1];
  // Screen vectors for one canvas unit right and down: a 200 wide rectangle spanning 400 pixels
  // gives ax a length of 2.
  Vector2 ax = r.width > 0 ? (q[2] - q[1]) / r.width : Vector2{};
  Vector2 ay = r.height > 0 ? (q[0] - q[1]) / r.height : Vector2{};
  if (r.width <= 0 || r.height <= 0) {
    // Degenerate rectangles still place overflowing text; take the axes from the transform's scale.
    Vector2 o = painter.WorldToScreen(rt->TransformPoint({0, 0, 0}));
    Vector2 ux = painter.WorldToScreen(rt->TransformPoint({1, 0, 0})) - o;
    Vector2 uy = painter.WorldToScreen(rt->TransformPoint({0, 1, 0})) - o;
    ax = ux;
    // Negated because local y points up and text y down.
    ay = -uy;
    tl = painter.WorldToScreen(rt->TransformPoint({r.xMin(), r.yMax(), 0}));
  }
  Color c = drawColor();
  const float alpha = c.a * painter.ctx().alpha();
  cairo_matrix_t m;
  cairo_matrix_init(&m, ax.x, ax.y, ay.x, ay.y, tl.x, tl.y);
  // Everything the glyphs depend on, so that the renderer may keep an unchanged label's pixels.
  const LayoutKey key = KeyFor(*this, appliedFontSize(), wrap);
  Signature sig;
  sig.Add('T').Bytes(key.text.data(), key.text.size()).Bytes(font.data(), font.size()).Add(key.size);
  sig.Add(fontStyle).Add(lineSpacing).Add(a).Add(wrap).Add(m).Add(x0).Add(y0).Add(c).Add(alpha);
  // These two decide which lines truncation drops, so they change the pixels even when the layout
  // is the same.
  sig.Add(verticalOverflow).Add(r.height);
  // What the glyphs cover: the layout's ink in text space, through m.
  PangoRectangle ink;
  pango_layout_get_extents(layout, &ink, nullptr);
  float bx0 = 1e30f, by0 = 1e30f, bx1 = -1e30f, by1 = -1e30f;
  // Bit 0 picks the right side and bit 1 the bottom. All four corners are needed because m may
  // rotate the text.
  for (int corner = 0; corner < 4; ++corner) {
    double x = x0 + double(ink.x + (corner & 1 ? ink.width : 0)) / PANGO_SCALE;
    double y = y0 + double(ink.y + (corner & 2 ? ink.height : 0)) / PANGO_SCALE;
    cairo_matrix_transform_point(&m, &x, &y);
    bx0 = std::min(bx0, float(x));
    by0 = std::min(by0, float(y));
    bx1 = std::max(bx1, float(x));
    by1 = std::max(by1, float(y));
  }
  cairo_t* cr = painter.ctx().cairoFor(sig.value(), Rect::MinMax(bx0, by0, bx1, by1), true);
  if (!cr) return;
  cairo_save(cr);
  cairo_transform(cr, &m);
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    // Only whole lines that fit the rectangle's height are shown.
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
      PangoRectangle logical;
      pango_layout_iter_get_line_extents(it, nullptr, &logical);
      // With 16 unit lines in a height of 40, the bottoms are 16, 32 and 48, so two lines are
      // drawn.
      float bottom = float(logical.y + logical.height) / PANGO_SCALE + y0;
      if (bottom > r.height + 0.5f) break;
      int baseline = pango_layout_iter_get_baseline(it);
      // A single line is drawn from its baseline, whereas the whole layout below is placed by its
      // top-left corner. logical.x carries the line's alignment offset.
      cairo_move_to(cr, x0 + float(logical.x) / PANGO_SCALE, y0 + float(baseline) / PANGO_SCALE);
      pango_cairo_show_layout_line(cr, pango_layout_iter_get_line_readonly(it));
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
  } else {
    cairo_move_to(cr, x0, y0);
    pango_cairo_show_layout(cr, layout);
  }
  cairo_restore(cr);
}

}  // namespace engine
