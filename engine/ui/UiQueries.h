#pragma once
// What the UI tells tools about its objects: where a UI object is on screen, the text it shows and
// the picture it shows. Registered with the renderer's look-ups for the script driver and the dump.
#include <optional>
#include <string>

#include "engine/math/Rect.h"

namespace engine {

class GameObject;

namespace UiQueries {
// Screen pixels (origin bottom-left) of a UI object's rectangle; nullopt outside a canvas.
std::optional<Rect> ScreenRect(const GameObject& go);
// The text of an active, enabled Text on the object.
std::optional<std::string> ShownText(const GameObject& go);
// The sprite name of an enabled Image, or the texture name of an enabled RawImage.
std::optional<std::string> ShownImageName(const GameObject& go);
}  // namespace UiQueries

}  // namespace engine
