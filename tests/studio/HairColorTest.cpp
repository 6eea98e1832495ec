// Hair colours: which are locked from a fresh install, after an unlock, after a restart and with a
// short or damaged record; unlocking only on a reward.
#include "shell/WorldMgr.h"
#include "studio/HairColorScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MakeupFixture.h"
#include "engine/ui/Text.h"
#include "sdk/Services.h"
#include "services/AdsManager.h"
#include "shell/IntroCanvas.h"
#include "shell/LocalizeManager.h"
#include "shell/MessageAlertView.h"

namespace {

using namespace makeuptest;

// Both sprite groups given to the list have this many entries, and the tests tap colours by index
// up to 6, so it cannot go below 7 without changing them.
constexpr int kHairColors = 7;
// Boot writes this unquoted into a comma-separated table, and a test later compares it with the
// alert's text, so it should hold no comma.
constexpr const char* kLoadAdText = "Still loading so try again soon";

// The application sits behind a pointer so that one test can start the program twice on the same
// folder. The raw pointers below belong to the current run: Boot replaces all but list, which is
// stale until BuildList is called again.
class HairColorTest : public ::testing::Test {
 protected:
  // No list is built here, so a test can plant a stored record first; the list reads it when it
  // starts.
  void SetUp() override {
    dir = nolu::test::TempPath("nolu-studio-hair");
    Boot();
    PlayerPrefs::DeleteAll();
  }
  // The records are deleted while the application still exists, and the services are reset once it
  // is gone.
  void TearDown() override {
    PlayerPrefs::DeleteAll();
    app.reset();
    sdk::Services::Reset();
  }

  // A fresh run of the program on the same data folder: the front-end pieces the list talks to.
  void Boot(const char* profile = "adseconds=1") {
    // The old run must end before the next is constructed. Assigning a new application straight to
    // the pointer would build it first and destroy the old one afterwards, so two would overlap.
    app.reset();
    sdk::Services::Reset();
    app = std::make_unique<Application>(ApplicationOptions{.headless = true, .dataDir = dir});
    sdk::Services::InstallFrameHook();
    ASSERT_TRUE(sdk::Services::Configure(profile));
    BuildScope scope;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>();
    cam->tag = "MainCamera";
    GameObject::Create("WorldMgr")->AddComponent<WorldMgr>();
    auto* loc = GameObject::Create("LocalizeManager")->AddComponent<LocalizeManager>();
    auto table = std::make_shared<TextAsset>();
    table->text = std::string("Key,English\nLoadAd,") + kLoadAdText + "\n";
    loc->textAsset = table;
    loc->localizeLanguages = {{"English", "English"}};
    ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();

    RectTransform* front = RectTransform::Create("IntroCanvas");
    intro = front->gameObject()->AddComponent<IntroCanvas>();
    RectTransform* pannel = RectTransform::Create("ADVPannel", front);
    intro->m_ADVPannel = pannel->gameObject();
    intro->m_ADVPop = RectTransform::Create("ADVPop", pannel)->gameObject();
    okButton = RectTransform::Create("OkButton", intro->m_ADVPop->transform())->gameObject()->AddComponent<Button>();
    noButton = RectTransform::Create("NoButton", intro->m_ADVPop->transform())->gameObject()->AddComponent<Button>();
    // The offer starts closed, because the tests read this active flag as the sign that a locked
    // colour was tapped.
    pannel->gameObject()->SetActive(false);
    RectTransform* alertRt = RectTransform::Create("MessageAlert", front);
    auto* alert = alertRt->gameObject()->AddComponent<MessageAlertView>();
    alert->canvasGroup = alertRt->gameObject()->AddComponent<CanvasGroup>();
    alert->text = RectTransform::Create("Text", alertRt)->gameObject()->AddComponent<Text>();
    alertRt->gameObject()->SetActive(false);
    intro->messageAlertView = alert;

    // It has no sprite at first, so a null sprite later proves that no colour was put on.
    hair = RectTransform::Create("Hair")->gameObject()->AddComponent<Image>();
  }

  // Fills in the list's fields inside the build scope, then runs one frame after the scope closes
  // so that the list starts and creates its rows. It also sets list, which Row and so Tap and
  // Badged depend on.
  HairColorScrollView* BuildList() {
    HairColorScrollView* view = nullptr;
    ScrollRect* scroll = nullptr;
    {
      BuildScope scope;
      RectTransform* rt = RectTransform::Create("HairColors");
      scroll = rt->gameObject()->AddComponent<ScrollRect>();
      scroll->content = RectTransform::Create("Content", rt);
      view = rt->gameObject()->AddComponent<HairColorScrollView>();
      // The template has no Button although Tap presses one, so the list itself must add it to
      // each row.
      view->_ColorSelectObj = Prefab::Make("HairColor", [](Transform* parent) {
        GameObject* go = RectTransform::Create("HairColor", parent)->gameObject();
        go->AddComponent<Image>();
        return go;
      });
      // Badged recognises a lock by "Rock" in the object's name, so renaming this template would
      // make locked colours look free.
      view->lockIconPref = Prefab::Make("LockRock", [](Transform* parent) {
        GameObject* go = RectTransform::Create("LockRock", parent)->gameObject();
        go->AddComponent<Image>();
        return go;
      });
      view->_HairColor = Group("hairColor", kHairColors, 70);
      view->_Hair = Group("hair", kHairColors, 71);
      view->_TargetHair = hair->gameObject();
    }
    app->RunFrames(1);
    list = view;
    EXPECT_EQ(scroll->content->childCount(), kHairColors) << "the list builds its buttons when it starts";
    return view;
  }

