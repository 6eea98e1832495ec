#pragma once
// How the script driver finds what a target names.
#include <optional>
#include <string>
#include <string_view>

#include "app/Script.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace app {

// The first object in hierarchy order whose names from a root spell the path; inactive ones too.
engine::GameObject* FindByPath(std::string_view path);
// The first active object whose text (as the registered text lookups report it) is label.
engine::GameObject* FindByText(std::string_view label);
// The object a path: or text: target names; null for @X,Y and for objects that do not exist.
engine::GameObject* FindTarget(const Target& t);
// The text an object shows: its own, else that of its first active descendant with one.
std::optional<std::string> ShownText(const engine::GameObject& go);
// The reference layout is 1080 x 1920 (origin bottom-left), fitted into the middle of the screen
// at its largest 9:16 size, as the game letterboxes itself.
inline constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;
engine::Vector2 ReferenceToScreen(engine::Vector2 p);
engine::Rect ReferenceToScreen(const engine::Rect& r);
engine::Rect ScreenToReference(const engine::Rect& r);
// Where to press for a target, in screen pixels: @X,Y mapped from the reference layout, an object
// at the centre of its screen rectangle. nullopt with the reason when there is nothing to press.
std::optional<engine::Vector2> TargetPoint(const Target& t, std::string& why);

}  // namespace app
