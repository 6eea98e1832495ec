#include "app/Window.h"

#include <algorithm>
#include <numeric>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/input/InputSource.h"

namespace app {

bool Window::DisplayAvailable() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(var); v && *v) return true;
  return false;
}

bool Window::ProbeDisplay(int& width, int& height, std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = SDL_GetError();
    return false;
  }
  // Without a server SDL may fall back to a driver that shows nothing; only a chosen one counts.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (!(chosen && *chosen) && (!driver || (std::strcmp(driver, "x11") != 0 && std::strcmp(driver, "wayland") != 0))) {
    why = std::string("no display server answers; only the '") + (driver ? driver : "none") + "' video driver started";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_Rect r{};
  bool ok = SDL_GetDisplayUsableBounds(0, &r) == 0 || SDL_GetDisplayBounds(0, &r) == 0;
  if (!ok) {
    why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  width = r.w;
  height = r.h;
  return true;
}

void Window::ReleaseDisplay() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void Window::FitToDisplay(int& width, int& height, int displayW, int displayH) {
  constexpr int kTitleBar = 40;  // usable bounds leave out panels, not the window's own frame
  if (width <= 0 || height <= 0) return;
  // Whole multiples of the reduced shape (9:16 for the game's window), so no fraction of a pixel
  // turns into bars.
  const int g = std::gcd(width, height), unitW = width / g, unitH = height / g;
  const int k = std::min(displayW / unitW, (displayH - kTitleBar) / unitH);
  if (k >= g) return;
  width = unitW * std::max(k, 1);
  height = unitH * std::max(k, 1);
}

Window::~Window() {
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

bool Window::Open(int width, int height, int screenW, int screenH, std::string& why) {
  // Touches are mapped by the engine's input module itself: no synthetic mouse from touch, nor the reverse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The window's surface in plain memory: SDL may otherwise back it with a (software GL) renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = SDL_GetError();
    return false;
  }
  window_ = SDL_CreateWindow("Nolu Makeover", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // The window's own surface rather than a renderer: on a machine without a GPU a renderer draws
  // every frame through a software GL, which alone costs half a core.
  if (!SDL_GetWindowSurface(window_)) {
    why = SDL_GetError();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  screenW_ = screenW;
  screenH_ = screenH;
  return true;
}

int Window::refreshRate() const {
  SDL_DisplayMode mode;
  if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate;
}

engine::Vector2 Window::ToScreen(float wx, float wy) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const float scale = std::min(float(ww) / float(screenW_), float(wh) / float(screenH_));
  const float ox = (float(ww) - float(screenW_) * scale) * 0.5f, oy = (float(wh) - float(screenH_) * scale) * 0.5f;
  const float sx = (wx - ox) / scale, sy = (wy - oy) / scale;
  return {sx, float(screenH_) - sy};
}

engine::Vector2 Window::MouseToScreen(int wx, int wy) const {
  const engine::Vector2 p = ToScreen(float(wx), float(wy));
  return {p.x, p.y - 1};  // the pixel row under the pointer, as rows count from 0 at the bottom
}

int Window::FingerSlot(std::int64_t id, bool allocate) {
  // Phones number fingers from 0, reusing the lowest free number.
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (fingerUsed_[i] && fingers_[i] == id) return int(i);
  if (!allocate) return -1;
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (!fingerUsed_[i]) {
      fingers_[i] = id;
      fingerUsed_[i] = true;
      return int(i);
    }
  fingers_.push_back(id);
  fingerUsed_.push_back(true);
  return int(fingers_.size() - 1);
}

bool Window::PumpEvents() {
  using engine::InputSource;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputSource::ReleaseAll();
        // The window's pixels may be gone or stretched: show the frame again even if it did not change.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED) {
          repaint_ = true;
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        InputSource::MovePointer(MouseToScreen(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                           : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
        if (button < 0) break;
        InputSource::MovePointer(MouseToScreen(e.button.x, e.button.y));
        InputSource::SetButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        const engine::Vector2 p = ToScreen(e.tfinger.x * float(ww), e.tfinger.y * float(wh));
        const int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (slot < 0) break;
        if (e.type == SDL_FINGERDOWN) InputSource::TouchDown(slot, p);
        else if (e.type == SDL_FINGERMOTION) InputSource::TouchMove(slot, p);
        else {
          InputSource::TouchUp(slot, p);
          fingerUsed_[std::size_t(slot)] = false;
        }
        break;
      }
      default:
        break;
    }
  }
  return true;
}

namespace {

// Whether the surface holds 32-bit pixels laid out as the frame's (alpha, if any, ignored).
bool SameLayout(const SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu;
}

// The frame's pixels as an SDL surface (no copy), copied without blending.
SDL_Surface* WrapFrame(const engine::Frame& frame) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(frame.argb.data()), frame.width,
                                                      frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  return s;
}

}  // namespace

