// The slot browser: opening, paging, selecting and deleting.
#include "SlotsFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace slotstest {
namespace {

TEST_F(SlotsTest, OpeningShowsPageOneWithSlotOneSelected) {
  Occupy(2);
  LogCapture log;
  Mgr()->OnClickSLPannel();
  // An empty slot's missing thumbnail is no fault.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Not Found Screen Shot"));
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "Not Found Screen Shot"));
  ASSERT_EQ(Mgr()->_Slots.size(), 3u);
  EXPECT_EQ(Label(0) + Label(1) + Label(2), "123");
  EXPECT_EQ(Mgr()->_idxMainTxt->text, "1");
  EXPECT_EQ(FramePosition(), 0);
  for (int i : {0, 2}) EXPECT_EQ(Thumb(i), Mgr()->_TransImg);
  // The slots are made once; a second opening reuses them and goes back to page 1.
  Mgr()->NextBtn_idx();
  Mgr()->OnClickSLPannel();
  EXPECT_EQ(Mgr()->_Slots.size(), 3u);
  EXPECT_EQ(Label(0), "1");
  EXPECT_EQ(Mgr()->_SlotIdx(), 1);
}

TEST_F(SlotsTest, PagingMovesLabelsButNotTheSelection) {
  Occupy(8);
  Mgr()->OnClickSLPannel();
  Mgr()->NextBtn_idx();
  Mgr()->_Slots[1]->GetComponent<Button>()->onClick.Invoke();  // slot 5
  Mgr()->NextBtn_idx();
  EXPECT_EQ(Label(0) + Label(1) + Label(2), "789");
  EXPECT_EQ(Mgr()->_idxMainTxt->text, "3");
  Mgr()->PrevBtn_idx();
  Mgr()->PrevBtn_idx();
  Mgr()->PrevBtn_idx();  // on page 1: nothing but the click
  EXPECT_EQ(Label(0) + Label(1) + Label(2), "123");
  EXPECT_EQ(Mgr()->_idxMainTxt->text, "1");
  EXPECT_EQ(Mgr()->_SaveIdx, 5);
  EXPECT_EQ(FramePosition(), 1);
  // Tapping position 1 now selects slot 2: the buttons were rewired with the pages.
  Mgr()->_Slots[1]->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(Mgr()->_SaveIdx, 2);
}

TEST_F(SlotsTest, ALabelPastTheIntRangeNamesNoSlot) {
  Occupy(4);
  Mgr()->OnClickSLPannel();
  Mgr()->_Slots[0]->GetComponentInChildren<Text>(true)->text = "2147483646";
  LogCapture log;
  Mgr()->NextBtn_idx();
  EXPECT_TRUE(Log::Contains("FailParse"));
  Mgr()->_Slots[0]->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(Mgr()->_SaveIdx, 1);
}

TEST_F(SlotsTest, SavedThumbnailShowsOnItsPage) {
  SaveInCloth(5);
  Mgr()->OnClickSLPannel();
  // On page 1 this position is slot 2, which has no save. The same position shows the picture only
  // after paging to slot 5.
  EXPECT_EQ(Thumb(1), Mgr()->_TransImg);
  Mgr()->NextBtn_idx();
  ASSERT_TRUE(Thumb(1));
  EXPECT_EQ(Thumb(1)->width(), 1080);
  EXPECT_EQ(Thumb(0), Mgr()->_TransImg);
}

TEST_F(SlotsTest, DeleteRemovesFilesAndKeyAndShowsThePlaceholder) {
  // A studio layer file of the same slot stays: deleting leaves it alone.
  SaveInCloth(5);
  ASSERT_TRUE(WriteFileAtomic(File("Making", 5), std::string_view("x")));
  Mgr()->OnClickSLPannel();
  Mgr()->NextBtn_idx();
  Mgr()->_Slots[1]->GetComponent<Button>()->onClick.Invoke();
  Mgr()->OnClickDeleteBtn();
  Yes();
  EXPECT_FALSE(PlayerPrefs::HasKey("5"));
  for (const char* stem : {"Cheek", "Eyebrow", "LipStick", "Shadow", "ScreenIdx"}) EXPECT_FALSE(FileExists(File(stem, 5))) << stem;
  EXPECT_TRUE(FileExists(File("Making", 5)));
  EXPECT_EQ(Thumb(1), Mgr()->_TransImg);
  // A slot never saved deletes silently.
  LogCapture log;
  Mgr()->_SaveIdx = 8;
  Mgr()->OnClickDeleteBtn();
  Yes();
  EXPECT_FALSE(Log::Contains("Not Found Delete File"));
}

