#pragma once
// Keeps the picture of a screen frame's first drawing calls while they stay the same from frame to
// frame, so a frame starts from that picture instead of drawing them again: the static layers behind
// the moving ones cost one copy, and a frame that repeats the last one in the same buffer costs none.
//
// Each drawing call gives a signature of everything it depends on. While the calls match the kept
// ones they are skipped; when all have matched the kept picture is copied in and drawing goes on. A
// kept call that no longer matches spoils the frame, which the renderer then draws again from scratch
// (End returns true). The first calls that matched over two frames are kept, taken when the next frame
// reaches them. When the kept picture grows, the one it replaces is held as well: a frame spoiled
// beyond that shallower point is drawn again from it (End says so by keptCalls() > 0) rather than
// from scratch, so a change near the top of the picture costs only the calls after it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class FrameMemo {
 public:
  // Starts a frame drawn into pixels (width x height, kept alive until End). With `reuse` false every
  // call draws. skipping() tells whether the frame's start comes from the kept picture.
  void Begin(std::uint32_t* pixels, int width, int height, bool reuse);
  // Before a drawing call: whether to draw it.
  bool Admit(std::uint64_t signature);
  // A drawing call whose effect has no signature: it never matches.
  bool AdmitUnknown() { return Admit(kUnknownBit | ++unknowns_); }
  // Ends the frame; true when it was spoiled and must be drawn again: with reuse on while
  // keptCalls() > 0 (from the shallower picture), else with reuse off.
  bool End();
  // Forgets the kept picture and calls.
  void Reset();
  // The buffer was drawn into since the last frame (the kept pictures still stand).
  void NoteRedrawn() { lastWhole_ = false; }

  bool skipping() const { return skipping_; }
  // The last frame drew exactly the calls of the one before it.
  bool unchanged() const { return unchanged_; }
  std::size_t keptCalls() const { return keptCount_; }
  std::size_t framesSpoiled() const { return spoiled_; }

 private:
  static constexpr std::uint64_t kUnknownBit = std::uint64_t(1) << 63;
  void Keep(std::size_t count);
  void CopyKept();

  std::uint32_t* pixels_ = nullptr;
  int width_ = 0, height_ = 0;
  std::vector<std::uint64_t> previous_, current_;
  std::vector<std::uint32_t> kept_;
  std::size_t keptCount_ = 0;  // calls whose effect kept_ holds (0: nothing kept)
  int keptWidth_ = 0, keptHeight_ = 0;
  // Kept pictures the current one grew from (same size), shallowest first: at most kLevels.
  struct Level {
    std::size_t count = 0;
    std::vector<std::uint32_t> pixels;
  };
  static constexpr std::size_t kLevels = 2;
  std::vector<Level> shallow_;
  std::vector<std::uint32_t> spare_;    // a dropped picture's buffer, reused by the next one
  std::size_t matched_ = 0;             // calls of this frame that matched the last one's
  bool prefixMatching_ = true;          // every call so far matched the last frame's
  std::size_t keepAt_ = 0;     // take the picture when this many calls have been drawn (0: no)
  bool skipping_ = false, spoiled_frame_ = false, unchanged_ = false;
  bool copyPending_ = false;  // every kept call matched; the kept picture is not in pixels_ yet
  // The last frame that ended whole: its buffer and number of calls.
  const std::uint32_t* lastPixels_ = nullptr;
  std::size_t lastCalls_ = 0;
  bool lastWhole_ = false;
  std::uint64_t unknowns_ = 0;
  std::size_t spoiled_ = 0;
};

// FNV-1a over bytes, for call signatures.
class Signature {
 public:
  template <class T>
  Signature& Add(const T& value) {
    return Bytes(&value, sizeof(T));
  }
  Signature& Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
    return *this;
  }
  std::uint64_t value() const { return hash_ & ~(std::uint64_t(1) << 63); }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
