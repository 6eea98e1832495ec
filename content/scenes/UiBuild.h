#pragma once
// The scene kit: every builder makes its camera, canvases, pictures, labels, buttons, dialogs and
// lists through these, so a builder reads as a list of widgets plus tables of layout data.
//
//   using namespace content::ui;   // FrontPanel: a behaviour component of shell/
//   BuildScope scope;
//   MainCamera(kBlush);
//   RectTransform* canvas = ScreenCanvas("Canvas");
//   auto* ctl = canvas->gameObject()->AddComponent<FrontPanel>();
//   AddImage(Fill(canvas), "UI/TitleScreen");
//   struct Row { const char* name; float y; const char* art; const char* icon; const char* key; void (FrontPanel::*op)(); };
//   const Row rows[] = {{"PlayButton", 190, "UI/Button_Sky", "UI/Icon_Play", "Start", &FrontPanel::Play}, ...};
//   for (const Row& r : rows) Bind(Pill(r.name, canvas, {0, r.y}, {760, 160}, r.art, r.icon, r.key), ctl, r.op);
//   Dialog about = MakeDialog("AboutPopup", canvas, "UI/Panel_Medium", {860, 700}, "Setting");
//   Bind(Pill("CloseButton", about.box, {0, -210}, {440, 150}, "UI/Button_Pink", nullptr, "Close"), ctl, &FrontPanel::Close);
//   ScrollList list = MakeScrollList("List", canvas, {0, 130}, {860, 1080}, "UI/Panel_Large", {.spacing = 24});
//   for (int i = 0; i < n; ++i)
//     Bind(TextPill("Item", list.content, {0, 0}, {700, 150}, "UI/Button_Mint", names[i]), ctl, &FrontPanel::Pick, i);
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class MessageAlertView;

namespace engine {
class Camera;
class RawImage;
class ScrollRect;
class Texture2D;
}  // namespace engine

namespace content::ui {

// The rounded face the generated art is lettered in. It has no accented Latin letters: those come
// from the next rounded face, so a German or French word keeps one look; DejaVu is the last resort.
inline constexpr const char* kFont = "NanumSquareRound, Quicksand, DejaVu Sans";
// The kit's colours: the blush behind every scene, the plum and rose inks of text on light panels.
inline const engine::Color kBlush{0.99f, 0.93f, 0.95f, 1};
inline const engine::Color kInk{0.45f, 0.30f, 0.58f, 1};
inline const engine::Color kRoseInk{0.82f, 0.33f, 0.55f, 1};
inline const engine::Color kDimmer{0.33f, 0.2f, 0.36f, 0.45f};

// ---- Scene preamble ----
// The "Main Camera" (tagged MainCamera) clearing to background.
engine::Camera* MainCamera(engine::Color background = kBlush);
// A root canvas scaled from the 1080 x 1920 reference layout: over the screen, or in front of
// camera when one is given. Higher sortOrder draws on top and is hit first.
engine::RectTransform* ScreenCanvas(const char* name, int sortOrder = 0, engine::Camera* camera = nullptr);

// ---- Rectangles ----
// A rectangle of the given size at an anchored position under parent.
engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size);
// The same, anchored (and pivoted) at anchor of the parent, e.g. {0.5f, 0} for bottom centre.
engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                            engine::Vector2 anchor);
// A rectangle that fills its parent, inset by insetMin (left, bottom) and insetMax (right, top).
engine::RectTransform* Stretch(const char* name, engine::Transform* parent, engine::Vector2 insetMin = {0, 0},
                               engine::Vector2 insetMax = {0, 0});
// Shorthand for a full-parent "Background"-style rectangle named name.
inline engine::RectTransform* Fill(engine::Transform* parent, const char* name = "Background") {
  return Stretch(name, parent);
}

// ---- Pictures ----
// An image of a picture under the asset root (or a plain colour when sprite is null); a missing
// picture is logged and the image stays plain.
engine::Image* AddImage(engine::RectTransform* rt, const char* sprite, engine::Color color = engine::Color::white());
// AddImage on the rectangle; the picture does not take taps (decoration).
engine::Image* Picture(engine::RectTransform* rt, const char* sprite, engine::Color color = engine::Color::white());
// A picture under the asset root as a texture or a sprite; a missing one logs
// "<who>: picture \"<path>\" is missing" and answers null.
std::shared_ptr<engine::Texture2D> LoadTexture(const char* path, const char* who);
std::shared_ptr<engine::Sprite> LoadSprite(const char* path, const char* who);
// A texture stretched over the rectangle (a painted canvas, a photo).
engine::RawImage* AddRawImage(engine::RectTransform* rt, std::shared_ptr<engine::Texture2D> texture);

// ---- Text ----
// A label in the kit's font, centred, not taking taps.
engine::Text* AddText(engine::RectTransform* rt, int size, engine::Color color, bool bold = true);
// A child label filling rt with fixed text.
engine::Text* AddLabel(engine::RectTransform* rt, const std::string& text, int size, engine::Color color);
// A label on rt whose text comes from the translation table when it starts.
engine::Text* AddLocalizedLabel(engine::RectTransform* rt, const char* key, int size, engine::Color color);
// Shrinks the text to fit its rectangle, down to minSize (its own size is the largest).
engine::Text* FitText(engine::Text* text, int minSize, bool oneLine = false);