TEST_F(SlotsTest, DeleteStopsAtTheFirstFileThatCannotGo) {
  SaveInCloth(1);
  // LipStick1.png replaced by a folder with content: it cannot be removed.
  std::filesystem::remove(File("LipStick", 1));
  std::filesystem::create_directories(File("LipStick", 1) / "keep");
  LogCapture log;
  Mgr()->_SaveIdx = 1;
  Mgr()->OnClickDeleteBtn();
  Yes();
  EXPECT_TRUE(Log::Contains("Not Found Delete File"));
  EXPECT_FALSE(FileExists(File("Cheek", 1)));
  EXPECT_FALSE(FileExists(File("Eyebrow", 1)));
  EXPECT_TRUE(FileExists(File("Shadow", 1)));
  EXPECT_TRUE(FileExists(File("ScreenIdx", 1)));
  EXPECT_TRUE(PlayerPrefs::HasKey("1"));
  // Nothing is left to finish at the next start either.
  EXPECT_EQ(slotstore::Recover(), 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("1"));
}

TEST_F(SlotsTest, DeleteWithoutTheFolderStopsBeforeTheKey) {
  PlayerPrefs::SetString("1", "{}");
  std::filesystem::remove_all(slotstore::Folder());
  LogCapture log;
  Mgr()->OnClickDeleteBtn();
  Yes();
  EXPECT_TRUE(Log::Contains("Not Found Delete File"));
  EXPECT_TRUE(PlayerPrefs::HasKey("1"));
}

TEST_F(SlotsTest, SavePillIsDimmedAndTakesNoTapOutsideTheDressingRoom) {
  IntroCanvas* canvas = FindObjectOfType<IntroCanvas>(true);
  Transform* save = canvas->m_SaveLoadPannel->transform()->Find("Box")->Find("SaveButton");
  ASSERT_NE(save, nullptr);
  Button* pill = save->gameObject()->GetComponent<Button>();
  struct Case {
    const char* scene;
    bool works;
  };
  for (Case k : {Case{"IntroScene", false}, Case{"MainScene", false}, Case{"ClothScene", true}}) {
    SCOPED_TRACE(k.scene);
    // Loads a scene only when it is not already on show, so the first case can use the one the
    // fixture starts in.
    if (SceneManager::activeSceneName() != k.scene) {
      app.LoadScene(k.scene);
      app.RunFrames(1);
    }
    canvas->OnClickSaveBtn();
    // One frame lets the pill take on its state for the current scene before it is read.
    app.RunFrames(1);
    EXPECT_EQ(pill->IsInteractable(), k.works);
    EXPECT_EQ(CanvasGroup::AlphaFor(save->gameObject()) < 1.0f, !k.works);
    LogCapture log;
    // Press goes through the button's own interactable state, whereas onClick.Invoke would call
    // the listeners directly and prove nothing about a dimmed pill.
    pill->Press();
    EXPECT_EQ(Log::Contains("Save The : "), k.works);
    // In the dressing room a save is now running; it has to end before the panel is closed.
    app.RunSeconds(2.0f);
    canvas->OnClickExitBtn_SL();
  }
}

}  // namespace
}  // namespace slotstest

namespace slotstest {
namespace {

// The static slot panel shows the bundled picture named after each button's label, or none.
TEST_F(SlotsTest, SlotPicturePanelShowsBundledPictures) {
  // This asset root holds a picture for label 1 only, so label 2 has nothing to find.
  const std::filesystem::path root = nolu::test::TempPath("slpannel-assets");
  ASSERT_TRUE(WriteFileAtomic(root / "SaveSlotIdx1.png", Filled(4, {255, 0, 0, 255})->EncodeToPNG()));
  Resources::SetRoot(root.string());
  GameObject* panel = RectTransform::Create("Panel")->gameObject();
  // Kept inactive while the buttons are built, so that SLPannel finds both of them with their
  // labels once the panel is switched on.
  panel->SetActive(false);
  RawImage* raws[2];
  for (int i = 0; i < 2; ++i) {
    RectTransform* b = Ui("Slot", panel->transform());
    b->gameObject()->AddComponent<Button>();
    raws[i] = Ui("Pic", b)->gameObject()->AddComponent<RawImage>();
    // Both start with a texture 2 wide, so a width of 4 proves a replacement and null proves that
    // a missing picture clears the old one.
    raws[i]->texture = Filled(2, {0, 0, 0, 255});
    Ui("Label", b)->gameObject()->AddComponent<Text>()->text = std::to_string(i + 1);
  }
  auto* sl = panel->AddComponent<SLPannel>();
  panel->SetActive(true);
  // The root is shared by the whole process and is put back for later tests. This can only follow
  // the activation, which is when the pictures are loaded.
  Resources::SetRoot(NOLU_ASSET_ROOT);
  EXPECT_EQ(sl->_slots.size(), 2u);
  ASSERT_TRUE(raws[0]->texture);
  EXPECT_EQ(raws[0]->texture->width(), 4);
  EXPECT_FALSE(raws[1]->texture);
}

}  // namespace
}  // namespace slotstest

