/*
 * Turns the program's arguments into a LaunchOptions value, or into nothing plus a one-line
 * reason. ParseCommandLine walks the list once from left to right, filling a struct that starts
 * with the header's defaults, and stops at the first bad argument. When an option is repeated, the
 * later value replaces the earlier one. Sizes and rectangles go through parsers that must use up
 * the whole text.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "app/Script.h"

namespace app {
namespace {

std::string Shown(const std::string& arg) { return CleanText(arg, 200); }

// Both numbers must fill their side of the first 'x' exactly, so "540x960" gives 540 and 960 while
// "540x", "540x960px" and "0x960" fail. w and h may already be changed when it returns false.
bool ParseSize(const std::string& s, long& w, long& h) {
  const std::size_t x = s.find('x');
  if (x == std::string::npos) return false;
  const char* b = s.data();
  const char* e = s.data() + s.size();
  auto r1 = std::from_chars(b, b + x, w);
  auto r2 = std::from_chars(b + x + 1, e, h);
  return r1.ec == std::errc() && r1.ptr == b + x && r2.ec == std::errc() && r2.ptr == e && w > 0 && h > 0;
}

bool ParseRect(const std::string& s, engine::Rect& r) {
  float v[4];
  const char* p = s.data();
  const char* e = s.data() + s.size();
  for (int i = 0; i < 4; ++i) {
    auto res = std::from_chars(p, e, v[i]);
    // from_chars also accepts "inf" and "nan", which would pass the size test below or slip round
    // it, so they are refused here.
    if (res.ec != std::errc() || !std::isfinite(v[i])) return false;
    p = res.ptr;
    if (i < 3) {
      if (p == e || *p != ',') return false;
      ++p;
    }
  }
  // X and Y may be negative, but the width and height must be positive. r is written only after
  // the whole text has passed.
  if (p != e || v[2] <= 0 || v[3] <= 0) return false;
  r = {v[0], v[1], v[2], v[3]};
  return true;
}

}  // namespace

const char* Usage() {
  return "usage: nolu [--headless] [--data-dir DIR] [--lang CODE] [--services PROFILE] [--scene NAME]\n"
         "            [--script FILE] [--window WxH] [--screen WxH] [--safe-area X,Y,W,H] [--stats] [--still]\n"
         "       nolu --version\n";
}

std::optional<LaunchOptions> ParseCommandLine(std::span<const std::string> args, std::string& why) {
  LaunchOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop doesn't read
    // it again as an option: "--lang --stats" sets the language to "--stats".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        why = Shown(a) + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--still") {
      o.still = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
      // An empty name would mean the player's own save folder.
      if (o.dataDir.empty()) {
        why = "--data-dir needs a folder name";
        return std::nullopt;
      }
    } else if (a == "--lang") {
      if (!value(o.language)) return std::nullopt;
    } else if (a == "--services") {
      if (!value(o.servicesProfile)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--window" || a == "--screen") {
      if (!value(v)) return std::nullopt;
      long w = 0, h = 0;
      if (!ParseSize(v, w, h)) {
        why = a + " takes WIDTHxHEIGHT in pixels, not '" + Shown(v) + "'";
        return std::nullopt;
      }
      // Compared while still long, so the casts to int below cannot cut off a huge number.
      if (w > kMaxScreenSide || h > kMaxScreenSide) {
        why = a + " " + Shown(v) + " is larger than a screen can be (at most " + std::to_string(kMaxScreenSide) + " pixels a side)";
        return std::nullopt;
      }
      (a == "--window" ? o.windowWidth : o.screenWidth) = int(w);
      (a == "--window" ? o.windowHeight : o.screenHeight) = int(h);
      (a == "--screen" ? o.screenGiven : o.windowGiven) = true;
    } else if (a == "--safe-area") {
      if (!value(v)) return std::nullopt;
      if (!ParseRect(v, o.safeArea)) {
        why = "--safe-area takes X,Y,WIDTH,HEIGHT in pixels, not '" + Shown(v) + "'";
        return std::nullopt;
      }
    } else {
      why = "unknown option '" + Shown(a) + "'";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
