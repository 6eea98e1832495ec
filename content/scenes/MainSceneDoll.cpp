// The studio's doll: skin, pimples, the four make-up layers, eyes, the spa face and cream layers,
// hair and the two eye spots for cucumber slices, in drawing order.
#include <memory>
#include <string>

#include "content/scenes/MainSceneDoll.h"
#include "content/scenes/UiBuild.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "paint/Pinxel.h"
#include "shell/GirlHolder.h"
#include "studio/CucumbleChecker.h"
#include "studio/Pimples.h"

namespace content::studio {

using namespace content::ui;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr float kScale = kDollSize / kFacePicture;
// Depth inside the doll, toward the camera: pimples and eye spots lie in front of the layers so the
// tools' forward rays meet them first; the cream lies in front of the face layer it covers.
constexpr float kLayerDepth = 0;
constexpr float kCreamDepth = -1;
constexpr float kPimpleDepth = -3;
constexpr float kSpotDepth = -4;

constexpr const char* kSkin = "Sprites/MakingScene/Skin/01";
constexpr const char* kEyes = "Sprites/MakingScene/FaceHolder/EyeLens/01";
constexpr const char* kNewHair = "Sprites/MakingScene/FaceHolder/Hair/01";

std::shared_ptr<engine::Texture2D> LoadPicture(const char* path) {
  auto t = engine::Resources::Load<engine::Texture2D>(path);
  if (!t) engine::Log::Warning(std::string("MainScene: picture \"") + path + "\" is missing");
  return t;
}

void SetDepth(RectTransform* rt, float z) {
  const engine::Vector3 p = rt->anchoredPosition3D();
  rt->SetAnchoredPosition3D({p.x, p.y, z});
}

// A paint layer over the whole face: raw image, canvas quad, mesh collider and a canvas that starts
// with the picture. A layer that is not live is neither drawn nor hit until its stage shows it.
MakeupLayerParts PaintLayer(const char* name, RectTransform* doll, const char* picture, bool live, float depth) {
  RectTransform* rt = Stretch(name, doll);
  SetDepth(rt, depth);
  engine::GameObject* go = rt->gameObject();
  auto pic = LoadPicture(picture);
  auto* raw = AddRawImage(rt, pic);
  raw->raycastTarget = false;
  go->AddComponent<engine::MeshFilter>();
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->sharedMaterial = engine::Material::Create(std::string(name) + "Material", {"_MainTex", "_MaskTex", "_Color"});
  renderer->sharedMaterial->SetTexture("_MainTex", pic);
  renderer->SetEnabled(false);  // the raw image draws the layer
  auto* collider = go->AddComponent<engine::MeshCollider>();
  auto* canvas = go->AddComponent<Pinxel::Pinxel>();
  canvas->createCanvasMesh = true;
  canvas->paintLayerMask = engine::LayerMask::Everything();
  canvas->filterMode = engine::FilterMode::Bilinear;
  canvas->connectBrushStokes = true;
  canvas->useAdditiveColors = false;
  canvas->clearColor = {0, 0, 0, 0};
  if (!pic) canvas->tex = std::make_shared<engine::Texture2D>(static_cast<int>(kFacePicture), static_cast<int>(kFacePicture));
  raw->SetEnabled(live);
  collider->SetEnabled(live);
  return {go, raw, collider, canvas};
}

engine::Image* FacePicture(const char* name, RectTransform* doll, const char* sprite) {
  return Picture(Stretch(name, doll), sprite);
}

}  // namespace

Vector2 FacePoint(float fx, float fy) { return {(fx - kFacePicture / 2) * kScale, (kFacePicture / 2 - fy) * kScale}; }

