#include "content/scenes/SavePanel.h"

#include "content/scenes/UiBuild.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "shell/IntroCanvas.h"
#include "shell/RefusedTap.h"
#include "shell/SceneOnlyButton.h"
#include "slots/SaveLoadMgr.h"
#include "slots/SlotPanel.h"
#include "slots/SlotConfirm.h"
#include "slots/SlotData.h"

namespace content {
namespace {

using namespace engine;

constexpr Vector2 kSlotSize{260, 450};

// One slot card: the glossy frame is the button, the thumbnail sits in its window, the number on
// the strip below, and the selection glow over everything.
GameObject* BuildSlot(Transform* parent) {
  RectTransform* slot = ui::Rect("Slot", parent, {0, 0}, kSlotSize);
  auto* layout = slot->gameObject()->AddComponent<LayoutElement>();
  layout->preferredWidth = kSlotSize.x;
  layout->preferredHeight = kSlotSize.y;
  ui::AddImage(slot, "UI/SlotFrame");
  slot->gameObject()->AddComponent<Button>();
  auto* controller = slot->gameObject()->AddComponent<SlotController>();

  // The frame's window: 24 px borders in a 300 x 520 picture, the strip below it 76 px.
  RectTransform* thumb = ui::Stretch("Thumbnail", slot, {21, 65}, {21, 21});
  ui::AddRawImage(thumb, nullptr)->raycastTarget = false;
  RectTransform* label = ui::Rect("Number", slot, {0, 8}, {200, 56}, {0.5f, 0});
  ui::AddText(label, 44, ui::kRoseInk);

  RectTransform* frame = ui::Stretch("SelectFrame", slot);
  controller->imgSelectBg = ui::Picture(frame, "UI/SlotSelected");
  frame->gameObject()->SetActive(false);
  return slot->gameObject();
}

// A pill this narrow has no room for its icon beside the word: the icon sits on the pill's top
// edge like a badge and the word gets the whole width below it.
void RaiseIconAboveLabel(Button* pill) {
  Transform* t = pill->transform();
  if (auto* icon = dynamic_cast<RectTransform*>(t->Find("Icon"))) {
    icon->SetAnchors({0.5f, 1}, {0.5f, 1});
    icon->SetPivot({0.5f, 0.5f});
    icon->SetAnchoredPosition({0, 4});
    icon->SetSizeDelta({104, 104});
  }
  if (auto* label = dynamic_cast<RectTransform*>(t->Find("Label"))) {
    label->SetAnchors({0, 0}, {1, 1});
    label->SetOffsetMin({26, 10});
    label->SetOffsetMax({-26, -54});
  }
}

// The question over the save panel: the doll in her card, the bin or the save sign on its corner,
// and under it a big tick and a big cross. No words: a child who cannot read still knows.
SlotConfirm* BuildSlotConfirm(RectTransform* canvas) {
  ui::Dialog d = ui::MakeDialog("SlotConfirmPannel", canvas, "UI/Popup_Frame", {820, 1100}, nullptr, {0, 0});
  auto* confirm = d.dimmer->gameObject()->AddComponent<SlotConfirm>();
  confirm->_box = d.box->gameObject();
  RectTransform* card = ui::Rect("Card", d.box, {0, 150}, {300, 520});
  ui::Picture(card, "UI/SlotFrame");
  RectTransform* thumb = ui::Stretch("Thumbnail", card, {24, 76}, {24, 24});
  confirm->_thumb = ui::AddRawImage(thumb, nullptr);
  confirm->_thumb->raycastTarget = false;
  RectTransform* badge = ui::Rect("Action", card, {-10, -10}, {150, 150}, {1, 1});
  badge->SetPivot({0.5f, 0.5f});
  confirm->_actionIcon = ui::Picture(badge, "UI/Icon_Delete");
  confirm->_deleteIcon = ui::LoadSprite("UI/Icon_Delete", "SlotConfirm");
  confirm->_saveIcon = ui::LoadSprite("UI/Icon_Save", "SlotConfirm");
  Ref<SlotConfirm> ref(confirm);
  ui::Bind(ui::IconButton("YesButton", d.box, {-170, -330}, 230, "UI/Icon_Ok"), ref, &SlotConfirm::OnClickYes);
  ui::Bind(ui::IconButton("NoButton", d.box, {170, -330}, 230, "UI/Icon_No"), ref, &SlotConfirm::OnClickNo);
  return confirm;
}

}  // namespace

SaveLoadMgr* BuildSaveSlots(RectTransform* canvas, IntroCanvas* intro) {
  GameObject* go = GameObject::Create("SaveLoadMgr");
  auto* mgr = go->AddComponent<SaveLoadMgr>();
  Ref<SaveLoadMgr> ref(mgr);

  ui::Dialog d = ui::MakeDialog("SaveLoadPannel", canvas, "UI/Panel_Large", {940, 1060}, "SaveTitle", {0, 60});
  mgr->_saveLoadPannel = d.dimmer->gameObject();
  if (intro) intro->m_SaveLoadPannel = d.dimmer->gameObject();

  RectTransform* row = ui::Rect("SlotRow", d.box, {0, 150}, {860, 470});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 22;
  group->childAlignment = TextAnchor::MiddleCenter;
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  mgr->_SlotPref = Prefab::Make("Slot", [](Transform* parent) { return BuildSlot(parent); });
  mgr->_TransImg = Resources::Load<Texture2D>("UI/SlotPlaceholder");

  // Page number between the arrows.
  RectTransform* page = ui::Rect("PageLabel", d.box, {0, -165}, {180, 90});
  ui::Picture(page, "UI/PageLabel");
  mgr->_idxMainTxt = ui::AddText(ui::Stretch("Page", page), 46, ui::kInk);
  mgr->_idxMainTxt->text = "1";
  mgr->_PrevArrow = ui::IconButton("PrevButton", d.box, {-230, -165}, 110, "UI/Arrow_Left");
  mgr->_NextArrow = ui::IconButton("NextButton", d.box, {230, -165}, 110, "UI/Arrow_Right");
  for (engine::Button* arrow : {mgr->_PrevArrow.get(), mgr->_NextArrow.get()}) arrow->gameObject()->AddComponent<RefusedTap>();
  ui::Bind(mgr->_PrevArrow.get(), ref, &SaveLoadMgr::PrevBtn_idx);
  ui::Bind(mgr->_NextArrow.get(), ref, &SaveLoadMgr::NextBtn_idx);

  // Save, open and delete.
  struct Control {
    const char* name;
    float x;
    const char* art;
    const char* icon;
    const char* key;
  };
  const Control controls[] = {{"SaveButton", -290, "UI/Button_Pink", "UI/Icon_Save", "Save"},
                              {"LoadButton", 0, "UI/Button_Mint", "UI/Icon_Load", "Load"},
                              {"DeleteButton", 290, "UI/Button_Lilac", "UI/Icon_Delete", "Delete"}};
  Button* buttons[3];
  for (int i = 0; i < 3; ++i) {
    buttons[i] = ui::Pill(controls[i].name, d.box, {controls[i].x, -370}, {270, 130}, controls[i].art, controls[i].icon,
                          controls[i].key);
    RaiseIconAboveLabel(buttons[i]);
  }
  ui::Bind(buttons[0], ref, &SaveLoadMgr::SaveXml, 0);
  // A design is saved from the dressing room only; on the title the pill is there, dimmed.
  buttons[0]->gameObject()->AddComponent<SceneOnlyButton>()->scenes = {"ClothScene"};
  buttons[0]->gameObject()->AddComponent<RefusedTap>();
  ui::Bind(buttons[1], ref, &SaveLoadMgr::LoadData);
  ui::Bind(buttons[2], ref, &SaveLoadMgr::OnClickDeleteBtn);

  Button* close = ui::IconButton("CloseButton", d.box, {400, 480}, 110, "UI/Icon_Close");
  if (intro) ui::Bind(close, Ref<IntroCanvas>(intro), &IntroCanvas::OnClickExitBtn_SL);
  mgr->_confirm = BuildSlotConfirm(canvas);
  if (intro) {
    ui::Bind(intro->onSavePanelOpened, ref, &SaveLoadMgr::OnClickSLPannel);
    ui::Bind(intro->onSavePanelClosed, ref, &SaveLoadMgr::OnCloseSLPannel);
    intro->onGoingHome.AddPersistentListener([ref] {
      if (ref) engine::Destroy(ref->gameObject());
    });
  }
  return mgr;
}

}  // namespace content
