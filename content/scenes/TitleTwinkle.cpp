// Glints over the five stars drawn round the title's logo (the logo is 960 x 420 at (60, 90) from the
// title picture's top left corner).
#include <string>

#include "content/scenes/SceneLife.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "shell/Twinkle.h"

namespace content {

using namespace content::ui;

void BuildTitleTwinkle(engine::RectTransform* title) {
  struct Star {
    float fx, fy, size;
  };
  const Star stars[] = {{0.08f, 0.2f, 26}, {0.92f, 0.22f, 30}, {0.86f, 0.82f, 20}, {0.12f, 0.8f, 18}, {0.5f, 0.04f, 16}};
  engine::RectTransform* layer = Fill(title, "Twinkles");
  layer->SetAsFirstSibling();
  auto* twinkle = layer->gameObject()->AddComponent<Twinkle>();
  int n = 0;
  for (const Star& s : stars) {
    const float x = 60 + 960 * s.fx - 540;
    const float y = 960 - (90 + 420 * s.fy);
    const float side = s.size * 4.2f;
    engine::Image* glint = Picture(Rect(("Glint" + std::to_string(++n)).c_str(), layer, {x, y}, {side, side}), "UI/Sparkle_Twinkle");
    twinkle->glints.push_back(glint);
  }
}

}  // namespace content
