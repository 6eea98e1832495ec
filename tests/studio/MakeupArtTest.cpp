// The generated make-up art: every painted category has one pattern per colour button, the first
// (the eraser's) is empty, and each pattern is coloured only over its own region of the face.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "shell/MakingMgr.h"
#include "studio/LensTool.h"
#include "TestSupport.h"

namespace {

using namespace engine;

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // face-frame pixels, top-left origin
  bool empty() const { return x1 < 0; }
};

// Where a pattern is visibly coloured (alpha above a faint fringe).
Box Coloured(const Texture2D& t) {
  Box b;
  const std::vector<Color32> px = t.GetPixels32();
  for (int row = 0; row < t.height(); ++row)
    for (int x = 0; x < t.width(); ++x)
      if (px[std::size_t(row * t.width() + x)].a > 8) {
        const int y = t.height() - 1 - row;
        b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
        b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
      }
  return b;
}

class MakeupArtTest : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"nolu-studio-art"};
  Application app{ApplicationOptions{.headless = true,
                                     .dataDir = tmp_.str(),
                                     .assetRoot = NOLU_ASSET_ROOT}};
};

TEST_F(MakeupArtTest, EachPatternHasItsButtonAndStaysInItsRegion) {
  struct Case {
    const char* name;
    std::string_view patterns, colors;
    Box region;  // landmarks: eyes (286, 358) and (482, 358), mouth (384, 488), cheeks (234, 456) and (534, 456)
  };
  const Case cases[] = {
      {"eye shadow", MakingMgr::_EyeShadowPath, MakingMgr::_UsingEyeShadowColor, {180, 240, 588, 400}},
      {"lipstick", MakingMgr::_LipStick, MakingMgr::_LipStickColor, {320, 450, 448, 530}},
      {"cheek", MakingMgr::_CheekPath, MakingMgr::_CheekColorPath, {150, 390, 618, 530}},
      {"eyebrow", MakingMgr::_EyeBrowPath, MakingMgr::_EyeBrowColorPath, {200, 230, 568, 330}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto patterns = Resources::LoadAll<Sprite>(c.patterns);
    auto colors = Resources::LoadAll<Sprite>(c.colors);
    ASSERT_GT(colors.size(), 1u) << "art missing under " << Resources::root();
    EXPECT_EQ(patterns.size(), colors.size());
    for (std::size_t i = 0; i < patterns.size(); ++i) {
      SCOPED_TRACE(patterns[i]->name);
      ASSERT_TRUE(patterns[i]->texture);
      EXPECT_EQ(patterns[i]->texture->width(), 768);
      EXPECT_EQ(patterns[i]->texture->height(), 768);
      Box b = Coloured(*patterns[i]->texture);
      if (i == 0) {
        EXPECT_TRUE(b.empty()) << "the eraser's pattern paints nothing";
        continue;
      }
      ASSERT_FALSE(b.empty());
      EXPECT_GE(b.x0, c.region.x0);
      EXPECT_GE(b.y0, c.region.y0);
      EXPECT_LE(b.x1, c.region.x1);
      EXPECT_LE(b.y1, c.region.y1);
    }
  }
  // One eye picture per lens.
  EXPECT_EQ(Resources::LoadAll<Sprite>(MakingMgr::_EyePath).size(), Resources::LoadAll<Sprite>(MakingMgr::_LensPath).size());
  EXPECT_EQ(Resources::LoadAll<Sprite>(MakingMgr::_HairColorPath).size(),
            Resources::LoadAll<Sprite>(MakingMgr::_HairColorSelectorPath).size());
}

// The button pictures arrive in three steps a second apart, also while the side view is hidden (the
// making canvas hides it before the panel's own start).
TEST_F(MakeupArtTest, ButtonPicturesLoadInStagesWhileTheSideViewIsHidden) {
  LensTool* lens = nullptr;
  GameObject* side = nullptr;
  {
    BuildScope scope;
    GameObject::Create("MakingMgr")->AddComponent<MakingMgr>();
    side = GameObject::Create("SideView");
    lens = GameObject::Create("ColorPanel", side->transform())->AddComponent<LensTool>();
  }
  side->SetActive(false);
  app.RunFrames(1);
  EXPECT_FALSE(lens->_LensSprites.empty());
  EXPECT_FALSE(lens->_EyeShadowColor.empty());
  EXPECT_TRUE(lens->_LipStickColor.empty());
  EXPECT_TRUE(lens->_EyeShadow.empty()) << "patterns wait for their category";
  app.RunSeconds(1.05f);
  EXPECT_FALSE(lens->_LipStickColor.empty());
  EXPECT_FALSE(lens->_CheekColor.empty());
  EXPECT_TRUE(lens->_EyebrowColor.empty());
  app.RunSeconds(1.0f);
  EXPECT_FALSE(lens->_EyebrowColor.empty());
}

}  // namespace