  // Takes the row by its place among the content's children, so child order must be colour order.
  // An index past the end, or a list not yet built, marks the test as failed.
  GameObject* Row(int i) const {
    engine::Transform* content = list && list->_scroll ? list->_scroll->content.get() : nullptr;
    if (!content || i >= content->childCount()) {
      ADD_FAILURE() << "no colour button " << i;
      static GameObject* none = GameObject::Create("Missing");
      return none;
    }
    return content->GetChild(i)->gameObject();
  }
  bool Badged(int i) const {
    for (Image* img : Row(i)->GetComponentsInChildren<Image>())
      if (img->gameObject()->name.find("Rock") != std::string::npos) return true;
    return false;
  }
  std::vector<bool> Badges() const {
    std::vector<bool> out;
    for (int i = 0; i < kHairColors; ++i) out.push_back(Badged(i));
    return out;
  }
  void Tap(int i) { Row(i)->GetComponent<Button>()->Press(); }
  // Waits for the profile's load delay plus two frames of margin. Call it before
  // UnlockThroughVideo when a reward is expected.
  void LoadVideo() {
    ads->InitAds();
    app->RunFrames(sdk::Services::profile().loadDelayFrames + 2);
  }
  // Taps a locked colour, says Ok and lets a shown video run to its end.
  void UnlockThroughVideo(int i) {
    Tap(i);
    ASSERT_TRUE(intro->m_ADVPannel->activeSelf());
    okButton->Press();
    // The extra second lets the end of the video and its reward be handled before the caller
    // checks anything.
    app->RunSeconds(sdk::Services::profile().adSeconds + 1.0f);
  }
  static std::string Stored() { return PlayerPrefs::GetString(HairColorScrollView::_hairLockKey); }

  // True means locked, the same sense as Badges: for seven colours this is three false, then four
  // true.
  static std::vector<bool> FirstThreeFree() {
    std::vector<bool> v(kHairColors, true);
    v[0] = v[1] = v[2] = false;
    return v;
  }

  std::string dir;
  std::unique_ptr<Application> app;
  AdsManager* ads = nullptr;
  IntroCanvas* intro = nullptr;
  Button* okButton = nullptr;
  Button* noButton = nullptr;
  Image* hair = nullptr;
  HairColorScrollView* list = nullptr;
};

TEST_F(HairColorTest, AFreshInstallLocksAllButTheFirstThreeAndStoresOneEntryPerColour) {
  BuildList();
  EXPECT_EQ(Badges(), FirstThreeFree());
  auto stored = FromJson<Hair>(Stored());
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->_hairData.size(), std::size_t(kHairColors));
  for (int i = 0; i < kHairColors; ++i) {
    EXPECT_EQ(stored->_hairData[i]._Idx, i);
    EXPECT_EQ(stored->_hairData[i]._isLock, i > 2);
  }
  Tap(1);
  EXPECT_EQ(hair->sprite, list->_Hair[1]);
  EXPECT_EQ(WorldMgr::GetInst()->design.hair, 1);
}

TEST_F(HairColorTest, ARewardUnlocksForGoodAndPutsTheColourOnAtOnce) {
  BuildList();
  // Wearing free colour 1 first shows that the later change to 5 comes from the reward and not
  // from a tap.
  Tap(1);
  LoadVideo();
  UnlockThroughVideo(5);
  EXPECT_FALSE(Badged(5));
  EXPECT_FALSE(intro->m_ADVPannel->activeSelf());
  EXPECT_EQ(hair->sprite, list->_Hair[5]) << "the colour bought is on without a second tap";
  EXPECT_EQ(WorldMgr::GetInst()->design.hair, 5) << "and is the one saved";
  Tap(1);
  Tap(5);
  EXPECT_EQ(hair->sprite, list->_Hair[5]);
  EXPECT_FALSE(intro->m_ADVPannel->activeSelf());

  // The second run shares only the data folder with the first, so colour 5 can stay free only
  // through the stored record.
  Boot();
  BuildList();
  std::vector<bool> want = FirstThreeFree();
  want[5] = false;
  EXPECT_EQ(Badges(), want) << Stored();
}

