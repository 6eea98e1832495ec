#pragma once
// The translation table format: comma-separated rows, one column per language, quoted cells that
// may hold commas and line breaks, "[comma]" and "[newline]" escapes, "[Newline]" as a line break.
#include <string>
#include <string_view>
#include <unordered_map>

// Column name -> (key -> text).
using LocalizeTexts = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;

struct TableReadResult {
  bool ok = true;
  int keysRead = 0;   // data rows taken into the table
  std::string error;  // what stopped the reading, when !ok
};

// Adds the table's columns and keys to `into`. A row with fewer cells than the header, or a key
// that a column already holds, stops the reading there; the rows before it stay in `into`.
[[nodiscard]] TableReadResult ReadTranslationTable(std::string_view table, LocalizeTexts& into);
