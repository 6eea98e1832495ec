/*
 * Builds the "AdSample" scene in code and registers it by name. The builder lays out a title, a
 * status text and one button on a canvas, then gives a controller the text and the button's taps.
 */
#include "content/scenes/AdSample.h"

#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "services/samples/AdSampleController.h"

namespace content {
namespace {

using namespace engine;

const Color kTitleInk{0.17f, 0.14f, 0.25f, 1};
const Color kMuted{0.43f, 0.40f, 0.53f, 1};

void BuildAdSample() {
  ui::MainCamera(Color32{246, 226, 236, 255})->transform()->SetPosition({0, 0, -10});
  RectTransform* canvas = ui::ScreenCanvas("Canvas");

  ui::AddText(ui::Rect("Title", canvas, {0, 420}, {960, 140}), 96, kTitleInk)->text = "Ad sample";
  // The box is 260 high for size 52 text, which leaves room for a message of several lines.
  Text* status = ui::AddText(ui::Rect("Status", canvas, {0, 170}, {900, 260}), 52, kMuted, false);
  Button* watch = ui::TextPill("WatchVideo", canvas, {0, -180}, {660, 180}, "UI/Button_Lilac", "Watch video", 64);

  // Created last because it needs the status text and the button to exist.
  auto* controller = canvas->gameObject()->AddComponent<samples::AdSampleController>();
  controller->status = status;
  ui::Bind(watch, controller, &samples::AdSampleController::Watch);
}

}  // namespace

void RegisterAdSampleScene() { SceneManager::Register("AdSample", BuildAdSample); }

}  // namespace content