void Window::Present(const engine::Frame& frame) {
  if (!window_ || frame.width <= 0 || frame.height <= 0 ||
      frame.argb.size() != std::size_t(frame.width) * std::size_t(frame.height))
    return;
  if (frame.width != screenW_ || frame.height != screenH_) {
    screenW_ = frame.width;
    screenH_ = frame.height;
    repaint_ = true;
  }
  // A frame that repeats the one on screen is not sent again: an idle window costs next to nothing.
  if (!repaint_ && engine::Renderer::lastFrameUnchanged()) return;
  SDL_Surface* target = SDL_GetWindowSurface(window_);  // made again by SDL after a resize
  if (!target) {
    engine::Log::Error(std::string("Window: cannot reach the window's surface: ") + SDL_GetError());
    repaint_ = true;  // what the window shows is no longer known
    return;
  }
  if (target->w != frame.width || target->h != frame.height) {
    PresentScaled(frame, target);
    return;
  }
  const bool whole = repaint_ || shown_.size() != frame.argb.size();
  repaint_ = false;
  if (whole) shown_.assign(frame.argb.size(), 0);
  const std::size_t w = std::size_t(frame.width);
  const std::uint32_t* now = frame.argb.data();
  std::uint32_t* was = shown_.data();
  // shown_ holds the frame before this one, so only what the renderer drew again can differ.
  engine::RectInt drawn{0, 0, frame.width, frame.height};
  if (!whole) {
    const engine::RectInt r = engine::Renderer::lastRedrawn();
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.width, frame.width), y1 = std::min(r.y + r.height, frame.height);
    drawn = x1 > x0 && y1 > y0 ? engine::RectInt{x0, y0, x1 - x0, y1 - y0} : engine::RectInt{0, 0, 0, 0};
  }
  const std::size_t cx0 = std::size_t(drawn.x), cx1 = std::size_t(drawn.x + drawn.width);
  auto rowDiffers = [&](int y) {
    return whole ||
           std::memcmp(now + std::size_t(y) * w + cx0, was + std::size_t(y) * w + cx0, (cx1 - cx0) * 4) != 0;
  };

  // Bands of changed rows, each sent as the rectangle of its changed columns.
  rects_.clear();
  for (int y = drawn.y; y < drawn.y + drawn.height;) {
    if (!rowDiffers(y)) {
      ++y;
      continue;
    }
    const int y0 = y;
    std::size_t x0 = w, x1 = 0;
    for (; y < drawn.y + drawn.height && rowDiffers(y); ++y) {
      const std::uint32_t* a = now + std::size_t(y) * w;
      const std::uint32_t* b = was + std::size_t(y) * w;
      std::size_t first = cx0, last = cx1;
      if (!whole) {
        while (a[first] == b[first]) ++first;
        while (a[last - 1] == b[last - 1]) --last;
      }
      x0 = std::min(x0, first);
      x1 = std::max(x1, last);
    }
    rects_.push_back({int(x0), y0, int(x1 - x0), y - y0});
  }
  if (rects_.empty()) return;

  const bool locked = SDL_MUSTLOCK(target);
  if (locked && SDL_LockSurface(target) != 0) {
    repaint_ = true;
    return;
  }
  SDL_Surface* source = SameLayout(target) ? nullptr : WrapFrame(frame);
  for (const SDL_Rect& r : rects_) {
    for (int y = r.y; y < r.y + r.h; ++y) {
      const std::size_t at = std::size_t(y) * w + std::size_t(r.x);
      std::memcpy(was + at, now + at, std::size_t(r.w) * 4);
      if (!source)
        std::memcpy(static_cast<std::uint8_t*>(target->pixels) + std::size_t(y) * std::size_t(target->pitch) +
                        std::size_t(r.x) * 4,
                    now + at, std::size_t(r.w) * 4);
    }
    presentedPixels_ += std::uint64_t(r.w) * std::uint64_t(r.h);
  }
  if (locked) SDL_UnlockSurface(target);
  if (source) {
    // A display of another pixel layout: SDL converts the changed rectangles.
    for (SDL_Rect r : rects_) {
      SDL_Rect to = r;
      SDL_BlitSurface(source, &r, target, &to);
    }
    SDL_FreeSurface(source);
  }
  if (SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size())) != 0)
    engine::Log::Error(std::string("Window: cannot show the frame: ") + SDL_GetError());
}

void Window::PresentScaled(const engine::Frame& frame, SDL_Surface* target) {
  // A window resized away from the screen's size: the frame scaled to fit, with black bars.
  repaint_ = false;
  shown_.clear();  // the next frame at the window's size is sent whole
  const float scale = std::min(float(target->w) / float(frame.width), float(target->h) / float(frame.height));
  SDL_Rect to{0, 0, std::max(1, int(float(frame.width) * scale)), std::max(1, int(float(frame.height) * scale))};
  to.x = (target->w - to.w) / 2;
  to.y = (target->h - to.h) / 2;
  SDL_Surface* source = WrapFrame(frame);
  if (!source) return;
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  if (SDL_BlitScaled(source, nullptr, target, &to) != 0)
    engine::Log::Error(std::string("Window: cannot scale the frame: ") + SDL_GetError());
  SDL_FreeSurface(source);
  SDL_UpdateWindowSurface(window_);
  presentedPixels_ += std::uint64_t(target->w) * std::uint64_t(target->h);
}

void Window::OpenLink(const std::string& url) {
  if (url.starts_with("https://") || url.starts_with("http://")) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning(std::string("Window: cannot open the link: ") + SDL_GetError());
  }
}

}  // namespace app
