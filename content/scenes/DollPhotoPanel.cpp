#include "content/scenes/DollPhotoPanel.h"

#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "wardrobe/DollFraming.h"
#include "wardrobe/DollPhoto.h"

namespace content::cloth {
namespace {

using namespace engine;
using namespace content::ui;

// A group that lets taps through: the flash and the notice never stand in the player's way.
CanvasGroup* SeeThrough(RectTransform* rt) {
  auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  rt->gameObject()->SetActive(false);
  return group;
}

}  // namespace

void BuildDollPhoto(RectTransform* canvas, RectTransform* top, DollFraming* framing) {
  Button* camera = IconButton("CameraButton", top, {120, -580}, 160, "UI/Icon_Camera");
  RectTransform* cameraRt = RectOf(camera);
  cameraRt->SetAnchors({0, 1}, {0, 1});
  cameraRt->SetAnchoredPosition({120, -580});
  auto* photo = camera->gameObject()->AddComponent<DollPhoto>();
  photo->framing = framing;
  Bind(camera, photo, &DollPhoto::OnClickCamera);

  // The card: the photo standing at its left, the words beside it; clear of the stage arrows.
  RectTransform* card = Rect("PhotoNotice", canvas, {0, -520}, {720, 340});
  AddImage(card, "UI/Panel_Small");
  RectTransform* frame = Rect("PhotoFrame", card, {-215, 0}, {166, 280});
  AddImage(frame, nullptr, Color::white());
  photo->noticePicture = AddRawImage(Stretch("Photo", frame, {8, 8}, {8, 8}), nullptr);
  photo->noticeText = FitText(AddText(Rect("Label", card, {85, 0}, {400, 250}), 50, kRoseInk), 30);
  photo->notice = SeeThrough(card);

  RectTransform* flash = Fill(canvas, "PhotoFlash");
  AddImage(flash, nullptr, Color::white());
  photo->flash = SeeThrough(flash);
}

}  // namespace content::cloth
