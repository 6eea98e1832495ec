#include "slots/SaveLoadMgr.h"

#include <charconv>
#include <climits>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "paint/Pinxel.h"
#include "services/AdsManager.h"
#include "services/GameManager.h"
#include "shell/GameMoments.h"
#include "shell/IntroCanvas.h"
#include "shell/MainSceneMgr.h"
#include "shell/MakingMgr.h"
#include "shell/SoundMgr.h"
#include "shell/TweenMgr.h"
#include "shell/WorldMgr.h"
#include "slots/SlotRules.h"
#include "slots/SlotStore.h"
#include "studio/FaceMaskChecker.h"
#include "studio/MakingCanvas.h"
#include "studio/MakingStairBtn.h"
#include "studio/OHBtnChecker.h"
#include "wardrobe/MenuCreateor.h"
#include "wardrobe/SideBarAnimator.h"

namespace {

constexpr int kThumbWidth = 1080;
constexpr int kThumbHeight = 1920;
constexpr float kSlideSeconds = 0.25f;

void Click() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

const std::string& ActiveScene() { return engine::SceneManager::activeSceneName(); }

// The integer a label or picture name spells; none when it is not one or does not fit an int.
std::optional<int> ParseInt(std::string_view s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// Second underscore-separated piece of a slot image's name ("Cloth_3_Dress" -> 3).
std::optional<int> CategoryPiece(const std::string& name) {
  const std::size_t a = name.find('_');
  if (a == std::string::npos) return std::nullopt;
  const std::size_t b = name.find('_', a + 1);
  return ParseInt(std::string_view(name).substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1));
}

// A wardrobe slot is worn while its image is shown; the wardrobe switches the image itself.
bool Shown(const engine::Image* img) { return img->enabled() && img->gameObject()->activeSelf(); }
void Show(engine::Image* img, bool on) {
  img->SetEnabled(on);
  if (on && !img->gameObject()->activeSelf()) img->gameObject()->SetActive(true);
}

// The doll root's images and those of its descendants under active parents: a hidden slot image
// still counts (its state is recorded), a hidden group does not.
std::vector<engine::Image*> DollImages(SkinChecker* root) {
  std::vector<engine::Image*> out;
  for (engine::Image* img : root->GetComponentsInChildren<engine::Image>(true)) {
    engine::Transform* parent = img->transform()->parent();
    if (img->gameObject() == root->gameObject() || (parent && parent->gameObject()->activeInHierarchy()))
      out.push_back(img);
  }
  return out;
}

struct LayerKind {
  const char* saveLog;
  const char* stem;
  const char* mainLog;
  const char* clothLog;
};

// The exact class of a layer marker picks its file; the base class is the studio's own layer.
LayerKind KindOf(const FaceMaskChecker* m) {
  if (dynamic_cast<const FaceMaskChecker_Cheek*>(m)) return {"Cheek Save!!", "Cheek", "Cheek MaskSet!!", "Cheek MaskSet!!"};
  if (dynamic_cast<const FaceMaskChecker_Eyebrow*>(m))
    return {"EyeBrow Save!!", "Eyebrow", "EyeBrwo MaskSet!!", "EyeBrwo MaskSet!!"};
  if (dynamic_cast<const FaceMaskChecker_LipStick*>(m))
    return {"Lipstick Save!!", "LipStick", "LipStickMaskSet!!", "LipStickMaskSet!!"};
  if (dynamic_cast<const FaceMaskChecker_Shadow*>(m))
    return {"Shadow Save!!", "Shadow", "MShadowaskSet!!", "Shadow MaskSet!!"};
  return {"Main Scene", slotstore::kBaseLayerStem, "MShadowaskSet!!", nullptr};
}

void Notify(const char* key, const char* english) {
  if (IntroCanvas* canvas = engine::FindObjectOfType<IntroCanvas>(true)) canvas->ShowLocalizedAlert(key, english);
}

// Opening a design on the title is the other way into the game: the consent and advertising
// start-up that Start runs comes first, or no video and no banner could load for the whole run.
void LoadFromTitle() {
  if (GameManager* game = GameManager::Instance.get()) {
    game->InitAds([] { engine::SceneManager::LoadScene("MainScene"); });
    return;
  }
  engine::SceneManager::LoadScene("MainScene");
}

engine::Text* LabelOf(engine::GameObject* slot) { return slot ? slot->GetComponentInChildren<engine::Text>(true) : nullptr; }

}  // namespace

