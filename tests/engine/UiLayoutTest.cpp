/*
 * Checks where anchors, layout groups, size fitters, text wrapping and the canvas scaler put
 * rectangles. Most tests build a tree under a 1000 x 1000 panel, run a layout pass at once through
 * a canvas refresh and compare sizes and centres with values worked out by hand. FromTopLeft turns
 * centred, y-up local positions into distances from the parent's top-left corner, so the expected
 * numbers read in the order in which a layout fills its space. The text tests measure widths and
 * heights with the font itself, so they do not depend on fixed glyph sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "TestSupport.h"

namespace engine {
// These printers have to be in the types' own namespace, where GoogleTest finds them by
// argument-dependent lookup. Without them a failed comparison would show raw bytes instead of
// coordinates.
static void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
static void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
static void PrintTo(const Rect& r, std::ostream* os) { *os << "[" << r.x << ", " << r.y << " " << r.width << " x " << r.height << "]"; }
}  // namespace engine

using namespace engine;

namespace {

class UiLayoutTest : public ::testing::Test {
 protected:
  // Declared before app because app reads the folder's path while it is being built.
  nolu::test::TempFolder tmp_{"nolu-ui-layout"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};

  // A 1000 x 1000 rectangle at the origin, parent of the layouts under test.
  RectTransform* Panel() {
    RectTransform* root = RectTransform::Create("Root");
    root->SetSizeDelta({1000, 1000});
    return root;
  }
  static RectTransform* Child(Transform* parent, Vector2 size) {
    RectTransform* rt = RectTransform::Create("Child", parent);
    rt->SetSizeDelta(size);
    return rt;
  }
  // Centre of a child in its parent's space, measured from the parent's top-left corner (y down).
  static Vector2 FromTopLeft(const RectTransform* rt) {
    Rect pr = rt->parentRect();
    Vector3 p = rt->localPosition();
    Rect r = rt->rect();
    // The local position is that of the pivot, so the rectangle's own centre is added to it. For a
    // child at (-470, 460) with rectangle (0, -100, 200, 100) in the panel, x is -470 + 100 + 500
    // = 130 and y is 500 - (460 - 50) = 90.
    return {p.x + r.center().x - pr.xMin(), pr.yMax() - (p.y + r.center().y)};
  }
  void Layout(RectTransform* root) {
    auto* canvas = root->gameObject()->AddComponent<Canvas>();
    // In world space the canvas leaves the root's size alone; a canvas tied to the screen would
    // replace the 1000 x 1000 the tests count on.
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->Refresh();
  }
};

TEST_F(UiLayoutTest, AnchorsPivotAndOffsets) {
  RectTransform* root = Panel();
  struct Case {
    Vector2 amin, amax, pivot, pos, size;
    Rect rect;          // expected local rectangle
    Vector2 local;      // expected local position
  };
  // In order: a fixed size at the centre, stretched both ways, pinned to the top-left corner, and
  // stretched along the bottom. A size delta is added to the distance between the anchors, so
  // (-100, -200) in the 1000 x 1000 panel gives 900 x 800. In the third case the anchor is at
  // (-500, 500), and adding (30, -40) gives (-470, 460).
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {-450, -400, 900, 800}, {0, 0}},
      {{0, 1}, {0, 1}, {0, 1}, {30, -40}, {200, 100}, {0, -100, 200, 100}, {-470, 460}},
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 300}, {-500, 0, 1000, 300}, {0, -490}},
  };
  for (const Case& c : cases) {
    RectTransform* rt = RectTransform::Create("R", root);
    rt->SetAnchors(c.amin, c.amax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.pos);
    rt->SetSizeDelta(c.size);
    EXPECT_EQ(rt->rect(), c.rect);
    EXPECT_EQ(Vector2(rt->localPosition()), c.local);
  }
  // Offsets move the corners relative to the anchors and keep the other corner in place.
  RectTransform* rt = RectTransform::Create("Stretch", root);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  EXPECT_EQ(rt->rect().size(), (Vector2{960, 940}));
  auto w = rt->GetWorldCorners();
  // Corner 0 is the bottom-left, -500 + 10 and -500 + 20; corner 2 is the top-right, 500 - 30 and
  // 500 - 40.
  EXPECT_EQ(w[0], (Vector3{-490, -480, 0}));
  EXPECT_EQ(w[2], (Vector3{470, 460, 0}));
  // The anchors stay stretched, so a width of 500 is kept as 500 less than the parent's. When the
  // parent grows to 2000, the child becomes 1500 wide.
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
  EXPECT_FLOAT_EQ(rt->rect().width, 500);
  // The parent resizing moves the stretched child's corners with it.
  root->SetSizeDelta({2000, 1000});
  EXPECT_FLOAT_EQ(rt->rect().width, 1500);
}

TEST_F(UiLayoutTest, VerticalGroupStacksChildrenFromTheTop) {
  RectTransform* root = Panel();
  auto* g = root->gameObject()->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom. The width left for children is 1000 - 10 - 20 = 970,
  // and its middle is at 10 + 485 = 495.
  g->padding = {10, 20, 30, 40};
  g->spacing = 5;
  g->childControlHeight = false;
  g->childForceExpandHeight = false;
  g->childControlWidth = true;
  g->childForceExpandWidth = true;
  RectTransform* a = Child(root, {100, 100});
  RectTransform* b = Child(root, {100, 200});
  RectTransform* off = Child(root, {100, 50});
  // An inactive child takes neither height nor spacing, so c follows b directly: 30 + 100 + 5 +
  // 200 + 5 + 25 = 365 to its centre.
  off->gameObject()->SetActive(false);
  RectTransform* c = Child(root, {100, 50});
  Layout(root);
  EXPECT_EQ(FromTopLeft(a), (Vector2{495, 80}));
  EXPECT_EQ(FromTopLeft(b), (Vector2{495, 235}));
  EXPECT_EQ(FromTopLeft(c), (Vector2{495, 365}));
  EXPECT_FLOAT_EQ(a->rect().width, 970) << "width controlled and expanded inside the padding";
  EXPECT_FLOAT_EQ(g->LayoutPreferredHeight(), 30 + 100 + 5 + 200 + 5 + 50 + 40);
}

TEST_F(UiLayoutTest, ALayoutPassRunAgainSeesTheGroupsAddedAndSwitchedSince) {
  RectTransform* root = Panel();
  root->gameObject()->AddComponent<VerticalLayoutGroup>();
  Child(root, {100, 100});
  Layout(root);
  auto* canvas = root->gameObject()->GetComponent<Canvas>();
  // A row added after the first pass: its own group must place its children.
  RectTransform* row = Child(root, {400, 100});
  auto* rowGroup = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  RectTransform* x = Child(row, {100, 100});
  RectTransform* y = Child(row, {100, 100});
  // The second pass has to look at the tree afresh. If it used the list of groups found in the
  // first pass, the row would be placed but its children would not.
  canvas->Refresh();
  EXPECT_LT(FromTopLeft(x).x + 50, FromTopLeft(y).x) << "the new row's group laid its children side by side";
  // A group switched off keeps its children where they are until it is on again.
  rowGroup->SetEnabled(false);
  // Moves the child away from where the group had put it, so that staying here shows the disabled
  // group did nothing and leaving it shows the enabled one ran again.
  x->SetLocalPosition({0, 0, 0});
  canvas->Refresh();
  EXPECT_EQ(x->localPosition(), (Vector3{0, 0, 0}));
  rowGroup->SetEnabled(true);
  canvas->Refresh();
  EXPECT_NE(x->localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(UiLayoutTest, HorizontalGroupAlignsItsRowInTheMiddle) {
  RectTransform* root = Panel();
  auto* g = root->gameObject()->AddComponent<HorizontalLayoutGroup>();
  g->spacing = 20;
  g->childAlignment = TextAnchor::MiddleCenter;
  // With control and expansion off in both directions the children keep their own sizes, and only
  // the row as a whole is aligned.
  g->childControlWidth = g->childControlHeight = false;
  g->childForceExpandWidth = g->childForceExpandHeight = false;
  RectTransform* a = Child(root, {200, 100});
  RectTransform* b = Child(root, {300, 300});
  Layout(root);
  // Row of 520 centred in 1000: starts at 240.
  EXPECT_EQ(FromTopLeft(a), (Vector2{340, 500}));
  // The second child starts after the first and the gap, 240 + 200 + 20 = 460, and half its width
  // brings the centre to 610. Both are centred vertically at 500, whatever their heights.
  EXPECT_EQ(FromTopLeft(b), (Vector2{610, 500}));
  EXPECT_EQ(b->rect().size(), (Vector2{300, 300}));
}

TEST_F(UiLayoutTest, GridFillsRowsFromTheTopLeft) {
  RectTransform* root = Panel();
  auto* g = root->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {200, 100};
  g->spacing = {10, 20};
  g->padding = {5, 0, 15, 0};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  std::vector<RectTransform*> cells;
  // The tiny starting size shows that the grid overwrites it with cellSize. Seven cells in three
  // columns need three rows, the last with one cell.
  for (int i = 0; i < 7; ++i) cells.push_back(Child(root, {1, 1}));
  Layout(root);
  struct Want {
    int index;
    Vector2 centre;
  };
  // Columns are 200 + 10 apart and rows 100 + 20, after a padding of 5 on the left and 15 at the
  // top. Cell 2 is therefore centred at 5 + 2 * 210 + 100 = 525, and cell 6, first in the third
  // row, at 15 + 2 * 120 + 50 = 305 down.
  for (Want w : {Want{0, {105, 65}}, Want{2, {525, 65}}, Want{3, {105, 185}}, Want{6, {105, 305}}}) {
    EXPECT_EQ(FromTopLeft(cells[std::size_t(w.index)]), w.centre) << "cell " << w.index;
    EXPECT_EQ(cells[std::size_t(w.index)]->rect().size(), (Vector2{200, 100}));
  }
  EXPECT_FLOAT_EQ(g->LayoutPreferredHeight(), 15 + 3 * 100 + 2 * 20);
  // Flexible: as many columns as fit the width.
  g->constraint = GridLayoutGroup::Constraint::Flexible;
  Layout(root);
  // Four columns need 4 * 200 + 3 * 10 = 830 of the 995 units beside the padding, and a fifth
  // would need 1040. Cell 3 therefore ends the first row and cell 4 starts the second.
  EXPECT_EQ(FromTopLeft(cells[3]), (Vector2{735, 65}));
  EXPECT_EQ(FromTopLeft(cells[4]), (Vector2{105, 185}));
}

TEST_F(UiLayoutTest, ContentSizeFitterGrowsContentToItsChildren) {
  RectTransform* root = Panel();
  RectTransform* content = RectTransform::Create("Content", root);
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  // Starts with no height at all, so the 630 measured below comes from the fitter: four children
  // of 150 and three gaps of 10. The width comes from the stretched anchors, as only the vertical
  // fit is set.
  content->SetSizeDelta({0, 0});
  auto* g = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  g->childControlHeight = false;
  g->childForceExpandHeight = false;
  g->spacing = 10;
  content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 4; ++i) Child(content, {100, 150});
  Layout(root);
  EXPECT_FLOAT_EQ(content->rect().height, 4 * 150 + 3 * 10);
  EXPECT_FLOAT_EQ(content->rect().width, 1000);
}

TEST_F(UiLayoutTest, ImagesAndTextsReportTheirPreferredSizes) {
  RectTransform* root = Panel();
  auto* g = root->gameObject()->AddComponent<HorizontalLayoutGroup>();
  // Without expansion the children get just their preferred size; otherwise the free space of the
  // panel would be shared out and hide it.
  g->childForceExpandWidth = false;
  g->childForceExpandHeight = false;
  RectTransform* pic = Child(root, {1, 1});
  auto tex = std::make_shared<Texture2D>(64, 32);
  pic->gameObject()->AddComponent<Image>()->sprite = Sprite::Create(tex, Rect{0, 0, 64, 32});
  RectTransform* label = Child(root, {1, 1});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->text = "Hello";
  text->fontSize = 40;
  Layout(root);
  // The picture started as 1 x 1 and takes the size of its sprite, one unit per pixel.
  EXPECT_EQ(pic->rect().size(), (Vector2{64, 32}));
  EXPECT_GT(label->rect().width, 60);
  EXPECT_GT(label->rect().height, 40);
  text->text = "Hello, hello";
  Layout(root);
  EXPECT_GT(label->rect().width, 150) << "the label grows with its text";
}

TEST_F(UiLayoutTest, KoreanWrapsBetweenWordsUnlessAWordIsWiderThanTheLine) {
  RectTransform* rt = Child(Panel(), {1000, 1000});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->fontSize = 40;
  auto widthOf = [&](const char* s) {
    // Replaces the component's text, so callers must set their own string again afterwards, as
    // linesAt does. The width has to be that of the unwrapped text, even though linesAt may have
    // left the rectangle narrow.
    text->text = s;
    return text->preferredWidth();
  };
  text->text = "가";
  const float line = text->preferredHeight();
  ASSERT_GT(line, 0);
  auto linesAt = [&](const char* s, float width) {
    rt->SetSizeDelta({width, 1000});
    text->text = s;
    // Turns a height into a number of lines by dividing by the height of one line; rounding
    // absorbs small differences in spacing.
    return std::lround(text->preferredHeight() / line);
  };
  // Breaking between any two syllables would give "가나 다라 / 마 바사"; whole words need three lines.
  EXPECT_EQ(linesAt("가나 다라마 바사", widthOf("가나 다라") + 1), 3);
  // The extra unit of width keeps a rounding difference from breaking a line that just fits.
  EXPECT_EQ(linesAt("가나 다라마 바사", widthOf("가나 다라마 바사") + 1), 1);
  // A word wider than the line still wraps instead of running out of its rectangle.
  EXPECT_GE(linesAt("가나다라마바사아", widthOf("가나다") + 1), 3);
}

TEST_F(UiLayoutTest, ScalerKeepsTheReferenceLayoutOnScreen) {
  struct Case {
    int w, h;
    float scale;
  };
  // The scale is the smaller of width / 1080 and height / 1920. For 1536 x 2048 these are 1.422
  // and 1.0667, so the height decides and the canvas becomes 1440 units wide; for 1080 x 2400 the
  // width decides and the canvas grows taller.
  for (Case c : {Case{1080, 1920, 1.0f}, Case{540, 960, 0.5f}, Case{1536, 2048, 1.0667f}, Case{1080, 2400, 1.0f}}) {
    Screen::SetSize(c.w, c.h);
    RectTransform* rt = RectTransform::Create("Canvas");
    auto* canvas = rt->gameObject()->AddComponent<Canvas>();
    rt->gameObject()->AddComponent<CanvasScaler>();
    canvas->Refresh();
    EXPECT_NEAR(canvas->appliedScaleFactor(), c.scale, 1e-3f) << c.w << "x" << c.h;
    // Taking the smaller ratio means the canvas is at least as large as the reference in both
    // directions, so a layout made for it is not cut off.
    EXPECT_GE(rt->rect().width, 1080 - 0.01f);
    EXPECT_GE(rt->rect().height, 1920 - 0.01f);
    // The canvas sits at the middle of the screen in pixels, so its position changes with the
    // screen size and not with the scale.
    EXPECT_EQ(rt->position(), (Vector3{c.w / 2.0f, c.h / 2.0f, 0}));
    Destroy(rt->gameObject());
    // Lets the destruction take effect before the next size is set, so each case works with a
    // canvas of its own.
    app.RunFrames(1);
  }
}

}  // namespace
