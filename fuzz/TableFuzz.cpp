// The translation table shipped as text (and edited in spreadsheets).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "shell/CsvTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nolu::fuzz::QuietLog();
  LocalizeTexts texts;
  (void)ReadTranslationTable(std::string_view(reinterpret_cast<const char*>(data), size), texts);
  nolu::fuzz::QuietLog();
  return 0;
}
