// The game's own studio scene on the generated pictures, reached from the title's Start as a player
// reaches it: where its panels sit over the doll.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "sdk/Services.h"
#include "shell/IntroCanvas.h"
#include "shell/MakingMgr.h"
#include "studio/ColorButton.h"
#include "studio/FaceMaskChecker_Cheek.h"
#include "studio/FaceMaskChecker_Eyebrow.h"
#include "studio/FaceMaskChecker_LipStick.h"
#include "studio/FaceMaskChecker_Shadow.h"
#include "studio/SideViewObj.h"
#include "TestSupport.h"

namespace {

using engine::Rect;

// The comparisons are strict, so rectangles that only share an edge do not overlap. With a
// spanning 0 to 10 and b starting at 10, the test 10 < 10 fails and the result is false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

std::string Shown(const Rect& r) {
  std::ostringstream s;
  s << "(" << int(r.x) << ", " << int(r.y) << ") - (" << int(r.xMax()) << ", " << int(r.yMax()) << ")";
  return s.str();
}

// Where any of a category's patterns colours the face, in screen pixels of the layer showing it.
std::optional<Rect> PaintedArea(std::string_view patterns, const engine::GameObject& layer) {
  // Without a screen rectangle for the layer there is nothing to scale onto, so the result is
  // empty.
  const std::optional<Rect> on = engine::UiQueries::ScreenRect(layer);
  if (!on) return std::nullopt;
  // The bounds start inverted so that the first painted pixel sets all four. A pixel counts as
  // painted when its alpha is above 8, and x1 still being -1 at the end means that none was found.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // texture pixels; row 0 is the picture's bottom
  int w = 0, h = 0;
  // The bounds grow over every pattern in the category, giving the area that any of them could
  // colour. The scale below uses the width and height of the last picture read, so the patterns
  // need to share one size.
  for (const auto& s : engine::Resources::LoadAll<engine::Sprite>(patterns)) {
    if (!s->texture) continue;
    w = s->texture->width(), h = s->texture->height();
    const std::vector<engine::Color32> px = s->texture->GetPixels32();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (px[std::size_t(y * w + x)].a > 8) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  // Leaving here also avoids dividing by a zero width or height when no pattern had a texture.
  if (x1 < 0) return std::nullopt;
  const float sx = on->width / float(w), sy = on->height / float(h);
  // Both bounds are inclusive, hence the + 1: columns 10 to 19 are 10 pixels, which at a scale of
  // 2 makes a width of 20. Row 0 is added to the layer's y without a flip, so screen y also grows
  // upwards.
  return Rect{on->x + x0 * sx, on->y + y0 * sy, (x1 - x0 + 1) * sx, (y1 - y0 + 1) * sy};
}

class StudioScene : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"nolu-studio-scene"};
  // The studio is reached through the title's Start button rather than loaded directly. The wait
  // for MainScene is capped at 600 frames so that a failed change ends in the assertion and not in
  // an endless loop, and a further 1.5 seconds lets the scene settle before anything is measured.
  void SetUp() override {
    app = std::make_unique<engine::Application>(engine::ApplicationOptions{
        .headless = true, .dataDir = tmp_.str(), .assetRoot = NOLU_ASSET_ROOT});
    ASSERT_TRUE(sdk::Services::Configure("nofill"));
    sdk::Services::InstallFrameHook();
    content::RegisterScenes();
    app->LoadScene("IntroScene");
    app->RunFrames(2);
    IntroCanvas* intro = engine::FindObjectOfType<IntroCanvas>(true);
    ASSERT_NE(intro, nullptr);
    intro->OnClickStart();
    for (int i = 0; i < 600 && engine::SceneManager::activeSceneName() != "MainScene"; ++i) app->RunFrames(1);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "MainScene");
    app->RunSeconds(1.5f);
    side = engine::FindObjectOfType<SideViewObj>(true);
    ASSERT_NE(side, nullptr);
  }
  void TearDown() override { app.reset(); }

  // Searches inactive objects too and returns the first match, so a caller that cares about
  // visibility must check it. Only objects with a RectTransform can be found.
  engine::GameObject* Named(const char* name) const {
    for (auto* t : engine::FindObjectsOfType<engine::RectTransform>(true))
      if (t->gameObject()->name == name) return t->gameObject();
    return nullptr;
  }

  std::unique_ptr<engine::Application> app;
  SideViewObj* side = nullptr;
};

