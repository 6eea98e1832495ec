// A design saved in the dressing room and opened again is the same design: the numbers, what the
// doll wears and what she shows. Only the all-in-ones' memory of the outfit before starts afresh.
#include "DressingRoomFixture.h"

#include <algorithm>

#include "engine/assets/Texture2D.h"
#include "slots/SaveLoadMgr.h"

namespace wardrobetest {
namespace {

struct Case {
  const char* name;
  std::vector<std::pair<M, int>> taps;
};

const Case kCases[] = {
    {"a two-piece with accessories", {{M::SHIRT, 3}, {M::PANTS, 2}, {M::HAT, 2}, {M::PET, 1}, {M::CLOTHBACKGROUND, 2}}},
    {"a dress, then all-in-one B over it", {{M::GLASS, 3}, {M::SHOSE, 3}, {M::DRESS, 2}, {M::ALLINONEB, 1}}},
    {"all-in-one A over B", {{M::HAT, 4}, {M::ALLINONEB, 1}, {M::ALLINONEA, 1}, {M::CLOTHBACKGROUND, 4}}},
    {"shoes ending an all-in-one", {{M::NECKLESS, 2}, {M::ALLINONEA, 1}, {M::SHOSE, 2}}},
};

TEST_F(DressingRoom, ADesignSavedAndOpenedAgainIsTheSameDesign) {
  MakingMgr* mgr = MakingMgr::GetInst();
  SaveLoadMgr* slots = SaveLoadMgr::GetInst();
  Design& design = WorldMgr::GetInst()->design;
  ASSERT_TRUE(mgr && slots);
  int slot = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ++slot;
    for (auto [cate, idx] : c.taps) ASSERT_TRUE(Tap(cate, idx));
    design.skin = slot % 3;
    design.eye = slot;
    design.hair = 3 - slot % 3;
    const Design saved = design;
    std::vector<std::vector<std::uint8_t>> layers;
    for (const auto& tex : saved.makeup) {
      ASSERT_TRUE(tex);
      layers.emplace_back(tex->GetRawTextureData().begin(), tex->GetRawTextureData().end());
    }
    slots->_SaveIdx = slot;
    slots->SaveXml(0);
    for (int i = 0; i < 300 && slots->IsSaving(); ++i) app->RunFrames(1);
    ASSERT_FALSE(engine::PlayerPrefs::GetString(std::to_string(slot)).empty());

    // Something else on the doll before opening the saved one.
    for (auto [cate, idx] : {std::pair{M::ALLINONEB, 0}, {M::SHIRT, 1}, {M::EARING, 1}, {M::CLOTHBACKGROUND, 1}})
      ASSERT_TRUE(Tap(cate, idx));
    design.skin = design.eye = design.hair = 0;
    slots->_SaveIdx = slot;
    slots->LoadData();
    app->RunFrames(4);

    Outfit want = saved.outfit;
    want.imgEnabledList.clear();
    EXPECT_EQ(design.outfit, want);
    EXPECT_EQ(design.skin, saved.skin);
    EXPECT_EQ(design.eye, saved.eye);
    EXPECT_EQ(design.hair, saved.hair);
    EXPECT_EQ(design.background, saved.background);
    for (int l = 0; l < Design::kLayers; ++l) {
      ASSERT_TRUE(design.makeup[l]);
      const auto px = design.makeup[l]->GetRawTextureData();
      EXPECT_TRUE(std::equal(px.begin(), px.end(), layers[l].begin(), layers[l].end())) << "layer " << l;
    }
    // The doll shows the opened design, slot by slot.
    for (int s = 0; s < ClothIconCreator::kSlotCount; ++s) {
      const M cate = Outfit::CategoryOfSlot(s);
      EXPECT_EQ(Shown(s), want[cate].shown) << "slot " << s;
      EXPECT_EQ(Slot(s)->sprite, mgr->SpriteLoader(cate, want[cate].item)) << "slot " << s;
    }
    EXPECT_EQ(Shown(kHair), want.hairShown);
  }
}

}  // namespace
}  // namespace wardrobetest
