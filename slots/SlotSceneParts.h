#pragma once
// What the three parts of the slot manager (saving, the browser, loading) read from the scene the
// same way: the layer markers and their files, a label's number, the click and the notice.
#include <optional>
#include <string>
#include <string_view>

class FaceMaskChecker;

namespace slotparts {

void Click();
const std::string& ActiveScene();
// The integer a label spells; none when it is not one or does not fit an int.
std::optional<int> ParseInt(std::string_view s);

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
