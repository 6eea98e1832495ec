#pragma once
// Composites the frame: each enabled camera by depth (clear, its visible meshes back to front, then the
// drawers bound to it), then the overlay drawers. The frame is ARGB32 (Cairo image surface).
#include <cstdint>
#include <vector>

#include "engine/render/DrawContext.h"

namespace engine {

class Camera;
class RenderTexture;

// The renderer continues from the pixels it left in a frame (a frame that repeats the last one is
// not written again), so only the renderer writes into one.
struct Frame {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;  // premultiplied ARGB32, top row first (as a window shows it)
};

class Renderer {
 public:
  // Registers the renderer with the application's frame loop (its state is dropped at tear-down).
  static void Install();

  // A drawer stays registered until removed; add it when it comes alive, remove it before it dies.
  static void AddDrawer(Drawer* d);
  static void RemoveDrawer(Drawer* d);
  static bool HasDrawer(const Drawer* d);

  // The whole screen (Screen::width() x Screen::height()); cameras with a target texture render
  // into it first. Areas no camera covers are black.
  static void RenderFrame(Frame& out);
  // One camera into its target texture (or the screen-size frame when it has none).
  static void RenderCamera(const Camera& camera);
  // Off, every frame is drawn whole, call by call, as the plain definition of the picture: for tests
  // and benchmarks that compare the shortcuts (the kept frame start, skipped transparent texels)
  // against it. On by default.
  static void SetShortcuts(bool on);
  static bool shortcuts();
  // Whether the last frame repeated the calls of the one before it (nothing on screen changed).
  static bool lastFrameUnchanged();
  // How many of the screen frame's first drawing calls the kept picture stands for (0: none kept).
  static std::size_t keptCalls();
  // The pixels (y down) the last screen frame drew: all of it when drawn whole, none when unchanged.
  static RectInt lastRedrawn();
  // Writes a frame as PNG (the script driver's screenshot).
  [[nodiscard]] static bool SaveFramePng(const Frame& frame, const char* path);
};

}  // namespace engine