SaveLoadMgr* SaveLoadMgr::GetInst() { return _inst.Get("SaveLoadmgr is Null"); }

void SaveLoadMgr::Awake() {
  if (_inst.RegisterFirst(this)) slotstore::Recover();
  engine::DontDestroyOnLoad(gameObject());
  _Slots.clear();
}

// ---------------------------------------------------------------------------------------------
// Saving

void SaveLoadMgr::SaveXml(int) {
  engine::Resources::UnloadUnusedAssets();
  Click();
  if (ActiveScene() == "IntroScene" || ActiveScene() == "MainScene") {
    engine::Log::Warning("Dont Save in IntroScene");
    return;
  }
  if (_saving) {
    engine::Log::Warning("Save already running");
    return;
  }

  SlotData data;
  data._id = _SaveIdx;
  data._sceneName = ActiveScene();
  data._slotskinIdx = _SkinIdx;
  data._sloteyeIdx = _eyeIdx;
  data._slothairIdx = _hairIdx;
  data._slotBGIdx = _BGIdx;

  // The layers are copied now and encoded one per frame while the panels slide, so no frame of
  // the save holds the game up.
  _layers.clear();
  for (FaceMaskChecker* marker : engine::FindObjectsOfType<FaceMaskChecker>()) {
    const LayerKind kind = KindOf(marker);
    engine::Log::Info(kind.saveLog);
    auto* raw = marker->GetComponent<engine::RawImage>();
    engine::Texture2D* tex = raw ? raw->texture.get() : nullptr;
    if (!tex || !tex->isReadable || tex->GetRawTextureData().empty()) {
      engine::Log::Error(std::string("Layer not saved, no readable picture: ") + kind.stem);
      _layers.clear();
      FailSave(false);
      return;
    }
    auto copy = std::make_shared<engine::Texture2D>(tex->width(), tex->height(), tex->format(), false);
    // Read through the const view: the writable one would split the layer from its last upload.
    const std::span<const std::uint8_t> bytes = tex->GetRawTextureData();
    copy->rawData().assign(bytes.begin(), bytes.end());
    _layers.push_back({slotstore::FileName(kind.stem, _SaveIdx), std::move(copy)});
  }

  if (SkinChecker* root = engine::FindObjectOfType<SkinChecker>()) {
    for (engine::Image* img : DollImages(root)) {
      if (!img->gameObject()->CompareTag("Cloth")) continue;
      const std::optional<int> cate = CategoryPiece(img->gameObject()->name);
      const std::optional<int> number = img->sprite ? ParseInt(img->sprite->name) : std::nullopt;
      if (!cate || !number) {
        engine::Log::Error("Failed Parse");
        continue;
      }
      data._cloth.push_back({static_cast<MENUSELECTOR>(*cate - 1), *number - 1, Shown(img)});
    }
  }

  _pendingRecord = data.ToJson();
  engine::Log::Info("Save The : " + _pendingRecord);
  _txn = std::make_shared<slotstore::SlotTransaction>(_SaveIdx);
  _saving = true;

  _SlidePan.clear();
  float height = kThumbHeight;
  if (IntroCanvas* canvas = Canvas())
    if (auto* rt = canvas->GetComponent<engine::RectTransform>()) height = rt->rect().height;
  for (SlidePannel* pan : engine::FindObjectsOfType<SlidePannel>()) {
    _SlidePan.push_back(pan->gameObject());
    TweenMgr::DoLocalMoveY(-height, kSlideSeconds, pan->transform());
  }
  _slid = true;
  if (AdsManager* ads = AdsManager::Instance.get()) ads->DestroyBanner();
  GameMoments::Capturing.Invoke(true);
  _capture = StartCoroutine(CaptureScreenshotAsTexture());
}

