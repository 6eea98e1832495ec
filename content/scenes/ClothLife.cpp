// The dressing-room doll's life: closed eyes for her blinks and her smile, laid over her eyes in the
// same frame, and the breath of her whole figure.
#include "content/scenes/ClothScene.h"
#include "content/scenes/SceneLife.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "shell/DollLife.h"
#include "shell/GirlHolder.h"

namespace content {

using namespace content::ui;
using engine::RectTransform;

namespace {

// A picture in exactly the eye image's rectangle, drawn right after the pictures before it.
engine::Image* OverEyes(const char* name, RectTransform* eye, int after, const char* sprite) {
  RectTransform* rt = RectTransform::Create(name, eye->parent());
  rt->SetAnchors(eye->anchorMin(), eye->anchorMax());
  rt->SetPivot(eye->pivot());
  rt->SetAnchoredPosition(eye->anchoredPosition());
  rt->SetSizeDelta(eye->sizeDelta());
  rt->SetSiblingIndex(after + 1);
  engine::Image* img = Picture(rt, sprite);
  img->gameObject()->SetActive(false);
  return img;
}

}  // namespace

void BuildClothLife(const cloth::DollParts& parts) {
  GirlHolder* holder = parts.holder.get();
  if (!holder || !holder->_Eye) return;
  auto* eye = dynamic_cast<RectTransform*>(holder->_Eye->transform());
  if (!eye) return;
  engine::Image* closed = OverEyes("EyesClosed", eye, eye->GetSiblingIndex(), "Sprites/MakingScene/Doll/EyesClosed");
  engine::Image* happy = OverEyes("HappyFace", eye, closed->transform()->GetSiblingIndex(), "Sprites/MakingScene/Doll/HappyFace");
  auto* life = holder->gameObject()->AddComponent<DollLife>();
  life->eyes = eye->gameObject();
  life->closedEyes = closed->gameObject();
  life->happyFace = happy->gameObject();
  life->body = holder->transform();
}

}  // namespace content
