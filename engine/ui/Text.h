#pragma once
// A text label laid out by Pango inside its rectangle: any script (fonts fall back through
// fontconfig), alignment, wrapping, line spacing and optional best fit. Sizes are canvas units.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  std::string text;
  std::string font = "DejaVu Sans, NanumGothic";  // Pango family list
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // Width of the text on one line per paragraph, and its height wrapped at the current width.
  float preferredWidth() const;
  float preferredHeight() const;
  // The font size used for drawing (the best fit when that is on).
  int appliedFontSize() const;

  void OnDraw(CanvasPainter& painter) override;

  float LayoutMinWidth() const override { return 0; }
  float LayoutPreferredWidth() const override { return preferredWidth(); }
  float LayoutMinHeight() const override { return 0; }
  float LayoutPreferredHeight() const override { return preferredHeight(); }

 private:
  struct Layout;
  std::unique_ptr<Layout> layout_;
};

}  // namespace engine