engine::Routine SaveLoadMgr::CaptureScreenshotAsTexture() {
  const float start = engine::Time::time();
  const std::string folder = slotstore::Folder().string();
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    co_await engine::NextFrame{};
    std::vector<std::uint8_t> png = _layers[i].pixels->EncodeToPNG(slotstore::kLayerPng);
    if (png.empty() || !_txn || !_txn->Stage(_layers[i].file, png)) {
      FailSave(true);
      co_return;
    }
    engine::Log::Info(std::to_string(png.size() / 1024) + "Kb was saved as: " + folder);
  }
  _layers.clear();
  const float left = 1.0f - (engine::Time::time() - start);
  if (left > 0) co_await engine::WaitForSeconds{left};
  co_await engine::WaitForEndOfFrame{};

  engine::GameObject* camGo = engine::GameObject::FindWithTag("CharacterCamera");
  engine::Camera* cam = camGo ? camGo->GetComponent<engine::Camera>() : nullptr;
  if (!cam) {
    engine::Log::Error("No CharacterCamera for the thumbnail");
    FailSave(true);
    co_return;
  }
  auto rt = engine::RenderTexture::Create(kThumbWidth, kThumbHeight, 24);
  auto shot = std::make_shared<engine::Texture2D>(kThumbWidth, kThumbHeight, engine::TextureFormat::RGB24, false);
  std::shared_ptr<engine::RenderTexture> previousTarget = cam->targetTexture;
  cam->targetTexture = rt;
  cam->Render();
  cam->targetTexture = previousTarget;
  GameMoments::Shutter.Invoke();
  co_await engine::NextFrame{};
  bool read = false;
  {
    engine::ActiveRenderTexture active(rt);
    read = engine::ReadPixels(*shot, engine::Rect{0, 0, kThumbWidth, kThumbHeight}, 0, 0);
  }
  rt.reset();
  if (!read) {
    FailSave(true);
    co_return;
  }
  shot->Apply();
  // Encoding, writing and committing each get a frame of their own.
  co_await engine::NextFrame{};
  std::vector<std::uint8_t> png = shot->EncodeToPNG(slotstore::kThumbPng);
  co_await engine::NextFrame{};
  // The slot chosen at the tap, even if another card has been tapped since.
  const int slot = _txn ? _txn->slot() : _SaveIdx;
  if (png.empty() || !_txn || !_txn->Stage(slotstore::FileName(slotstore::kThumbStem, slot), png)) {
    FailSave(true);
    co_return;
  }
  co_await engine::NextFrame{};
  if (!_txn || !_txn->Commit(_pendingRecord)) {
    FailSave(true);
    co_return;
  }
  _txn.reset();
  ShowThumb(PositionOf(slot), shot);
  GameMoments::Saved.Invoke(ThumbOf(PositionOf(slot)));
  Invoke("ReSetUp", 0.3f, [this] { ReSetUp(); });
}

void SaveLoadMgr::ReSetUp() {
  SlideBack();
  if (AdsManager* ads = AdsManager::Instance.get()) {
    ads->RequestBanner();
    ads->WatchAdWithSave();
  }
  _saving = false;
  GameMoments::Capturing.Invoke(false);
  engine::Resources::UnloadUnusedAssets();
}

void SaveLoadMgr::SlideBack() {
  if (!_slid) return;
  _slid = false;
  for (auto& pan : _SlidePan)
    if (pan) TweenMgr::DoLocalMoveY(0, kSlideSeconds, pan->transform());
}

void SaveLoadMgr::FailSave(bool afterSlide) {
  _layers.clear();
  if (_txn) _txn->Abort();
  _txn.reset();
  _pendingRecord.clear();
  if (afterSlide) {
    SlideBack();
    if (AdsManager* ads = AdsManager::Instance.get()) ads->RequestBanner();
  }
  _saving = false;
  GameMoments::Capturing.Invoke(false);
  engine::Log::Error("Save failed, the slot keeps its previous design");
  Notify("SaveFailed", "Your doll could not be saved. Please try again.");
}

void SaveLoadMgr::OnDestroy() {
  // A save cut off here never reached its journal: the next start drops its staged files.
  _txn.reset();
}

// ---------------------------------------------------------------------------------------------
// Browser

IntroCanvas* SaveLoadMgr::Canvas() {
  if (!_introcanvas) _introcanvas = engine::FindObjectOfType<IntroCanvas>(true);
  return _introcanvas.get();
}

int SaveLoadMgr::PositionOf(int slot) { return ((slot - 1) % 3 + 3) % 3; }