namespace slotstest {
namespace {

// Paging ends one page past the last page with a design; an arrow with nowhere to go is disabled.
TEST_F(SlotsTest, PagingStopsOnePagePastTheLastDesign) {
  struct Case {
    std::vector<int> saved;
    int lastPage;
  };
  const Case cases[] = {{{}, 2}, {{3}, 2}, {{1, 4}, 3}, {{2, 13}, 6}};
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    std::filesystem::remove_all(slotstore::Folder());
    for (int slot : c.saved) Occupy(slot);
    SCOPED_TRACE(c.lastPage);
    Mgr()->OnClickSLPannel();
    EXPECT_FALSE(Mgr()->_PrevArrow->interactable);
    for (int i = 0; i < c.lastPage + 3; ++i) Mgr()->NextBtn_idx();
    EXPECT_EQ(Mgr()->_SlotIdx(), c.lastPage);
    EXPECT_EQ(Mgr()->_idxMainTxt->text, std::to_string(c.lastPage));
    EXPECT_FALSE(Mgr()->_NextArrow->interactable);
    EXPECT_EQ(Mgr()->_PrevArrow->interactable, c.lastPage > 1);
  }
}

TEST_F(SlotsTest, SavingOnTheLastOpenPageOpensTheNextAndDeletingClosesIt) {
  app.LoadScene("ClothScene");
  app.RunFrames(1);
  Mgr()->OnClickSLPannel();
  Mgr()->NextBtn_idx();
  EXPECT_FALSE(Mgr()->_NextArrow->interactable);
  Mgr()->_SaveIdx = 5;
  Mgr()->SaveXml(0);
  app.RunSeconds(2.0f);
  EXPECT_TRUE(Mgr()->_NextArrow->interactable);
  Mgr()->_SaveIdx = 5;
  Mgr()->OnClickDeleteBtn();
  Yes();
  EXPECT_FALSE(Mgr()->_NextArrow->interactable);
}

}  // namespace
}  // namespace slotstest

namespace slotstest {
namespace {

// A saved doll is lost only after the tick: delete and save-over ask with her thumbnail first.
TEST_F(SlotsTest, DeleteAndSaveOverAskFirstWithTheSlotsThumbnail) {
  SaveInCloth(2);
  const std::string first = Record(2);
  SlotConfirm* confirm = Mgr()->_confirm.get();
  ASSERT_NE(confirm, nullptr);
  EXPECT_FALSE(confirm->IsAsking());  // an empty slot saves without a question
  struct Case {
    bool deleting;
    bool yes;
  };
  for (Case c : {Case{true, false}, Case{false, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(std::string(c.deleting ? "delete " : "save over ") + (c.yes ? "yes" : "no"));
    const std::string before = Record(2);
    g_design.shirt = 3;
    app.LoadScene("ClothScene");
    app.RunFrames(1);
    Mgr()->OnClickSLPannel();
    Mgr()->_Slots[1]->GetComponent<Button>()->onClick.Invoke();
    if (c.deleting) Mgr()->OnClickDeleteBtn();
    else Mgr()->SaveXml(0);
    ASSERT_TRUE(confirm->IsAsking());
    ASSERT_TRUE(confirm->_thumb->texture);
    EXPECT_EQ(confirm->_thumb->texture->width(), 1080);  // the slot's own picture
    EXPECT_EQ(confirm->_actionIcon->sprite, c.deleting ? confirm->_deleteIcon : confirm->_saveIcon);
    app.RunSeconds(2.0f);
    EXPECT_EQ(Record(2), before);  // nothing happens while it asks
    if (c.yes) confirm->OnClickYes();
    else confirm->OnClickNo();
    app.RunSeconds(2.0f);
    EXPECT_FALSE(confirm->IsAsking());
    if (!c.yes) EXPECT_EQ(Record(2), before);
    else if (c.deleting) EXPECT_FALSE(PlayerPrefs::HasKey("2"));
    else EXPECT_NE(Record(2), first);
  }
}

}  // namespace
}  // namespace slotstest