TEST_F(HairColorTest, ShortAndDamagedRecordsNeverUnlockAColourThatWasNotBought) {
  struct Case {
    const char* name;
    std::string stored;
    std::vector<bool> badges;
    bool rewritten;  // the record is completed at start
  };
  std::vector<bool> fourFree = FirstThreeFree();
  fourFree[3] = false;
  // Records that parse are completed at start: the short one keeps 3 free and gains 4, 5 and 6 as
  // locked. Indexes -1 and 99 free nothing, and a second, locked entry for 3 leaves it locked.
  // Records that do not parse give the fresh-install locks and stay as they are.
  const Case cases[] = {
      {"short record", R"({"_hairData":[{"_Idx":0,"_isLock":false},{"_Idx":1,"_isLock":false},{"_Idx":2,"_isLock":false},{"_Idx":3,"_isLock":false}]})", fourFree, true},
      {"empty list", R"({"_hairData":[]})", FirstThreeFree(), true},
      {"not json", "{\"_hairData\":[{\"_Idx\":4,", FirstThreeFree(), false},
      {"wrong types", R"({"_hairData":"all free"})", FirstThreeFree(), false},
      {"lock as text", R"({"_hairData":[{"_Idx":4,"_isLock":"no"}]})", FirstThreeFree(), false},
      {"out of range and negative", R"({"_hairData":[{"_Idx":-1,"_isLock":false},{"_Idx":99,"_isLock":false}]})", FirstThreeFree(), true},
      {"duplicate says locked", R"({"_hairData":[{"_Idx":3,"_isLock":false},{"_Idx":3,"_isLock":true}]})", FirstThreeFree(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::SetString(HairColorScrollView::_hairLockKey, c.stored);
    HairColorScrollView* view = BuildList();
    EXPECT_EQ(Badges(), c.badges);
    if (c.rewritten) {
      auto stored = FromJson<Hair>(Stored());
      ASSERT_TRUE(stored);
      // More than seven entries are accepted, since extra ones may remain, but the first seven
      // must be in colour order because the loop below compares them by position.
      ASSERT_GE(stored->_hairData.size(), std::size_t(kHairColors));
      for (int i = 0; i < kHairColors; ++i) EXPECT_EQ(stored->_hairData[i]._isLock, c.badges[i]) << i;
    } else {
      EXPECT_EQ(Stored(), c.stored) << "an unreadable record is left for an unlock to replace";
    }
    // The old list is destroyed and a frame run, so the next case starts with a new one reading
    // its own record.
    Destroy(view->gameObject());
    app->RunFrames(1);
  }
}

TEST_F(HairColorTest, AnUnlockOverADamagedRecordWritesACompleteOne) {
  PlayerPrefs::SetString(HairColorScrollView::_hairLockKey, "garbage");
  BuildList();
  LoadVideo();
  UnlockThroughVideo(6);
  auto stored = FromJson<Hair>(Stored());
  ASSERT_TRUE(stored) << Stored();
  ASSERT_EQ(stored->_hairData.size(), std::size_t(kHairColors));
  // Colours 0, 1, 2 and 6 are free and 3, 4 and 5 locked, although the damaged text held none of
  // them.
  for (int i = 0; i < kHairColors; ++i) EXPECT_EQ(stored->_hairData[i]._isLock, i > 2 && i != 6) << i;
}

TEST_F(HairColorTest, NoVideoMeansNoUnlock) {
  struct Case {
    const char* profile;
    bool loadAdNotice;
  };
  for (Case c : {Case{"nofill", true}, Case{"show-error", false}}) {
    SCOPED_TRACE(c.profile);
    PlayerPrefs::DeleteAll();
    Boot(c.profile);
    BuildList();
    LoadVideo();
    // Taken after BuildList, because the list writes a full record on a fresh install and that
    // write must not count as a change.
    const std::string before = Stored();
    UnlockThroughVideo(4);
    EXPECT_TRUE(Badged(4));
    EXPECT_EQ(Stored(), before);
    Tap(4);
    EXPECT_EQ(hair->sprite, nullptr);
    EXPECT_TRUE(intro->m_ADVPannel->activeSelf()) << "a locked colour offers the video again";
    if (c.loadAdNotice) {
      EXPECT_EQ(intro->messageAlertView->text->text, kLoadAdText);
    }
  }
}

TEST_F(HairColorTest, RefusingTheOfferClosesItAndChangesNothing) {
  BuildList();
  const std::string before = Stored();
  Tap(3);
  ASSERT_TRUE(intro->m_ADVPannel->activeSelf());
  noButton->Press();
  EXPECT_FALSE(intro->m_ADVPannel->activeSelf());
  EXPECT_TRUE(Badged(3));
  EXPECT_EQ(hair->sprite, nullptr);
  EXPECT_EQ(Stored(), before);

  // The offer's Ok belongs to the colour tapped last: a refused colour is not unlocked with it.
  LoadVideo();
  // Colour 3 was tapped first and refused; if its request were still pending, this Ok would remove
  // its badge as well.
  UnlockThroughVideo(4);
  EXPECT_TRUE(Badged(3));
  EXPECT_FALSE(Badged(4));
}

}  // namespace
