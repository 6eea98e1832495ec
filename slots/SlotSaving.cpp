// Saving: the record, the layer pictures and the thumbnail of the design into the selected slot,
// all or nothing, while the panels slide out of the thumbnail's way.
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Png.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "services/AdsManager.h"
#include "shell/GameMoments.h"
#include "shell/IntroCanvas.h"
#include "shell/SlidePannel.h"
#include "shell/TweenMgr.h"
#include "shell/WorldMgr.h"
#include "slots/SaveLoadMgr.h"
#include "slots/SlotConfirm.h"
#include "slots/SlotOutfit.h"
#include "slots/SlotSceneParts.h"
#include "slots/SlotStore.h"

namespace {

using namespace slotparts;

constexpr int kThumbWidth = 1080;
constexpr int kThumbHeight = 1920;
constexpr float kSlideSeconds = 0.25f;

// The design's painted layers as the dressing room shows them, each with its file and log line.
struct DesignLayer {
  Design::Layer layer;
  const char* stem;
  const char* saveLog;
};
constexpr DesignLayer kDesignLayers[] = {{Design::Cheek, "Cheek", "Cheek Save!!"},
                                         {Design::Shadow, "Shadow", "Shadow Save!!"},
                                         {Design::Eyebrow, "Eyebrow", "EyeBrow Save!!"},
                                         {Design::Lipstick, "LipStick", "Lipstick Save!!"}};

// Rows encoded a frame: the four layers take about 50 frames of the slide's second, a few
// milliseconds of deflate each on one core. The thumbnail's rows go in the frames that read it
// back and the frame that writes it, so that it is committed in the same frame as ever.
constexpr int kLayerRowsPerFrame = 64;
constexpr int kThumbRowsWhileReading = 720;
static_assert(kThumbRowsWhileReading <= kThumbHeight / 2, "the top half is encoded before the bottom half is read");

// The bytes EncodeToPNG would encode: RGB24 as an RGB file, the other formats as RGBA.
engine::PngChannels PngPixelsOf(const engine::Texture2D& tex, std::vector<std::uint8_t>& out) {
  switch (tex.format()) {
    case engine::TextureFormat::RGBA32:
    case engine::TextureFormat::RGB24: {
      // Read through the const view: the writable one would split the picture from its last upload.
      const std::span<const std::uint8_t> bytes = tex.GetRawTextureData();
      out.assign(bytes.begin(), bytes.end());
      return tex.format() == engine::TextureFormat::RGB24 ? engine::PngChannels::RGB : engine::PngChannels::RGBA;
    }
    case engine::TextureFormat::ARGB32: break;
  }
  const std::vector<engine::Color32> rgba = tex.GetPixels32();
  static_assert(sizeof(engine::Color32) == 4);
  out.resize(rgba.size() * 4);
  std::memcpy(out.data(), rgba.data(), out.size());
  return engine::PngChannels::RGBA;
}

}  // namespace

using namespace slotparts;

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
  AfterAsking(_SaveIdx, false, &SaveLoadMgr::SaveInto);
}

void SaveLoadMgr::AfterAsking(int slot, bool deleting, void (SaveLoadMgr::*act)(int)) {
  if (!_confirm || !engine::PlayerPrefs::HasKey(slotstore::Key(slot))) {
    (this->*act)(slot);
    return;
  }
  engine::Ref<SaveLoadMgr> self(this);
  std::shared_ptr<engine::Texture2D> thumb = LoadThumb(slot);
  _confirm->Ask(deleting ? SlotConfirm::Action::Delete : SlotConfirm::Action::SaveOver, thumb ? thumb : _TransImg,
                [self, slot, act] {
                  if (SaveLoadMgr* m = self.get()) (m->*act)(slot);
                });
}

void SaveLoadMgr::SaveInto(int slot) {
  _SaveIdx = slot;
  SaveNow();
}

