// Saved records: the save slot's record and a record with every field type, read and written back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/storage/Json.h"
#include "slots/SlotData.h"

namespace {

struct Everything {
  bool flag = false;
  int i = 0;
  unsigned u = 0;
  std::int64_t big = 0;
  std::uint64_t ubig = 0;
  float f = 0;
  double d = 0;
  std::string s;
  std::vector<int> list;
  std::vector<std::string> names;
  engine::Json any;
  NOLU_JSON_FIELDS(flag, i, u, big, ubig, f, d, s, list, names, any)
};

template <class T>
void RoundTrip(std::string_view text) {
  auto first = engine::FromJson<T>(text);
  if (!first) return;
  // What was read must be written so that it reads back the same.
  const std::string written = engine::ToJson(*first);
  auto second = engine::FromJson<T>(written);
  if (!second || engine::ToJson(*second) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nolu::fuzz::QuietLog();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip<Everything>(text);
  SlotData slot;
  std::string why;
  if (SlotData::FromJson(std::string(text), slot, &why)) {
    SlotData back;
    if (!SlotData::FromJson(slot.ToJson(), back, &why)) __builtin_trap();
  }
  if (auto j = engine::ParseJson(text)) (void)engine::DumpJson(*j);
  nolu::fuzz::QuietLog();
  return 0;
}
