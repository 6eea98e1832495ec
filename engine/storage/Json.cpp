/*
 * Keeps the JSON library's parse exceptions from reaching callers by turning them into error
 * results, and writes values back as text.
 */
#include "engine/storage/Json.h"

namespace engine {

JsonResult<Json> ParseJson(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // Drop the library's "[json.exception.parse_error.101] " tag; keep where and why.
    std::string what = e.what();
    // Cuts only a tag at the very start; a message without one is passed on whole.
    if (auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
      what.erase(0, close + 2);
    return JsonResult<Json>::Fail("JSON: " + what);
  } catch (const std::exception& e) {
    return JsonResult<Json>::Fail(std::string("JSON: could not parse: ") + e.what());
  }
}

std::string DumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
