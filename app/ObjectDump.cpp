/*
 * Walks the live object tree from the world's roots and writes it as indented JSON, together with
 * the active scene, the frame times and the screen. Objects are described depth first by a
 * recursive helper, and rectangles are given both in screen units and in the units scripts use for
 * points. Keys keep the order in which they are added, so dumps are easy to compare.
 */
#include "app/ObjectDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "app/Targets.h"
#include "engine/render/FrameTimes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/ScreenRectProvider.h"
#include "engine/render/TextLookup.h"

namespace app {
namespace {

// typeid through the reference gives the component's dynamic type. The demangled name comes from
// malloc, hence std::free as the deleter; if demangling fails the raw name is used.
// "engine::Camera" loses its eight-character prefix and becomes "Camera".
std::string TypeName(const engine::Component& c) {
  const char* mangled = typeid(c).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && readable ? readable.get() : mangled;
  if (name.starts_with("engine::")) name = name.substr(8);
  return name;
}

nlohmann::ordered_json Describe(const engine::GameObject& go) {
  nlohmann::ordered_json j;
  j["name"] = go.name;
  j["path"] = go.path();
  j["active"] = go.activeInHierarchy();
  j["activeSelf"] = go.activeSelf();
  j["layer"] = go.layer;
  j["tag"] = go.tag;
  auto comps = nlohmann::ordered_json::array();
  for (auto& c : go.components()) comps.push_back(TypeName(*c));
  j["components"] = comps;
  // Image and text are optional: the key is left out when the lookup finds nothing, so a reader
  // must test for it instead of expecting null.
  if (auto image = engine::ImageNameLookup::Find(go)) j["image"] = *image;
  if (auto text = engine::TextLookup::Find(go)) j["text"] = *text;
  if (go.activeInHierarchy())
    if (auto r = engine::ScreenRectProvider::Find(go)) {
      j["screenRect"] = {r->x, r->y, r->width, r->height};
      // In the units of the script's @X,Y points, so a dump tells a script where to press.
      const engine::Rect ref = ScreenToReference(*r);
      j["referenceRect"] = {ref.x, ref.y, ref.width, ref.height};
    }
  auto children = nlohmann::ordered_json::array();
  // A child waiting to be destroyed is left out along with its whole subtree, as such roots are in
  // DumpObjects.
  for (engine::Transform* child : go.transform()->children())
    if (!child->gameObject()->isPendingDestroy()) children.push_back(Describe(*child->gameObject()));
  j["children"] = children;
  return j;
}

}  // namespace

std::string DumpObjects() {
  nlohmann::ordered_json j;
  j["scene"] = engine::SceneManager::activeSceneName();
  auto times = nlohmann::ordered_json::object();
  for (const auto& t : engine::FrameTimes::Summary()) times[t.scene] = {{"frames", t.frames}, {"p50Ms", t.p50}, {"p95Ms", t.p95}};
  j["frameTimes"] = times;
  const engine::Rect safe = engine::Screen::safeArea();
  // The safe area is given twice, like the object rectangles, so a script can compare it with its
  // own points.
  const engine::Rect safeRef = ScreenToReference(safe);
  j["screen"] = {{"width", engine::Screen::width()},
                 {"height", engine::Screen::height()},
                 {"dpi", engine::Screen::dpi()},
                 {"safeArea", {safe.x, safe.y, safe.width, safe.height}},
                 {"safeAreaReference", {safeRef.x, safeRef.y, safeRef.width, safeRef.height}}};
  auto objects = nlohmann::ordered_json::array();
  for (engine::GameObject* root : engine::World::roots())
    if (!root->isPendingDestroy()) objects.push_back(Describe(*root));
  j["objects"] = objects;
  // Names and texts come from content; bytes that are not UTF-8 are replaced rather than thrown on.
  return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace app
