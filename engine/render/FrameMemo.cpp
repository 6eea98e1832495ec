#include "engine/render/FrameMemo.h"

#include <algorithm>
#include <cstring>

namespace engine {

void FrameMemo::Begin(std::uint32_t* pixels, int width, int height, bool reuse) {
  pixels_ = pixels;
  width_ = width;
  height_ = height;
  current_.clear();
  spoiled_frame_ = false;
  skipping_ = reuse && keptCount_ > 0 && keptWidth_ == width && keptHeight_ == height;
  if (!reuse) keepAt_ = 0;
}

bool FrameMemo::Admit(std::uint64_t signature) {
  const std::size_t index = current_.size();
  current_.push_back(signature);
  if (spoiled_frame_) return false;
  if (skipping_) {
    if (previous_.size() <= index || signature != previous_[index] || index >= keptCount_) {
      spoiled_frame_ = true;
      return false;
    }
    if (index + 1 == keptCount_) {
      std::memcpy(pixels_, kept_.data(), kept_.size() * sizeof(std::uint32_t));
      skipping_ = false;
    }
    return false;
  }
  if (index == keepAt_ && index > keptCount_) Keep(index);
  return true;
}

void FrameMemo::Keep(std::size_t count) {
  kept_.assign(pixels_, pixels_ + std::size_t(width_) * std::size_t(height_));
  keptCount_ = count;
  keptWidth_ = width_;
  keptHeight_ = height_;
  keepAt_ = 0;
}

bool FrameMemo::End() {
  if (skipping_) spoiled_frame_ = true;  // fewer calls than the kept ones
  skipping_ = false;
  if (spoiled_frame_) {
    ++spoiled_;
    keptCount_ = 0;
    kept_.clear();
    unchanged_ = false;
    return true;
  }
  if (keepAt_ == current_.size() && keepAt_ > keptCount_) Keep(keepAt_);
  // The kept picture stands for calls that matched in this frame, or it was just taken.
  std::size_t same = 0;
  const std::size_t n = std::min(previous_.size(), current_.size());
  while (same < n && previous_[same] == current_[same] && !(current_[same] & kUnknownBit)) ++same;
  unchanged_ = same == current_.size() && previous_.size() == current_.size();
  keepAt_ = same > keptCount_ ? same : 0;
  previous_.swap(current_);
  // Calls of the kept picture are signed in previous_ as well: they matched on the way in.
  return false;
}

void FrameMemo::Reset() {
  previous_.clear();
  current_.clear();
  kept_.clear();
  keptCount_ = 0;
  keepAt_ = 0;
  skipping_ = spoiled_frame_ = unchanged_ = false;
}

}  // namespace engine
