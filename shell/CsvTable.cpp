#include "shell/CsvTable.h"

#include <vector>

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsSpace(s[b])) ++b;
  while (e > b && IsSpace(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = s.find(sep, start);
    if (at == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, at - start));
    start = at + 1;
  }
}

std::vector<std::string> Cells(std::string_view row) {
  std::vector<std::string> cells;
  for (std::string_view part : Split(row, ',')) cells.push_back(Trim(part));
  return cells;
}

}  // namespace

TableReadResult ReadTranslationTable(std::string_view table, LocalizeTexts& into) {
  TableReadResult result;
  std::string text(table);
  // A byte-order mark from a spreadsheet export is not part of the first caption.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  ReplaceAll(text, "[Newline]", "\n");

  // Quoted cells as the pattern "[\s\S]+?" between quotes finds them (left to right, without
  // overlap, at least one character between the quotes) lose their quotes and hide their commas
  // and line breaks, in one pass over the text.
  {
    std::string unquoted;
    unquoted.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
      const std::size_t open = text.find('"', pos);
      const std::size_t close = open == std::string::npos || open + 2 > text.size() ? std::string::npos : text.find('"', open + 2);
      if (close == std::string::npos) break;
      unquoted.append(text, pos, open - pos);
      for (std::size_t i = open + 1; i < close; ++i) {
        if (text[i] == '"') continue;
        if (text[i] == ',') unquoted += "[comma]";
        else if (text[i] == '\n') unquoted += "[newline]";
        else unquoted += text[i];
      }
      pos = close + 1;
    }
    unquoted.append(text, pos, std::string::npos);
    text = std::move(unquoted);
  }

  std::vector<std::string_view> rows;
  for (std::string_view row : Split(text, '\n'))
    // A row of nothing but white space (a blank line of a CRLF file is "\r") is an empty row too.
    if (!Trim(row).empty()) rows.push_back(row);
  if (rows.empty()) return result;

  const std::vector<std::string> columns = Cells(rows[0]);
  for (std::size_t i = 1; i < columns.size(); ++i)
    for (std::size_t j = 1; j < i; ++j)
      if (columns[j] == columns[i]) {
        result.ok = false;
        result.error = "the header names the column \"" + columns[i] + "\" twice";
        return result;
      }
  for (std::size_t i = 1; i < columns.size(); ++i) into.try_emplace(columns[i]);

  for (std::size_t r = 1; r < rows.size(); ++r) {
    std::vector<std::string> cells = Cells(rows[r]);
    // The key is a data cell like the texts, so its escapes resolve too.
    for (std::string& cell : cells) {
      ReplaceAll(cell, "[comma]", ",");
      ReplaceAll(cell, "[newline]", "\n");
    }
    const std::string& key = cells[0];
    if (cells.size() < columns.size()) {
      result.ok = false;
      result.error = "row " + std::to_string(r) + " (key \"" + key + "\") has " + std::to_string(cells.size()) +
                     " cells, the header has " + std::to_string(columns.size());
      return result;
    }
    for (std::size_t i = 1; i < columns.size(); ++i) {
      if (into[columns[i]].contains(key)) {
        result.ok = false;
        result.error = "row " + std::to_string(r) + ": the key \"" + key + "\" is already in the column \"" +
                       columns[i] + "\"";
        return result;
      }
    }
    for (std::size_t i = 1; i < columns.size(); ++i) into[columns[i]].emplace(key, std::move(cells[i]));
    ++result.keysRead;
  }
  return result;
}
