#include "app/Window.h"

#include <algorithm>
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
  if (ok) {
    width = r.w;
    height = r.h;
  } else {
    why = SDL_GetError();
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ok;
}

Window::~Window() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

bool Window::Open(int width, int height, int screenW, int screenH, std::string& why) {
  // Touches are mapped by the engine's input module itself: no synthetic mouse from touch, nor the reverse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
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
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    why = SDL_GetError();
    return false;
  }
  screenW_ = screenW;
  screenH_ = screenH;
  // Scales the frame into the window with bars and maps mouse coordinates back to screen pixels.
  SDL_RenderSetLogicalSize(renderer_, screenW, screenH);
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
        InputSource::MovePointer({float(e.motion.x), float(screenH_ - 1 - e.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                           : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
        if (button < 0) break;
        InputSource::MovePointer({float(e.button.x), float(screenH_ - 1 - e.button.y)});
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

void Window::Present(const engine::Frame& frame) {
  if (!renderer_ || frame.width <= 0 || frame.height <= 0) return;
  if (!texture_ || texW_ != frame.width || texH_ != frame.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
    texW_ = frame.width;
    texH_ = frame.height;
    if (!texture_) {
      engine::Log::Error(std::string("Window: cannot create the frame texture: ") + SDL_GetError());
      return;
    }
    SDL_RenderSetLogicalSize(renderer_, frame.width, frame.height);
    screenW_ = frame.width;
    screenH_ = frame.height;
    repaint_ = true;
  }
  // A frame that repeats the one on screen is not sent again: an idle window costs next to nothing.
  if (!repaint_ && engine::Renderer::lastFrameUnchanged()) return;
  repaint_ = false;
  SDL_UpdateTexture(texture_, nullptr, frame.argb.data(), frame.width * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void Window::OpenLink(const std::string& url) {
  if (url.starts_with("https://") || url.starts_with("http://")) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning(std::string("Window: cannot open the link: ") + SDL_GetError());
  }
}

}  // namespace app