// ---- Buttons ----
// A pill: glossy art (UI/Button_*), an optional round icon at its left end, a translated label
// (key) kept on one line and shrunk when a language runs long.
engine::Button* Pill(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                     const char* art, const char* icon, const char* key);
// A pill with fixed text instead of a translation key, on one line, shrunk to fit when long.
engine::Button* TextPill(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                         const char* art, const std::string& text, int fontSize = 56);
// A round icon button: the glossy picture itself is the button.
engine::Button* IconButton(const char* name, engine::Transform* parent, engine::Vector2 pos, float diameter,
                           const char* art);
// The rectangle of a button (to anchor or animate it).
engine::RectTransform* RectOf(engine::Component* c);

// ---- Binding ----
// Calls (target->*op)(args...) on each click while target lives; nothing once it is destroyed.
template <class T, class R, class... P, class... A>
void Bind(engine::Event<>& event, std::type_identity_t<engine::Ref<T>> target, R (T::*op)(P...), A... args) {
  event.AddPersistentListener([target, op, args...] {
    if (T* t = target.get()) (t->*op)(args...);
  });
}
template <class T, class R, class... P, class... A>
void Bind(engine::Button* button, std::type_identity_t<engine::Ref<T>> target, R (T::*op)(P...), A... args) {
  Bind<T>(button->onClick, std::move(target), op, std::move(args)...);
}
// The same for one pointer event (press, drag, release...) of an event trigger.
template <class T, class R, class... P, class... A>
void Bind(engine::EventTrigger* trigger, engine::EventTriggerType type, std::type_identity_t<engine::Ref<T>> target,
          R (T::*op)(P...), A... args) {
  trigger->AddPersistentListener(type, [target, op, args...](engine::PointerEventData&) {
    if (T* t = target.get()) (t->*op)(args...);
  });
}

// ---- Dialogs ----
struct Dialog {
  engine::RectTransform* dimmer = nullptr;  // covers the canvas and catches every tap; starts hidden
  engine::RectTransform* box = nullptr;     // the framed panel (scale it to pop it open)
  engine::Text* title = nullptr;            // the ribbon's label, null without a ribbon
};
// A dimmer over parent, a framed box (frame: UI/Panel_Medium, UI/Popup_Frame...) and, when titleKey
// is given, the ribbon header lettered with that translation key.
Dialog MakeDialog(const char* name, engine::RectTransform* parent, const char* frame, engine::Vector2 boxSize,
                  const char* titleKey, engine::Vector2 boxPos = {0, 40});

// ---- Scroll lists ----
struct ListLayout {
  bool vertical = true;                 // scrolls and stacks vertically; false: horizontally
  engine::Vector2 inset{24, 40};        // viewport inset from the frame's edges (x each side, y each end)
  engine::RectOffset padding{56, 56, 20, 20};
  float spacing = 24;
  engine::Vector2 cell{0, 0};           // non-zero: a grid of cells of this size
  int columns = 0;                      // grid: fixed column count (0: as many as fit)
};
struct ScrollList {
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* viewport = nullptr;  // masked
  engine::RectTransform* content = nullptr;   // add items here; it grows with them
};
// A framed panel (frame may be null) with a masked viewport and a content that lays out its items.
ScrollList MakeScrollList(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                          const char* frame, const ListLayout& layout = {});

// ---- Notices ----
// The toast notice (UI/Toast with rose text) that floats above everything and lets taps through;
// starts hidden, Show it with a text.
MessageAlertView* MakeMessageAlert(engine::RectTransform* parent, engine::Vector2 pos = {0, -230});

// ---- Sparkles ----
// How a sparkle emitter looks: golden to pink dots flying out of a circle and falling.
struct SparkleStyle {
  engine::MinMaxValue lifetime{0.5f, 0.9f};
  engine::MinMaxValue speed{300, 700};
  engine::MinMaxValue size{36, 72};
  engine::Color color{1, 0.85f, 0.3f, 1};
  engine::Color colorMax{1, 0.5f, 0.8f, 1};
  float gravity = -900;
  float radius = 40;
  float endSize = 0.3f;  // of the start size, at the end of a particle's life
  int burst = 0;         // > 0: Play() throws this many at once (no looping); 0: only Sparkle/Emit
  float duration = 0.6f; // with a burst: how long one play lasts
};
// A sparkle emitter drawn by the canvas above what precedes it; call Sparkle to fire it at a point
// (or Play() it, with a burst style).
engine::ParticleSystem* MakeSparkles(engine::RectTransform* parent, const char* name = "Sparkles",
                                     const SparkleStyle& style = {});
void Sparkle(engine::ParticleSystem* sparkles, engine::Vector3 worldPosition, int count = 28);

}  // namespace content::ui
