#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace app {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the next argument: a double-quoted string (\" and \\ escapes) or a run of non-blanks.
bool NextToken(std::string_view& rest, std::string& out, std::string& why) {
  rest = Trim(rest);
  out.clear();
  if (rest.empty()) return false;
  if (rest.front() != '"') {
    std::size_t end = rest.find_first_of(" \t");
    out = std::string(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return true;
  }
  for (std::size_t i = 1; i < rest.size(); ++i) {
    char c = rest[i];
    if (c == '\\' && i + 1 < rest.size()) {
      out += rest[++i];
    } else if (c == '"') {
      rest = rest.substr(i + 1);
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
bool RestOfLine(std::string_view rest, std::string& out, std::string& why) {
  rest = Trim(rest);
  if (rest.empty()) return false;
  if (rest.front() == '"') {
    std::string_view copy = rest;
    std::string token;
    if (NextToken(copy, token, why) && Trim(copy).empty()) {
      out = token;
      return true;
    }
    if (!why.empty()) return false;
  }
  out = std::string(rest);
  return true;
}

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

}  // namespace

std::optional<Target> ParseTarget(std::string_view text, std::string& why) {
  Target t;
  t.spelled = std::string(text);
  if (text.starts_with("path:")) {
    t.kind = TargetKind::Path;
    t.value = std::string(text.substr(5));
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
  int lineNo = 0;
  while (!text.empty() || lineNo == 0) {
    std::size_t nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++lineNo;
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') {
      if (text.empty()) break;
      continue;
    }
    Command c;
    c.line = lineNo;
    c.source = std::string(line);
    std::string why;
    auto fail = [&](std::string reason) {
      script.error = ScriptError{lineNo, c.source, std::move(reason)};
      return script;
    };

    std::string_view rest = line;
    std::string word;
    NextToken(rest, word, why);
    auto target = [&](std::string_view spelled) -> bool {
      auto t = ParseTarget(spelled, why);
      if (!t) return false;
      c.targets.push_back(*t);
      return true;
    };
    auto restTarget = [&]() -> bool {
      std::string all;
      if (!RestOfLine(rest, all, why)) {
        if (why.empty()) why = "missing target";
        return false;
      }
      return target(all);
    };
    auto noMore = [&]() { return Trim(rest).empty(); };

    if (word == "scene") {
      c.op = Op::Scene;
      if (!RestOfLine(rest, c.arg, why)) return fail(why.empty() ? "missing scene name" : why);
    } else if (word == "wait") {
      c.op = Op::Wait;
      std::string n;
      if (!NextToken(rest, n, why) || !ParseFloat(n, c.seconds) || c.seconds < 0 || !noMore())
        return fail("wait takes one number of seconds (0 or more)");
    } else if (word == "frames") {
      c.op = Op::Frames;
      std::string n;
      if (!NextToken(rest, n, why) || !ParseInt(n, c.frames) || c.frames < 0 || !noMore())
        return fail("frames takes one whole number (0 or more)");
    } else if (word == "tap" || word == "press" || word == "moveto") {
      c.op = word == "tap" ? Op::Tap : word == "press" ? Op::Press : Op::MoveTo;
      if (!restTarget()) return fail(why);
    } else if (word == "release") {
      c.op = Op::Release;
      if (!noMore()) return fail("release takes no argument");
    } else if (word == "drag") {
      c.op = Op::Drag;
      std::string a, b, s;
      if (!NextToken(rest, a, why) || !NextToken(rest, b, why))
        return fail(why.empty() ? "drag takes two targets and an optional number of seconds" : why);
      if (!target(a) || !target(b)) return fail(why);
      c.seconds = 0.5f;
      if (NextToken(rest, s, why) && (!ParseFloat(s, c.seconds) || c.seconds < 0 || !noMore()))
        return fail("drag: the third argument is a number of seconds (0 or more)");
      if (!why.empty()) return fail(why);
    } else if (word == "screenshot" || word == "dump") {
      c.op = word == "screenshot" ? Op::Screenshot : Op::Dump;
      if (!RestOfLine(rest, c.arg, why)) return fail(why.empty() ? word + " takes a file name" : why);
    } else if (word == "quit") {
      c.op = Op::Quit;
      if (!noMore()) return fail("quit takes no argument");
    } else if (word == "expect") {
      std::string what;
      NextToken(rest, what, why);
      if (what == "active" || what == "inactive") {
        c.op = what == "active" ? Op::ExpectActive : Op::ExpectInactive;
        if (!restTarget()) return fail(why);
      } else if (what == "scene") {
        c.op = Op::ExpectScene;
        if (!RestOfLine(rest, c.arg, why)) return fail(why.empty() ? "expect scene takes a scene name" : why);
      } else if (what == "log") {
        c.op = Op::ExpectLog;
        if (!RestOfLine(rest, c.arg, why)) return fail(why.empty() ? "expect log takes a text" : why);
      } else if (what == "pref") {
        c.op = Op::ExpectPref;
        if (!NextToken(rest, c.arg, why) || !RestOfLine(rest, c.arg2, why))
          return fail(why.empty() ? "expect pref takes a key and a value" : why);
      } else if (what == "file") {
        c.op = Op::ExpectFile;
        if (!RestOfLine(rest, c.arg, why)) return fail(why.empty() ? "expect file takes a path" : why);
      } else if (what == "text") {
        c.op = Op::ExpectText;
        std::string t;
        if (!NextToken(rest, t, why) || !RestOfLine(rest, c.arg2, why))
          return fail(why.empty() ? "expect text takes a target and a text" : why);
        if (!target(t)) return fail(why);
      } else {
        return fail(what.empty() ? "expect what?" : "unknown check 'expect " + what + "'");
      }
    } else {
      return fail("unknown command '" + word + "'");
    }
    script.commands.push_back(std::move(c));
    if (text.empty()) break;
  }
  return script;
}

}  // namespace app
