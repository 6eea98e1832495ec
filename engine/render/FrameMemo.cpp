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
  matched_ = 0;
  prefixMatching_ = true;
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
    matched_ = index + 1;
    if (index + 1 == keptCount_) {
      // Copied in when a call is drawn over it, or at the end unless the buffer already holds it.
      copyPending_ = true;
      skipping_ = false;
    }
    return false;
  }
  if (copyPending_) CopyKept();
  // Drawing: the picture so far is kept as soon as the calls stop matching the last frame's, rather
  // than a frame later, so a change settles in two frames instead of three.
  if (prefixMatching_ && (previous_.size() <= index || signature != previous_[index] || (signature & kUnknownBit))) {
    prefixMatching_ = false;
    if (index > keptCount_ && index > 1) Keep(index);
  }
  if (index == keepAt_ && index > keptCount_) Keep(index);
  return true;
}

void FrameMemo::Keep(std::size_t count) {
  if (keptCount_ > 0 && keptCount_ < count && keptWidth_ == width_ && keptHeight_ == height_) {
    // Between the shallowest and the newest, the middle level goes first.
    if (shallow_.size() >= kLevels) {
      spare_.swap(shallow_[1].pixels);
      shallow_.erase(shallow_.begin() + 1);
    }
    shallow_.push_back({keptCount_, std::move(kept_)});
    kept_.swap(spare_);
    spare_.clear();
  } else {
    shallow_.clear();
  }
  kept_.assign(pixels_, pixels_ + std::size_t(width_) * std::size_t(height_));
  keptCount_ = count;
  keptWidth_ = width_;
  keptHeight_ = height_;
  keepAt_ = 0;
}

void FrameMemo::CopyKept() {
  std::memcpy(pixels_, kept_.data(), kept_.size() * sizeof(std::uint32_t));
  copyPending_ = false;
}

bool FrameMemo::End() {
  if (skipping_) spoiled_frame_ = true;  // fewer calls than the kept ones
  skipping_ = false;
  if (copyPending_) {
    // The frame is the kept picture alone. The buffer holds it already when its last frame was
    // whole and was that very picture: a frame that repeats the last costs no copy at all.
    if (pixels_ == lastPixels_ && lastWhole_ && lastCalls_ == keptCount_) {
      copyPending_ = false;
    } else {
      CopyKept();
    }
  }
  lastWhole_ = false;
  if (spoiled_frame_) {
    ++spoiled_;
    unchanged_ = false;
    keepAt_ = 0;
    // Calls up to the mismatch matched the last frame, so the shallower picture still stands.
    while (!shallow_.empty() && shallow_.back().count > matched_) {
      spare_.swap(shallow_.back().pixels);
      shallow_.pop_back();
    }
    spare_.swap(kept_);
    if (!shallow_.empty()) {
      kept_.swap(shallow_.back().pixels);
      keptCount_ = shallow_.back().count;
      shallow_.pop_back();
    } else {
      keptCount_ = 0;
      kept_.clear();
    }
    return true;
  }
  if (keepAt_ == current_.size() && keepAt_ > keptCount_) Keep(keepAt_);
  // The kept picture stands for calls that matched in this frame, or it was just taken.
  std::size_t same = 0;
  const std::size_t n = std::min(previous_.size(), current_.size());
  while (same < n && previous_[same] == current_[same] && !(current_[same] & kUnknownBit)) ++same;
  unchanged_ = same == current_.size() && previous_.size() == current_.size();
  keepAt_ = same > keptCount_ ? same : 0;
  lastPixels_ = pixels_;
  lastCalls_ = current_.size();
  lastWhole_ = true;
  previous_.swap(current_);
  // Calls of the kept picture are signed in previous_ as well: they matched on the way in.
  return false;
}

void FrameMemo::Reset() {
  previous_.clear();
  current_.clear();
  kept_.clear();
  keptCount_ = 0;
  shallow_.clear();
  spare_.clear();
  keepAt_ = 0;
  skipping_ = spoiled_frame_ = unchanged_ = copyPending_ = lastWhole_ = false;
  lastPixels_ = nullptr;
}

}  // namespace engine
