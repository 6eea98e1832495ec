/*
 * Turns script text into a list of commands, or stops at the first bad line with its number and a
 * reason. ParseScript cuts the text into lines, looks up each command's spec by name, and lets
 * ParseArg read one argument per entry in the spec. The tokenizers work on string views that
 * shrink as text is used up, and what is kept is copied into the command. Helpers report through a
 * bool and a why string, where false with an empty why means that nothing was there, not that it
 * was malformed. CleanText and ScriptFile also serve other parts of the program.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "app/ScriptCommands.h"
#include "engine/app/Application.h"

namespace app {
namespace {

// The carriage return counts as blank, so files with Windows line ends parse the same. The result
// still points into the caller's text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the next argument: a double-quoted string (\" and \\ escapes) or a run of non-blanks.
bool NextToken(std::string_view& rest, std::string& out, std::string& why) {
  rest = Trim(rest);
  out.clear();
  // Leaves why empty, which lets callers tell a missing argument from a broken one.
  if (rest.empty()) return false;
  if (rest.front() != '"') {
    std::size_t end = rest.find_first_of(" \t");
    out = std::string(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return true;
  }
  for (std::size_t i = 1; i < rest.size(); ++i) {
    char c = rest[i];
    // A backslash keeps the next character as it stands, so \" gives a quote, and \n gives the
    // letter n, not a line break.
    if (c == '\\' && i + 1 < rest.size()) {
      out += rest[++i];
    } else if (c == '"') {
      rest = rest.substr(i + 1);
      // Refuses "ab"cd, which could otherwise be read as one argument or as two.
      if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t') {
        why = "text after a closing quote";
        return false;
      }
      return true;
    } else {
      out += c;
    }
  }
  why = "unterminated quote";
  return false;
}

// The rest of the line as one argument: unquoted when it is a single quoted string.
bool RestOfLine(std::string_view& rest, std::string& out, std::string& why) {
  std::string_view all = Trim(rest);
  rest = {};
  if (all.empty()) return false;
  if (all.front() == '"') {
    std::string_view copy = all;
    std::string token;
    // Tried on a copy, because a line such as "a" b starts with a quote but is not a single quoted
    // string; it is then kept whole, quotes included.
    if (NextToken(copy, token, why) && Trim(copy).empty()) {
      out = token;
      return true;
    }
    // A broken quote is an error, not plain text. This works only if why was empty on entry.
    if (!why.empty()) return false;
  }
  out = std::string(all);
  return true;
}

// The number must fill the whole text: "1.5s", " 1" and "+1" fail, and so do "inf" and "nan"
// through isfinite.
bool ParseFloat(std::string_view s, float& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

bool ParseInt(std::string_view s, int& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

bool ParseArea(std::string_view s, engine::Rect& r) {
  float v[4];
  for (int i = 0; i < 4; ++i) {
    // The fourth piece takes all that is left, so a fifth number makes ParseFloat fail. Blanks
    // around the commas are allowed, as in "0, 0, 100, 50".
    std::size_t comma = i < 3 ? s.find(',') : s.size();
    if (comma == std::string_view::npos || !ParseFloat(Trim(s.substr(0, comma)), v[i])) return false;
    s = i < 3 ? s.substr(comma + 1) : std::string_view{};
  }
  if (v[2] <= 0 || v[3] <= 0) return false;
  r = {v[0], v[1], v[2], v[3]};
  return true;
}

// Length of the UTF-8 sequence starting at s[i] that is well formed, 0 when it is not.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The top bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
  // continuation byte matches none and gives 0.
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  // 0xC0 and 0xC1 could only start overlong forms of ASCII. The length test must come before the
  // loop, which reads the following bytes.
  if (n == 0 || (n > 1 && c < 0xC2) || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

// Parses one argument of the given kind into the command; false with the reason.
bool ParseArg(ArgKind kind, bool last, std::string_view& rest, Command& c, std::string& why) {
  std::string token;
  // A last argument takes the rest of the line, so "1 2" where one number belongs is quoted in
  // full in the error instead of leaving "2" over.
  auto take = [&]() { return last ? RestOfLine(rest, token, why) : NextToken(rest, token, why); };
  switch (kind) {
    case ArgKind::Word:
    case ArgKind::Text:
      if (!(kind == ArgKind::Text ? RestOfLine(rest, token, why) : NextToken(rest, token, why))) return false;
      c.words.push_back(token);
      return true;
    case ArgKind::ValueKind:
      if (!NextToken(rest, token, why)) return false;
      if (token != "int" && token != "float" && token != "string") {
        why = "the value kind is int, float or string, not '" + token + "'";
        return false;
      }
      c.words.push_back(token);
      return true;
    case ArgKind::Target:
    case ArgKind::TargetRest: {
      if (!(kind == ArgKind::TargetRest ? RestOfLine(rest, token, why) : NextToken(rest, token, why))) {
        if (why.empty()) why = "missing target";
        return false;
      }
      auto t = ParseTarget(token, why);
      if (!t) return false;
      c.targets.push_back(*t);
      return true;
    }
    case ArgKind::Seconds:
    case ArgKind::OptSeconds:
      if (!take()) {
        // Only a truly absent argument gets the half-second default; a broken quote has set why
        // and still fails.
        if (kind == ArgKind::OptSeconds && why.empty()) {
          c.seconds = 0.5f;
          return true;
        }
        return false;
      }
      if (!ParseFloat(token, c.seconds) || c.seconds < 0 || c.seconds > kMaxScriptSeconds) {
        why = "'" + token + "' is not a number of seconds from 0 to " + std::to_string(int(kMaxScriptSeconds));
        return false;
      }
      return true;
    case ArgKind::Count:
      if (!take()) return false;
      if (!ParseInt(token, c.frames) || c.frames < 0 || c.frames > kMaxScriptFrames) {
        why = "'" + token + "' is not a whole number from 0 to " + std::to_string(kMaxScriptFrames);
        return false;
      }
      return true;
    case ArgKind::Area: {
      if (!take()) return false;
      engine::Rect r;
      if (token == "full") {
        // An unset area stands for "full".
        c.area.reset();
        return true;
      }
      if (!ParseArea(token, r)) {
        why = "'" + token + "' is not X,Y,WIDTH,HEIGHT (or full)";
        return false;
      }
      c.area = r;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string_view Command::name() const { return spec ? spec->name : std::string_view{}; }

std::string ShownLine(std::string_view line) { return CleanText(line, 120); }

// Text without the "data:" prefix is used as an ordinary path. With it, "data:shots/a.png" lands
// under the persistent data folder, and a refused name gives an empty path with why set.
std::filesystem::path ScriptFile(const std::string& written, std::string& why) {
  namespace fs = std::filesystem;
  if (!written.starts_with("data:")) return fs::path(written);
  const fs::path name(written.substr(5));
  bool climbs = false;
  // Whole path parts are compared, so "../a.png" is refused while "a..b.png" is fine.
  for (const fs::path& part : name) climbs = climbs || part == "..";
  // An absolute name has to be refused because joining with / would drop the data folder and keep
  // only that name.
  if (name.empty() || name.is_absolute() || climbs) {
    why = "'" + ShownLine(written) + "' does not name a file inside the data folder";
    return {};
  }
  return fs::path(engine::Application::persistentDataPath()) / name;
}

// The limit counts characters, not bytes, so a multi-byte character is not cut in half. Each
// malformed byte and each control character except tab becomes one '?'. With a limit of 120, a
// plain line of 500 letters gives 120 of them and "... (500 bytes)".
std::string CleanText(std::string_view line, std::size_t kMaxShown) {
  std::string out;
  std::size_t shown = 0, i = 0;
  while (i < line.size() && shown < kMaxShown) {
    const auto c = static_cast<unsigned char>(line[i]);
    std::size_t n = Utf8Length(line, i);
    if (n == 0 || (n == 1 && (c < 0x20 || c == 0x7F) && c != '\t')) {
      out += '?';
      ++i;
    } else {
      out.append(line.substr(i, n));
      i += n;
    }
    ++shown;
  }
  if (i < line.size()) out += "... (" + std::to_string(line.size()) + " bytes)";
  return out;
}

std::optional<Target> ParseTarget(std::string_view text, std::string& why) {
  Target t;
  // The cleaned, shortened spelling is for messages only; value keeps the full text for matching.
  t.spelled = ShownLine(text);
  if (text.starts_with("path:")) {
    t.kind = TargetKind::Path;
    t.value = std::string(text.substr(5));
    // Refuses empty path parts: "path:A/B" is good, "path:/A", "path:A/" and "path:A//B" are not.
    if (t.value.empty() || t.value.front() == '/' || t.value.back() == '/' || t.value.find("//") != std::string::npos) {
      why = "malformed path target '" + t.spelled + "'";
      return std::nullopt;
    }
    return t;
  }
  if (text.starts_with("text:")) {
    t.kind = TargetKind::Text;
    t.value = std::string(text.substr(5));
    if (t.value.empty()) {
      why = "empty text target";
      return std::nullopt;
    }
    return t;
  }
  if (text.starts_with("@")) {
    std::string_view xy = text.substr(1);
    std::size_t comma = xy.find(',');
    float x = 0, y = 0;
    if (comma == std::string_view::npos || !ParseFloat(Trim(xy.substr(0, comma)), x) ||
        !ParseFloat(Trim(xy.substr(comma + 1)), y)) {
      why = "malformed point target '" + t.spelled + "' (want @X,Y)";
      return std::nullopt;
    }
    t.kind = TargetKind::Point;
    t.point = {x, y};
    return t;
  }
  why = "unknown target '" + t.spelled + "' (want path:, text: or @X,Y)";
  return std::nullopt;
}

Script ParseScript(std::string_view text) {
  Script script;
  // A UTF-8 byte order mark would otherwise become part of the first command's name.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNo = 0;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    // Counted before blank and comment lines are skipped, so reported numbers match the file.
    ++lineNo;
    std::string_view line = Trim(raw);
    // '#' starts a comment only at the front of a line; later in a line it belongs to an argument.
    if (line.empty() || line.front() == '#') continue;
    Command c;
    c.line = lineNo;
    c.source = std::string(line);
    auto fail = [&](std::string reason) {
      script.error = ScriptError{lineNo, ShownLine(line), std::move(reason)};
      return script;
    };

    std::string_view rest = line;
    std::string word, why;
    NextToken(rest, word, why);
    std::string name = word;
    // Checks have two-word names: "expect" and the next word are joined and looked up together,
    // and rest then moves past both.
    if (word == "expect") {
      std::string what;
      std::string_view peek = rest;
      if (!NextToken(peek, what, why) || what.empty()) return fail("expect what?");
      name += " " + what;
      rest = peek;
    }
    c.spec = FindCommand(name);
    if (!c.spec) {
      if (word == "expect") return fail("unknown check '" + ShownLine(name) + "'");
      return fail("unknown command '" + ShownLine(word) + "'");
    }
    const auto& args = c.spec->args;
    for (std::size_t i = 0; i < args.size(); ++i) {
      // Must be empty for each argument, since RestOfLine and the choice of message below both
      // read it.
      why.clear();
      if (!ParseArg(args[i], i + 1 == args.size(), rest, c, why)) {
        std::string usage = std::string(c.spec->name) + (c.spec->usage.empty() ? " takes no argument" : " takes " + std::string(c.spec->usage));
        return fail(why.empty() ? usage : why + " (" + usage + ")");
      }
    }
    // Catches extra words after the last argument, including anything written after a command that
    // takes none.
    if (!Trim(rest).empty())
      return fail(std::string(c.spec->name) + (c.spec->usage.empty() ? " takes no argument" : " takes " + std::string(c.spec->usage)));
    script.commands.push_back(std::move(c));
  }
  return script;
}

}  // namespace app
