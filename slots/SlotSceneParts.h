#pragma once
// What the three parts of the slot manager (saving, the browser, loading) read from the scene the
// same way: the doll root's images, the layer markers and their files, the click and the notice.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
}
class FaceMaskChecker;
class SkinChecker;

namespace slotparts {

void Click();
const std::string& ActiveScene();
// The integer a label spells; none when it is not one or does not fit an int.
std::optional<int> ParseInt(std::string_view s);
// Shows or hides a doll image, bringing back an object that was put away.
void Show(engine::Image* img, bool on);
// The doll root's images and those of its descendants under active parents: a hidden image still
// counts, a hidden group does not.
std::vector<engine::Image*> DollImages(SkinChecker* root);

struct LayerKind {
  const char* saveLog;
  const char* stem;
  const char* mainLog;
  const char* clothLog;
};
// The exact class of a layer marker picks its file; the base class is the studio's own layer.
LayerKind KindOf(const FaceMaskChecker* m);
// The localised notice of the front-end canvas.
void Notify(const char* key, const char* english);

}  // namespace slotparts