void SaveLoadMgr::OnClickSLPannel() {
  const std::string& scene = ActiveScene();
  if (scene == "MainScene" || scene == "ClothScene") {
    if (_MakingStairImgs.empty())
      if (auto* stairs = engine::FindObjectOfType<MakingStairBtn>(true))
        for (auto& img : stairs->GetMyBtn()) _MakingStairImgs.push_back(img);
    for (auto& img : _MakingStairImgs)
      if (img) img->SetEnabled(false);
    IntroCanvas* canvas = Canvas();
    if (OHBtnChecker* oh = engine::FindObjectOfType<OHBtnChecker>()) {
      if (scene == "MainScene") {
        if (canvas) canvas->_ohbtn = oh;
        if (auto* making = engine::FindObjectOfType<MakingCanvas>(true)) making->OnOffBtn();
        oh->gameObject()->SetActive(false);
      } else if (!engine::FindObjectOfType<SideBarAnimator>(true)) {
        oh->gameObject()->SetActive(false);
        if (canvas) canvas->_checker = canvas->_checker2 = true;
      } else {
        if (auto* menu = engine::FindObjectOfType<MenuCreateor>(true)) menu->OnClickOHBtn();
        oh->gameObject()->SetActive(false);
        if (canvas) canvas->_checker = true;
      }
    }
  }

  if (!_isAlreadyInstSlot && _SlotPref) {
    _isAlreadyInstSlot = true;
    engine::Transform* row = nullptr;
    if (_saveLoadPannel)
      if (auto* group = _saveLoadPannel->GetComponentInChildren<engine::HorizontalLayoutGroup>(true)) row = group->transform();
    for (int i = 0; i < 3; ++i) _Slots.push_back(engine::Instantiate(*_SlotPref, row));
  }

  SettingInit();
  for (int i = 0; i < static_cast<int>(_Slots.size()); ++i) {
    if (engine::Text* label = LabelOf(_Slots[i])) label->text = std::to_string(i + 1);
    RewireSlot(i);
  }
  engine::Resources::UnloadUnusedAssets();
}

void SaveLoadMgr::SettingInit() {
  _slotIdx = 1;
  _SaveIdx = 1;
  if (_idxMainTxt) _idxMainTxt->text = "1";
  for (auto& slot : _Slots)
    if (slot)
      if (auto* c = slot->GetComponent<SlotController>()) c->SelectSlot(false);
  if (!_Slots.empty() && _Slots[0])
    if (auto* c = _Slots[0]->GetComponent<SlotController>()) c->SelectSlot(true);
}

void SaveLoadMgr::RewireSlot(int position) {
  engine::GameObject* slot = _Slots[position];
  if (!slot) return;
  engine::Text* label = LabelOf(slot);
  std::optional<int> number = label ? ParseInt(label->text) : std::nullopt;
  if (number) {
    engine::Log::Info("SuccessParse");
  } else {
    engine::Log::Error("FailParse");
  }
  if (auto* button = slot->GetComponent<engine::Button>()) {
    button->onClick.RemoveAllListeners();
    if (number) {
      engine::Ref<SaveLoadMgr> self(this);
      const int n = *number;
      button->onClick.AddListener([self, n, position] {
        if (SaveLoadMgr* m = self.get()) m->OnClickSlot(n, position);
      });
    }
  }
  ShowThumb(position, number ? LoadThumb(*number) : nullptr);
}

std::shared_ptr<engine::Texture2D> SaveLoadMgr::LoadThumb(int slot) {
  const auto path = slotstore::Folder() / slotstore::FileName(slotstore::kThumbStem, slot);
  engine::Result<std::vector<std::uint8_t>> bytes = engine::ReadFile(path);
  std::shared_ptr<engine::Texture2D> tex;
  if (bytes && bytes->size() <= slotrules::kMaxPngBytes) {
    tex = std::make_shared<engine::Texture2D>(2, 2);
    if (!tex->LoadImage(*bytes)) tex.reset();
  }
  if (!tex) engine::Log::Warning("Not Found Screen Shot");
  return tex;
}

void SaveLoadMgr::ShowThumb(int position, std::shared_ptr<engine::Texture2D> tex) {
  if (position < 0 || position >= static_cast<int>(_Slots.size()) || !_Slots[position]) return;
  if (auto* raw = _Slots[position]->GetComponentInChildren<engine::RawImage>(true)) raw->texture = tex ? tex : _TransImg;
}