// A child sees on the face what the colour just chosen does: the open colour panel, its buttons and
// its open/hide tab leave every painted region and both eyes in view.
TEST_F(StudioScene, TheOpenColourPanelLeavesThePaintedRegionsInView) {
  struct Case {
    const char* name;
    CATEGORY category;
    std::vector<Rect> regions;
  };
  // A missing layer or an unpainted category is recorded as a failure here, and an empty rectangle
  // is returned so that the table can still be built and the other categories checked.
  auto layerArea = [](std::string_view patterns, engine::Component* layer) {
    std::optional<Rect> r = layer ? PaintedArea(patterns, *layer->gameObject()) : std::nullopt;
    EXPECT_TRUE(r) << "no painted area for " << patterns;
    return r.value_or(Rect{});
  };
  std::vector<Rect> eyes;
  for (const char* spot : {"EyeSpot1", "EyeSpot2"}) {
    engine::GameObject* go = Named(spot);
    ASSERT_NE(go, nullptr) << spot;
    eyes.push_back(engine::UiQueries::ScreenRect(*go).value_or(Rect{}));
  }
  const Case cases[] = {
      {"lens", CATEGORY::LENS, eyes},
      {"eye shadow", CATEGORY::SHADOW,
       {layerArea(MakingMgr::_EyeShadowPath, engine::FindObjectOfType<FaceMaskChecker_Shadow>(true))}},
      {"eyebrow", CATEGORY::EYEBROW,
       {layerArea(MakingMgr::_EyeBrowPath, engine::FindObjectOfType<FaceMaskChecker_Eyebrow>(true))}},
      {"cheek", CATEGORY::CHEEK, {layerArea(MakingMgr::_CheekPath, engine::FindObjectOfType<FaceMaskChecker_Cheek>(true))}},
      {"lipstick", CATEGORY::LIPSTICK,
       {layerArea(MakingMgr::_LipStick, engine::FindObjectOfType<FaceMaskChecker_LipStick>(true))}},
  };
  // The cases share one scene, so each panel after the first is opened while the previous category
  // was in use, and the second of running time lets it come to rest before it is measured.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    side->OnClickSideViewObj(static_cast<int>(c.category));
    app->RunSeconds(1.0f);
    ASSERT_TRUE(side->gameObject()->activeInHierarchy());
    const std::optional<Rect> panel = engine::UiQueries::ScreenRect(*side->gameObject());
    ASSERT_TRUE(panel);
    // The tab is added only while it is active, since a hidden one covers nothing.
    std::vector<std::pair<std::string, Rect>> covers = {{"panel", *panel}};
    if (engine::GameObject* tab = Named("OpenHideButton"); tab && tab->activeInHierarchy())
      covers.push_back({"open/hide tab", engine::UiQueries::ScreenRect(*tab).value_or(Rect{})});
    int buttons = 0;
    // Buttons are held to the panel's left and right edges instead of being listed as covers of
    // their own.
    for (ColorButton* b : side->GetComponentsInChildren<ColorButton>()) {
      const Rect r = engine::UiQueries::ScreenRect(*b->gameObject()).value_or(Rect{});
      EXPECT_GE(r.x, panel->x) << "button sticks out of the panel: " << Shown(r);
      EXPECT_LE(r.xMax(), panel->xMax()) << "button sticks out of the panel: " << Shown(r);
      ++buttons;
    }
    // Guards against the loop above passing because it found no buttons to check.
    EXPECT_GT(buttons, 1);
    for (const Rect& region : c.regions)
      for (const auto& [what, r] : covers)
        EXPECT_FALSE(Overlap(region, r)) << what << " " << Shown(r) << " covers " << Shown(region);
  }
}

}  // namespace

namespace {

// The eye-shadow panel opened after the lens panel, as on the make-up board: its buttons' pictures are
// unpacked one a frame while it slides in, all before the buttons are built, rather than all at once
// by the frame that builds and shows them.
TEST_F(StudioScene, AColourPanelsPicturesAreUnpackedOneAFrameBeforeItIsBuilt) {
  // Opening the lens panel first means the eye-shadow panel replaces one already in use, and the
  // shadow pictures must still be packed after that.
  side->OnClickSideViewObj(static_cast<int>(CATEGORY::LENS));
  app->RunSeconds(1.0f);
  const auto pictures = engine::Resources::LoadAll<engine::Sprite>(MakingMgr::_UsingEyeShadowColor);
  ASSERT_GT(pictures.size(), 3u);
  // Counts the pictures whose textures currently hold unpacked pixels; calling it does not unpack
  // them, so it can be read after each frame.
  auto unpacked = [&] {
    int n = 0;
    for (const auto& s : pictures) n += s->texture && s->texture->holdsUnpackedPixels();
    return n;
  };
  // Lens buttons are ColorButtons as well, so the tag picks out the eye-shadow ones. Inactive
  // buttons are included, so one built but not yet shown is also counted.
  auto shadowButtons = [&] {
    int n = 0;
    for (ColorButton* b : side->GetComponentsInChildren<ColorButton>(true)) n += b->gameObject()->CompareTag("Shadow");
    return n;
  };
  ASSERT_EQ(unpacked(), 0) << "the pictures must still be packed for this test to say anything";

  side->OnClickSideViewObj(static_cast<int>(CATEGORY::SHADOW));
  int frames = 0, before = 0;
  // Stops at the frame that unpacks the last picture, or after 60 frames if that never happens.
  // Since before starts at the asserted 0, the first frame is held to one new picture like the
  // others.
  while (unpacked() < int(pictures.size()) && frames < 60) {
    app->RunFrames(1);
    ++frames;
    EXPECT_LE(unpacked() - before, 1) << "frame " << frames;
    before = unpacked();
  }
  EXPECT_EQ(unpacked(), int(pictures.size()));
  // Read at the moment the last picture is ready: no button existing yet proves that unpacking
  // came before building.
  EXPECT_EQ(shadowButtons(), 0) << "the pictures were unpacked only as the buttons were built";
  app->RunSeconds(1.0f);
  EXPECT_EQ(shadowButtons(), int(pictures.size())) << "the panel did not open";
}

}  // namespace
