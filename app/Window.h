#pragma once
// The desktop window: shows the screen-size frame scaled into the window with bars that keep its
// aspect, turns mouse and touch events into the engine's input source (in screen pixels, origin
// bottom-left) and reports when the player closes it. Frames go straight into the window's own
// surface, and only the rows that changed since the last one are sent to the display.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace app {

class Window {
 public:
  // Whether a display server is named in the environment (X11 or Wayland).
  static bool DisplayAvailable();
  // Connects to the display server named in the environment and reports the usable size of its
  // first display; false with the reason when no server answers. On success the connection stays
  // up for Open, which then need not connect again: ReleaseDisplay lets it go.
  static bool ProbeDisplay(int& width, int& height, std::string& why);
  static void ReleaseDisplay();
  // The largest size of the exact shape of width x height (never larger) that fits a display of
  // usable size displayW x displayH with room for the window's title bar.
  static void FitToDisplay(int& width, int& height, int displayW, int displayH);

  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens a resizable window of width x height showing a screen of screenW x screenH pixels.
  [[nodiscard]] bool Open(int width, int height, int screenW, int screenH, std::string& why);
  bool isOpen() const { return window_ != nullptr; }
  // Handles pending events; false once the window has been closed.
  bool PumpEvents();
  // Shows the frame, unless it repeats the one already shown; sends only the changed rows.
  void Present(const engine::Frame& frame);
  // Pixels sent to the display so far by Present (for measuring what a frame costs the display).
  std::uint64_t presentedPixels() const { return presentedPixels_; }
  // The display's refresh rate in Hz, 0 when unknown.
  int refreshRate() const;
  // Opens web links in the system browser; other schemes (store links) are only logged.
  static void OpenLink(const std::string& url);

 private:
  engine::Vector2 ToScreen(float windowX, float windowY) const;  // window pixels -> screen pixels
  engine::Vector2 MouseToScreen(int windowX, int windowY) const;
  int FingerSlot(std::int64_t sdlFinger, bool allocate);
  void PresentScaled(const engine::Frame& frame, SDL_Surface* target);

  SDL_Window* window_ = nullptr;
  int screenW_ = 0, screenH_ = 0;
  bool repaint_ = true;
  std::vector<std::uint32_t> shown_;  // the frame last sent, to find the rows that changed
  std::vector<SDL_Rect> rects_;
  std::uint64_t presentedPixels_ = 0;
  std::vector<std::int64_t> fingers_;  // slot -> SDL finger id (0 = free)
  std::vector<bool> fingerUsed_;
};

}  // namespace app