SpaParts BuildDoll(RectTransform* parent, MainSceneParts& parts) {
  SpaParts spa;
  RectTransform* doll = Rect("GirlHolder", parent, {0, 170}, {kDollSize, kDollSize});
  auto* holder = doll->gameObject()->AddComponent<GirlHolder>();
  parts.girlHolder = holder;

  holder->_Skin = FacePicture("Skin", doll, kSkin);
  spa.innerWear = FacePicture("InnerWear", doll, "Sprites/MakingScene/Doll/InnerWear");
  spa.innerWear->gameObject()->SetActive(false);

  // The pimples: each a picture with a box collider that only the pimple tool's press switches on.
  RectTransform* pimples = Stretch("Pimples", doll);
  SetDepth(pimples, kPimpleDepth);
  pimples->gameObject()->AddComponent<Pimples>();
  const Vector2 kPimpleSpots[] = {{332, 207}, {470, 215}, {250, 470}, {540, 472}, {400, 540}};
  const float pimpleSize = 44 * kScale;
  int n = 0;
  for (Vector2 p : kPimpleSpots) {
    RectTransform* rt = Rect(("Pimple" + std::to_string(++n)).c_str(), pimples, FacePoint(p.x, p.y), {pimpleSize, pimpleSize});
    Picture(rt, "Sprites/MakingScene/Doll/Pimple");
    auto* box = rt->gameObject()->AddComponent<engine::BoxCollider>();
    box->size = {pimpleSize, pimpleSize, 1};
    box->SetEnabled(false);
  }
  spa.pimples = pimples->gameObject();
  holder->_Pimples = spa.pimples;

  // Make-up layers in the order they lie on the face; the stages and the colour panel show them.
  parts.cheek = PaintLayer("CheekLayer", doll, "Sprites/MakingScene/Layer/CleanCheek", false, kLayerDepth);
  parts.shadow = PaintLayer("ShadowLayer", doll, "Sprites/MakingScene/Layer/CleanShadow", false, kLayerDepth);
  engine::Image* eyes = FacePicture("Eye", doll, kEyes);
  engine::Image* closed = FacePicture("EyesClosed", doll, "Sprites/MakingScene/Doll/EyesClosed");
  closed->gameObject()->SetActive(false);
  parts.eyebrow = PaintLayer("EyebrowLayer", doll, "Sprites/MakingScene/Layer/CleanEyebrow", false, kLayerDepth);
  parts.lipstick = PaintLayer("LipstickLayer", doll, "Sprites/MakingScene/Layer/CleanLipstick", false, kLayerDepth);
  holder->_Mask_Cheek = parts.cheek.image;
  holder->_Mask_Shadow = parts.shadow.image;
  holder->_Mask_EyeBrow = parts.eyebrow.image;
  holder->_Mask_Lipstick = parts.lipstick.image;
  holder->_Eye = eyes;
  parts.eye = eyes;
  spa.eyes = eyes->gameObject();
  spa.closedEyes = closed->gameObject();

  // The spa layers: the face starts a little grubby for the soap and towel; the cream has its own.
  MakeupLayerParts face = PaintLayer("FaceLayer", doll, "Sprites/MakingScene/Spa/DirtyFace", true, kLayerDepth);
  MakeupLayerParts cream = PaintLayer("CreamLayer", doll, "Sprites/MakingScene/Layer/CleanCream", true, kCreamDepth);
  spa.faceLayer = face.object;
  spa.creamLayer = cream.object;
  parts.creamLayer = cream.object;

  spa.spaHair = FacePicture("SpaHair", doll, "Sprites/MakingScene/Doll/SpaHair");
  engine::Image* hair = FacePicture("Hair", doll, kNewHair);
  hair->gameObject()->SetActive(false);
  holder->_Hair = hair;
  parts.hair = hair;

  // The eye spots that take the cucumber slices; their colliders are on only while a slice is carried.
  RectTransform* spots = Stretch("EyeSpots", doll);
  SetDepth(spots, kSpotDepth);
  spots->gameObject()->AddComponent<CucumbleChecker>();
  const Vector2 kEyeCentres[] = {{286, 358}, {482, 358}};
  const Vector2 spotSize{150 * kScale, 120 * kScale};
  n = 0;
  for (Vector2 c : kEyeCentres) {
    RectTransform* rt = Rect(("EyeSpot" + std::to_string(++n)).c_str(), spots, FacePoint(c.x, c.y), spotSize);
    rt->gameObject()->tag = "Cucumble";
    auto* box = rt->gameObject()->AddComponent<engine::BoxCollider>();
    box->size = {spotSize.x, spotSize.y, 1};
    box->SetEnabled(false);
  }
  spa.eyeSpots = spots->gameObject();
  return spa;
}

}  // namespace content::studio