engine::RectTransform* SaveLoadMgr::ThumbOf(int position) const {
  if (position < 0 || position >= static_cast<int>(_Slots.size()) || !_Slots[position]) return nullptr;
  auto* raw = _Slots[position]->GetComponentInChildren<engine::RawImage>(true);
  return raw ? dynamic_cast<engine::RectTransform*>(raw->transform()) : nullptr;
}

void SaveLoadMgr::Page(int delta) {
  for (int i = 0; i < static_cast<int>(_Slots.size()); ++i) {
    engine::Text* label = LabelOf(_Slots[i]);
    if (!label) continue;
    if (std::optional<int> n = ParseInt(label->text)) {
      const long long next = static_cast<long long>(*n) + delta;
      // A label past the int range would no longer name a slot.
      label->text = (next >= 1 && next <= INT_MAX) ? std::to_string(next) : std::string("-");
    }
    RewireSlot(i);
  }
  engine::Resources::UnloadUnusedAssets();
}

void SaveLoadMgr::NextBtn_idx() {
  Click();
  if (_slotIdx >= INT_MAX / 3) return;
  ++_slotIdx;
  if (_idxMainTxt) _idxMainTxt->text = std::to_string(_slotIdx);
  Page(3);
}

void SaveLoadMgr::PrevBtn_idx() {
  Click();
  if (_slotIdx < 2) return;
  --_slotIdx;
  if (_idxMainTxt) _idxMainTxt->text = std::to_string(_slotIdx);
  Page(-3);
}

void SaveLoadMgr::OnClickSlot(int _idx, int _idxOrigin) {
  Click();
  _SaveIdx = _idx;
  for (auto& slot : _Slots)
    if (slot)
      if (auto* c = slot->GetComponent<SlotController>()) c->SelectSlot(false);
  if (_idxOrigin >= 0 && _idxOrigin < static_cast<int>(_Slots.size()) && _Slots[_idxOrigin])
    if (auto* c = _Slots[_idxOrigin]->GetComponent<SlotController>()) c->SelectSlot(true);
}