void SaveLoadMgr::SaveNow() {
  if (_saving) {
    engine::Log::Warning("Save already running");
    return;
  }
  // Without a preference file the record could not be kept: nothing is written at all.
  if (!slotstore::CanSave()) {
    FailSave(false);
    return;
  }
  SlotData data;
  data._id = _SaveIdx;
  data._sceneName = ActiveScene();
  WorldMgr* world = WorldMgr::GetInst();
  const Design* design = world ? &world->design : nullptr;
  if (design) {
    data._slotskinIdx = design->skin;
    data._sloteyeIdx = design->eye;
    data._slothairIdx = design->hair;
    data._slotBGIdx = design->background;
  }

  // The layers are copied now and encoded a few rows a frame while the panels slide, so no frame
  // of the save holds the game up.
  _layers.clear();
  for (const DesignLayer& layer : kDesignLayers) {
    engine::Log::Info(layer.saveLog);
    engine::Texture2D* tex = design ? design->makeup[layer.layer].get() : nullptr;
    if (!tex || !tex->isReadable || tex->GetRawTextureData().empty()) {
      engine::Log::Error(std::string("Layer not saved, no readable picture: ") + layer.stem);
      _layers.clear();
      FailSave(false);
      return;
    }
    PendingLayer pending{slotstore::FileName(layer.stem, _SaveIdx), {}, nullptr};
    const engine::PngChannels channels = PngPixelsOf(*tex, pending.pixels);
    pending.png = std::make_unique<engine::PngRowEncoder>(tex->width(), tex->height(), channels, pending.pixels,
                                                          slotstore::kLayerPng);
    _layers.push_back(std::move(pending));
  }

  if (design) data._cloth = slotoutfit::ClothOf(design->outfit);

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
  for (PendingLayer& layer : _layers) {
    do {
      co_await engine::NextFrame{};
    } while (!layer.png->Encode(kLayerRowsPerFrame));
    // Staged in a frame of its own.
    co_await engine::NextFrame{};
    std::vector<std::uint8_t> png = layer.png->Take();
    if (!layer.png->error().empty()) engine::Log::Error(layer.png->error());
    if (png.empty() || !_txn || !_txn->Stage(layer.file, png)) {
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
  // Read back and encoded over the three frames before the commit: the top half first, as the file
  // starts with it, so that its rows are encoded while the bottom half is read.
  std::unique_ptr<engine::PngRowEncoder> thumbPng;
  for (int half = 1; half >= 0; --half) {
    co_await engine::NextFrame{};
    const int from = half * kThumbHeight / 2, to = (half + 1) * kThumbHeight / 2;
    bool read = false;
    {
      engine::ActiveRenderTexture active(rt);
      read = engine::ReadPixels(*shot, engine::Rect{0, float(from), float(kThumbWidth), float(to - from)}, 0, from);
    }
    if (!read) {
      FailSave(true);
      co_return;
    }
    // An RGB24 picture's bytes stay in place while it is read into and applied, so the encoder can
    // hold them; it only reaches rows already read.
    if (!thumbPng)
      thumbPng = std::make_unique<engine::PngRowEncoder>(kThumbWidth, kThumbHeight, engine::PngChannels::RGB,
                                                         shot->GetRawTextureData(), slotstore::kThumbPng);
    thumbPng->Encode(kThumbRowsWhileReading);
  }
  rt.reset();
  co_await engine::NextFrame{};
  thumbPng->Encode(kThumbHeight);
  shot->Apply();
  std::vector<std::uint8_t> png = thumbPng->Take();
  if (!thumbPng->error().empty()) engine::Log::Error(thumbPng->error());
  thumbPng.reset();
  // The slot chosen at the tap, even if another card has been tapped since.
  const int slot = _txn ? _txn->slot() : _SaveIdx;
  if (png.empty() || !_txn || !_txn->Stage(slotstore::FileName(slotstore::kThumbStem, slot), png)) {
    FailSave(true);
    co_return;
  }
  co_await engine::NextFrame{};
  if (!_txn || _txn->Commit(_pendingRecord) != slotstore::SaveOutcome::Saved) {
    FailSave(true);
    co_return;
  }
  _txn.reset();
  ShowThumb(PositionOf(slot), shot);
  GameMoments::Saved.Invoke(ThumbOf(PositionOf(slot)));
  RefreshArrows();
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
  const bool unfinished = _txn && _txn->outcome() == slotstore::SaveOutcome::Unfinished;
  if (_txn) _txn->Abort();
  _txn.reset();
  _pendingRecord.clear();
  if (afterSlide) {
    SlideBack();
    if (AdsManager* ads = AdsManager::Instance.get()) ads->RequestBanner();
  }
  _saving = false;
  GameMoments::Capturing.Invoke(false);
  if (unfinished) {
    engine::Log::Error("Save not finished, the slot takes the new design at the next start");
    Notify("SaveUnfinished", "Your doll will be saved when the game starts again.");
    return;
  }
  engine::Log::Error("Save failed, the slot keeps its previous design");
  Notify("SaveFailed", "Your doll could not be saved. Please try again.");
}
