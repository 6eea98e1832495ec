// The wearing rules without a scene: every category row from several starting outfits, the
// all-in-ones' remembered outfit, and the shoes that end an all-in-one.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "shell/Outfit.h"
#include "wardrobe/WearingRules.h"

namespace {

using M = MENUSELECTOR;

// Text for failure messages. "0+1" is category 0 shown with item 1, "0-1" the same item hidden;
// the end gives the length of the remembered list.
std::string Describe(const Outfit& o) {
  std::ostringstream s;
  s << (o.hairShown ? "hair" : "-");
  for (int c = 0; c < kWardrobeCategoryCount; ++c) s << ' ' << c << (o.worn[c].shown ? '+' : '-') << o.worn[c].item;
  s << " remembered " << o.imgEnabledList.size();
  return s.str();
}

// Items run 1, 2, 3, 1, 2 and so on, hidden categories included. None is 0, so a rule that wrongly
// resets an index it should keep is noticed.
Outfit Starting(std::initializer_list<M> shown, bool hair = true) {
  Outfit o;
  o.hairShown = hair;
  for (int c = 0; c < kWardrobeCategoryCount; ++c) o.worn[c].item = c % 3 + 1;  // some picture in every slot
  for (M c : shown) o[c].shown = true;
  return o;
}

// Slots 0..12 in doll order as a remembered outfit would hold them.
std::vector<bool> RememberedOf(const Outfit& o) {
  std::vector<bool> v;
  // worn is indexed by category and the remembered list by slot, so the category of each slot has
  // to be looked up. The background lies beyond the thirteen slots and is left out.
  for (int slot = 0; slot < Outfit::kRememberedSlots; ++slot) v.push_back(o[Outfit::CategoryOfSlot(slot)].shown);
  return v;
}

struct Start {
  const char* name;
  Outfit outfit;
};

std::vector<Start> Starts() {
  // Both all-in-one starts carry the outfit they replaced; here flags 0, 1, 3 and 10 are set, for
  // shirt, pants, hat and pet. They let the tests prove that a filled list is kept, which the
  // other starts, with empty lists, cannot.
  Outfit allB = Starting({M::ALLINONEB}, false);
  allB.imgEnabledList = RememberedOf(Starting({M::SHIRT, M::PANTS, M::HAT, M::PET}));
  Outfit allA = Starting({M::ALLINONEA});
  allA.imgEnabledList = RememberedOf(Starting({M::DRESS, M::GLASS}));
  return {
      {"nothing", Starting({}, false)},
      {"shirt and pants", Starting({M::SHIRT, M::PANTS})},
      {"dressed up", Starting({M::SHIRT, M::PANTS, M::HAT, M::EARING, M::GLASS, M::ARMRING, M::NECKLESS, M::SHOSE,
                               M::OTHER, M::PET, M::CLOTHBACKGROUND})},
      {"a dress", Starting({M::DRESS, M::HAT, M::SHOSE})},
      {"all-in-one B", allB},
      {"all-in-one A", allA},
  };
}

// A rule whose outcome does not depend on the starting outfit: what it shows and hides, the hair,
// and whether the tapped item's index is kept.
struct Case {
  M cate;
  int idx;
  // A category in neither set must stay as it was in the starting outfit.
  std::set<M> shown, hidden;
  // Without a value the hair must stay as it started, hidden or shown.
  std::optional<bool> hair;
  // False where the tap only takes something off and the old index must survive: dress item 0
  // leaves the dress with the item it had.
  bool keepsItem;
};

// Shoes over item 0 and the all-in-ones are absent because their outcome depends on what was worn
// or remembered before. The tests further down cover them.
const Case kCases[] = {
    {M::SHIRT, 0, {M::SHIRT, M::PANTS}, {M::DRESS, M::ALLINONEA, M::ALLINONEB}, true, true},
    {M::SHIRT, 3, {M::SHIRT, M::PANTS}, {M::DRESS, M::ALLINONEA, M::ALLINONEB}, true, true},
    {M::PANTS, 0, {M::SHIRT, M::PANTS}, {M::DRESS, M::ALLINONEA, M::ALLINONEB}, true, true},
    {M::PANTS, 6, {M::SHIRT, M::PANTS}, {M::DRESS, M::ALLINONEA, M::ALLINONEB}, true, true},
    {M::DRESS, 0, {M::SHIRT, M::PANTS}, {M::DRESS, M::ALLINONEA, M::ALLINONEB}, true, false},
    {M::DRESS, 2, {M::DRESS}, {M::SHIRT, M::PANTS, M::ALLINONEA, M::ALLINONEB}, true, true},
    {M::HAT, 0, {}, {M::HAT}, std::nullopt, true},
    {M::HAT, 2, {M::HAT}, {}, std::nullopt, true},
    {M::EARING, 0, {}, {M::EARING}, std::nullopt, true},
    {M::EARING, 5, {M::EARING}, {}, std::nullopt, true},
    {M::GLASS, 0, {}, {M::GLASS}, std::nullopt, true},
    {M::GLASS, 1, {M::GLASS}, {}, std::nullopt, true},
    {M::ARMRING, 0, {}, {M::ARMRING}, std::nullopt, true},
    {M::ARMRING, 4, {M::ARMRING}, {}, std::nullopt, true},
    {M::NECKLESS, 0, {}, {M::NECKLESS}, std::nullopt, true},
    {M::NECKLESS, 2, {M::NECKLESS}, {}, std::nullopt, true},
    {M::OTHER, 0, {}, {M::OTHER}, std::nullopt, true},
    {M::OTHER, 1, {M::OTHER}, {}, std::nullopt, true},
    {M::PET, 0, {}, {M::PET}, std::nullopt, true},
    {M::PET, 7, {M::PET}, {}, std::nullopt, true},
    {M::SHOSE, 0, {}, {M::SHOSE}, std::nullopt, true},
    {M::CLOTHBACKGROUND, 0, {}, {}, std::nullopt, true},
    {M::CLOTHBACKGROUND, 9, {}, {}, std::nullopt, true},
};

TEST(WearingTable, EveryRowFromEveryStartingOutfit) {
  for (const Case& c : kCases) {
    for (const Start& s : Starts()) {
      SCOPED_TRACE("category " + std::to_string(static_cast<int>(c.cate)) + " item " + std::to_string(c.idx) +
                   " on " + s.name);
      // Wear returns a new outfit and leaves the one it is given alone, so s.outfit can serve as
      // the "before" in the checks below.
      const Outfit after = wearing::Wear(s.outfit, c.cate, c.idx);
      for (int v = 0; v < kWardrobeCategoryCount; ++v) {
        const M cate = static_cast<M>(v);
        // Hat item 2 on "a dress": the hat is in shown, so it is wanted; the dress is in neither
        // set and was on, so it stays; the pet was off and stays off.
        const bool want = c.shown.contains(cate) || (!c.hidden.contains(cate) && s.outfit[cate].shown);
        EXPECT_EQ(after[cate].shown, want) << "category " << v << ": " << Describe(after);
        // Only the tapped category may change its index. Shirt item 3 also brings the pants into
        // view, but they keep the item they had.
        const int item = cate == c.cate && c.keepsItem ? c.idx : s.outfit[cate].item;
        EXPECT_EQ(after[cate].item, item) << "item of category " << v;
      }
      EXPECT_EQ(after.hairShown, c.hair.value_or(s.outfit.hairShown));
      EXPECT_EQ(after.imgEnabledList, s.outfit.imgEnabledList) << "only the all-in-ones touch the remembered outfit";
    }
  }
}

// Shoes over item 0 end an all-in-one, A as well as B, and nothing else: hair, shirt and pants come
// back, the remembered outfit stays for a later all-in-one item 0.
TEST(WearingTable, ShoesEndEitherAllInOneAndOnlyAnAllInOne) {
  for (const Start& s : Starts()) {
    SCOPED_TRACE(s.name);
    const bool allInOne = s.outfit[M::ALLINONEA].shown || s.outfit[M::ALLINONEB].shown;
    const Outfit after = wearing::Wear(s.outfit, M::SHOSE, 3);
    // The expectation is the start with a few edits, compared as a whole. A rule that also changed
    // an item index or the remembered list would therefore fail here.
    Outfit want = s.outfit;
    want[M::SHOSE] = {3, true};
    if (allInOne) {
      want.hairShown = true;
      // Only visibility is set: shirt and pants return with the items they had under the
      // all-in-one.
      want[M::SHIRT].shown = want[M::PANTS].shown = true;
      want[M::ALLINONEA].shown = want[M::ALLINONEB].shown = false;
    }
    EXPECT_EQ(after, want) << Describe(after);
  }
}

TEST(WearingTable, AllInOneRemembersTheOutfitBeforeTheFirstAndGivesItBack) {
  for (const Start& s : Starts()) {
    SCOPED_TRACE(s.name);
    // A list that is already filled wins over what is worn now. From "a dress" the flags are taken
    // from the outfit itself, slots 2, 3 and 8; from "all-in-one A" they stay those of the dress
    // and glasses under it, slots 2 and 5.
    const std::vector<bool> remembered =
        s.outfit.imgEnabledList.empty() ? RememberedOf(s.outfit) : s.outfit.imgEnabledList;

    const Outfit b = wearing::Wear(s.outfit, M::ALLINONEB, 2);
    EXPECT_EQ(b.imgEnabledList, remembered);
    // The last category is the background, which an all-in-one does not hide, so the loop stops
    // before it.
    for (int v = 0; v < kWardrobeCategoryCount - 1; ++v)
      EXPECT_EQ(b.worn[v].shown, static_cast<M>(v) == M::ALLINONEB) << "category " << v;
    EXPECT_FALSE(b.hairShown) << "B's hood covers the hair";
    EXPECT_EQ(b[M::ALLINONEB].item, 2);

    // A on top of B remembers nothing new and shows the hair.
    const Outfit a = wearing::Wear(b, M::ALLINONEA, 3);
    EXPECT_EQ(a.imgEnabledList, remembered);
    EXPECT_TRUE(a.hairShown);
    EXPECT_TRUE(a[M::ALLINONEA].shown);
    EXPECT_FALSE(a[M::ALLINONEB].shown);

    // a wears A, yet item 0 of B must give the outfit back just the same.
    for (M off : {M::ALLINONEA, M::ALLINONEB}) {
      const Outfit back = wearing::Wear(a, off, 0);
      EXPECT_TRUE(back.imgEnabledList.empty());
      // The remembered flags do not include the hair. It returns with every all-in-one taken off,
      // even for "nothing", which started without it.
      EXPECT_TRUE(back.hairShown);
      std::vector<bool> shown = RememberedOf(back);
      std::vector<bool> want = remembered;
      want[11] = want[12] = false;  // the all-in-one slots come off
      EXPECT_EQ(shown, want);
      EXPECT_EQ(back[M::ALLINONEA].item, 3) << "taking off keeps the pictures";
    }
  }
}

TEST(WearingTable, AllInOneItemZeroWithNothingRememberedGivesTheTwoPiece) {
  // The hat is there to show that the two-piece is added to what is worn: it stays on in the
  // expected outfit.
  Outfit o = Starting({M::ALLINONEA, M::HAT});
  const Outfit back = wearing::Wear(o, M::ALLINONEA, 0);
  Outfit want = o;
  want[M::SHIRT].shown = want[M::PANTS].shown = true;
  want[M::ALLINONEA].shown = false;
  EXPECT_EQ(back, want);

  // A damaged remembered outfit longer than the slots: its first thirteen entries are the outfit.
  o.imgEnabledList.assign(20, true);
  EXPECT_EQ(RememberedOf(wearing::Wear(o, M::ALLINONEB, 0)),
            (std::vector<bool>{true, true, true, true, true, true, true, true, true, true, true, false, false}));
}

TEST(WearingTable, RowsAndTheirInterfaceSide) {
  const auto& table = wearing::Table();
  std::set<std::string> tags;
  for (int v = 0; v < kWardrobeCategoryCount; ++v) {
    const M cate = static_cast<M>(v);
    // Compares addresses: the table has to be in the order of the category values, so that row v
    // belongs to category v.
    EXPECT_EQ(wearing::RowOf(cate), &table[v]);
    tags.insert(table[v].tag);
    // Going to the slot and back must end at the same category, so no two categories can share a
    // slot.
    EXPECT_EQ(Outfit::CategoryOfSlot(Outfit::DollSlotOf(cate)), cate);
    EXPECT_EQ(wearing::PlaysParticles(cate), cate != M::CLOTHBACKGROUND);
    EXPECT_TRUE(wearing::Highlights(cate, 1));
    EXPECT_EQ(wearing::Highlights(cate, 0), cate == M::CLOTHBACKGROUND);
  }
  // The set drops duplicates, so 14 means no two rows have the same tag. With a shared tag, one
  // category would find the other's buttons and never build its own.
  EXPECT_EQ(tags.size(), 14u) << "each category finds its own buttons";
  EXPECT_EQ(Outfit::DollSlotOf(M::ALLINONEB), 11);
  EXPECT_EQ(Outfit::DollSlotOf(M::ALLINONEA), 12);
  EXPECT_EQ(wearing::RowOf(M::NONE), nullptr);
  EXPECT_EQ(Outfit::DollSlotOf(M::NONE), -1);
  const Outfit o = Starting({M::SHIRT});
  // A value that is no category must leave the outfit exactly as given.
  EXPECT_EQ(wearing::Wear(o, M::NONE, 2), o);
  // Taking off a dress or an all-in-one needs no picture; every other tap puts one on.
  EXPECT_FALSE(wearing::SetsPicture(M::DRESS, 0));
  EXPECT_FALSE(wearing::SetsPicture(M::ALLINONEB, 0));
  EXPECT_TRUE(wearing::SetsPicture(M::HAT, 0));
  EXPECT_TRUE(wearing::SetsPicture(M::ALLINONEA, 1));
}

}  // namespace