void SaveLoadMgr::OnClickDeleteBtn() {
  Click();
  if (_saving) {
    engine::Log::Warning("Save running, slot not deleted");
    return;
  }
  if (!slotstore::DeleteSlot(_SaveIdx)) return;
  ShowThumb(PositionOf(_SaveIdx), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Loading

void SaveLoadMgr::LoadData() {
  if (_saving) {
    engine::Log::Warning("Save running, slot not loaded");
    return;
  }
  const std::string text = engine::PlayerPrefs::GetString(slotstore::Key(_SaveIdx));
  engine::Log::Info(text);
  if (text.empty()) {
    engine::Log::Error("Slot Idx is Null");
    // Without a word the child taps Open again and again.
    Notify("SlotEmpty", "No doll is saved here yet.");
    return;
  }
  SlotData data;
  std::string why;
  if (!SlotData::FromJson(text, data, &why) || !slotrules::Validate(data, &why)) {
    engine::Log::Error("Slot record refused: " + why);
    Notify("LoadFailed", "This doll could not be opened.");
    return;
  }
  WorldMgr* world = WorldMgr::GetInst();
  if (world) world->SelectedNoluSkin = data._slotskinIdx;

  const std::string& scene = ActiveScene();
  if (data._sceneName == "MainScene" && !_isEqualSceneLoad) {
    _isEqualSceneLoad = true;
    if (world) {
      world->OnOffLoadPannel(true);
      world->_checkLoadMainScene = true;
      world->_MainSceneIdx = data._MainSceneIdx;
    }
    _checkSceneLoaded = true;
    if (scene == "IntroScene") LoadFromTitle();
    else engine::SceneManager::LoadScene("MainScene");
    return;
  }
  if (scene == "IntroScene") {
    if (world) world->OnOffLoadPannel(true);
    _checkSceneLoaded = true;
    LoadFromTitle();
    return;
  }
  if (data._sceneName != scene) {
    if (world) world->OnOffLoadPannel(true);
    _checkSceneLoaded = true;
    engine::SceneManager::LoadScene(data._sceneName);
    return;
  }
  RestoreInPlace(data);
}

void SaveLoadMgr::RestoreInPlace(const SlotData& data) {
  const std::string& scene = ActiveScene();
  const bool studio = scene == "MainScene";
  WorldMgr* world = WorldMgr::GetInst();
  if (_SelectSkingPannel && _SelectSkingPannel->activeSelf()) _SelectSkingPannel->SetActive(false);
  if (studio)
    if (MainSceneMgr* main = MainSceneMgr::GetInst()) main->LoadGirlHolderOnLoaded();
  if (IntroCanvas* canvas = Canvas()) canvas->OnClickExitBtn_SL();
  if (world) world->OnOffOptionPannel(false);

  for (FaceMaskChecker* marker : engine::FindObjectsOfType<FaceMaskChecker>()) {
    const LayerKind kind = KindOf(marker);
    if (!studio && !kind.clothLog) continue;
    auto* raw = marker->GetComponent<engine::RawImage>();
    auto* canvas = studio ? marker->GetComponent<Pinxel::Pinxel>() : nullptr;
    std::shared_ptr<engine::Texture2D> current = canvas && canvas->tex ? canvas->tex : (raw ? raw->texture : nullptr);
    std::shared_ptr<engine::Texture2D> tex =
        slotrules::ReadLayer(slotstore::Folder() / slotstore::FileName(kind.stem, _SaveIdx), current.get());
    if (!tex) continue;  // that layer stays as it is
    if (studio) {
      if (!canvas || !canvas->SetDrawingTexture(tex)) {
        engine::Log::Warning(std::string("Layer not restored: ") + kind.stem);
        continue;
      }
      if (raw) raw->texture = canvas->tex;
      engine::Log::Info(kind.mainLog);
    } else {
      if (raw) raw->texture = tex;
      if (world) {
        const std::string_view stem = kind.stem;
        if (stem == "Cheek") world->_MaskTarget_Cheek = tex;
        else if (stem == "Eyebrow") world->_MaskTarget_Eyebrow = tex;
        else if (stem == "LipStick") world->_MaskTarget_Lipsitck = tex;
        else if (stem == "Shadow") world->_MaskTarget_Shadow = tex;
      }
      engine::Log::Info(kind.clothLog);
    }
  }

  MakingMgr* making = MakingMgr::GetInst();
  SkinChecker* root = engine::FindObjectOfType<SkinChecker>();
  if (root && making) {
    auto group = [&](SpriteSelectorIDX g, int i) -> std::shared_ptr<engine::Sprite> {
      std::optional<SpriteList> list = making->SpriteLoader(g);
      return list && i >= 0 && i < static_cast<int>(list->size()) ? (*list)[i] : nullptr;
    };
    for (engine::Image* img : DollImages(root)) {
      engine::GameObject* go = img->gameObject();
      if (go->CompareTag("Cloth")) {
        const std::optional<int> w = CategoryPiece(go->name);
        if (!w || *w < 1 || *w > 13) {
          engine::Log::Error("Not Found Category in foreach cloth");
          continue;
        }
        ClothData entry{MENUSELECTOR::SHIRT, 0, false};
        for (const ClothData& c : data._cloth)
          if (static_cast<int>(c._clothCate) + 1 == *w) {
            entry = c;
            break;
          }
        img->sprite = making->SpriteLoader(static_cast<MENUSELECTOR>(*w - 1), entry._cloth_resource_idx);
        Show(img, entry._isEnable);
      } else if (go->name == "Hair") {
        img->sprite = group(SpriteSelectorIDX::HAIR, data._slothairIdx);
        _hairIdx = data._slothairIdx;
        if (world) world->_HairTarget = img->sprite;
        if (!data._cloth.empty()) Show(img, !slotrules::HidesHair(data._cloth));
      } else if (go->name == "Eye") {
        img->sprite = group(SpriteSelectorIDX::EYES, data._sloteyeIdx);
        _eyeIdx = data._sloteyeIdx;
        if (world) world->_EyeTarget = img->sprite;
      } else if (go->name == "BG") {
        img->sprite = making->SpriteLoader(MENUSELECTOR::CLOTHBACKGROUND, data._slotBGIdx);
        _BGIdx = data._slotBGIdx;
      } else if (go->name == "Body") {
        img->sprite = group(SpriteSelectorIDX::FULLSKIN, data._slotskinIdx);
        _SkinIdx = data._slotskinIdx;
      }
    }
  }
  _SkinIdx = data._slotskinIdx;
  _eyeIdx = data._sloteyeIdx;
  _hairIdx = data._slothairIdx;
  _BGIdx = data._slotBGIdx;
  engine::Resources::UnloadUnusedAssets();
}
