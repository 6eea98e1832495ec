/*
 * Holds keyframe tracks and timed events, and poses an object tree at a given moment. Sample takes
 * the tracks in order, finds the target of each by path from the root, computes a value with
 * Evaluate and writes it through Apply. Evaluate relies on the key order that AddTrack
 * establishes. Sampling changes nothing in the clip and uses the time as given: wrapping it by
 * length and loop, and firing events, is left to the caller.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Times outside the keys hold the first or last value, and a track without keys yields 0.
float AnimationTrack::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The early returns leave a time strictly between the first and last key, so hi is never the
  // first key or the end, and hi - 1 is valid. With keys at 0, 0.6 and 1.2, time 0.9 falls between
  // the last two and u is 0.5.
  auto hi = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  auto lo = hi - 1;
  float span = hi->time - lo->time;
  float u = span > 0 ? (time - lo->time) / span : 1.0f;
  switch (interpolation) {
    case KeyInterpolation::Constant: return lo->value;
    // Eases in and out with zero slope at both keys: a quarter of the way in time is only about
    // 0.16 of the way in value.
    case KeyInterpolation::Smooth: u = u * u * (3 - 2 * u); break;
    case KeyInterpolation::Linear: break;
  }
  return lo->value + (hi->value - lo->value) * u;
}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->loop = loop;
  return clip;
}

AnimationClip& AnimationClip::AddTrack(std::string path, AnimatedProperty property, std::initializer_list<Keyframe> keys,
                                       KeyInterpolation interpolation) {
  AnimationTrack track{std::move(path), property, keys, interpolation};
  // Keys may be given in any order. The stable sort keeps keys with equal times as written, so two
  // keys at one moment inside a track make a sudden step to the later one.
  std::stable_sort(track.keys.begin(), track.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  tracks.push_back(std::move(track));
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName) {
  // An event carries either a name or a function; the overloads leave the other empty. Events stay
  // in the order they were added, not sorted by time.
  events.push_back({time, std::move(functionName), {}});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::function<void(Animator&)> function) {
  events.push_back({time, {}, std::move(function)});
  return *this;
}

namespace {

// Changes one component and writes the others back as read, so separate X and Y tracks can drive
// the same object. A property whose rectangle, canvas group or graphic is absent is skipped
// silently.
void Apply(GameObject& go, AnimatedProperty p, float v) {
  Transform* t = go.transform();
  auto* rt = dynamic_cast<RectTransform*>(t);
  switch (p) {
    case AnimatedProperty::LocalPositionX: { Vector3 q = t->localPosition(); q.x = v; t->SetLocalPosition(q); break; }
    case AnimatedProperty::LocalPositionY: { Vector3 q = t->localPosition(); q.y = v; t->SetLocalPosition(q); break; }
    case AnimatedProperty::LocalPositionZ: { Vector3 q = t->localPosition(); q.z = v; t->SetLocalPosition(q); break; }
    case AnimatedProperty::LocalScaleX: { Vector3 s = t->localScale(); s.x = v; t->SetLocalScale(s); break; }
    case AnimatedProperty::LocalScaleY: { Vector3 s = t->localScale(); s.y = v; t->SetLocalScale(s); break; }
    case AnimatedProperty::LocalScaleZ: { Vector3 s = t->localScale(); s.z = v; t->SetLocalScale(s); break; }
    case AnimatedProperty::LocalEulerX: { Vector3 e = t->localEulerAngles(); e.x = v; t->SetLocalEulerAngles(e); break; }
    case AnimatedProperty::LocalEulerY: { Vector3 e = t->localEulerAngles(); e.y = v; t->SetLocalEulerAngles(e); break; }
    case AnimatedProperty::LocalEulerZ: { Vector3 e = t->localEulerAngles(); e.z = v; t->SetLocalEulerAngles(e); break; }
    case AnimatedProperty::AnchoredPositionX:
      if (rt) rt->SetAnchoredPosition({v, rt->anchoredPosition().y});
      break;
    case AnimatedProperty::AnchoredPositionY:
      if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, v});
      break;
    case AnimatedProperty::SizeDeltaX:
      if (rt) rt->SetSizeDelta({v, rt->sizeDelta().y});
      break;
    case AnimatedProperty::SizeDeltaY:
      if (rt) rt->SetSizeDelta({rt->sizeDelta().x, v});
      break;
    case AnimatedProperty::CanvasGroupAlpha:
      if (auto* g = go.GetComponent<CanvasGroup>()) g->alpha = v;
      break;
    case AnimatedProperty::GraphicAlpha:
      if (auto* g = go.GetComponent<Graphic>()) g->color.a = v;
      break;
    case AnimatedProperty::Active:
      // The interpolated number becomes a switch at one half: 0.49 deactivates the object, 0.5
      // activates it.
      go.SetActive(v >= 0.5f);
      break;
  }
}

}  // namespace

void AnimationClip::Sample(GameObject& root, float time) const {
  for (const AnimationTrack& track : tracks) {
    GameObject* target = &root;
    if (!track.path.empty()) {
      Transform* t = root.transform()->Find(track.path);
      // A path that finds nothing drops just this track. Paths are looked up on each call, so a
      // child that is added or renamed later is picked up.
      if (!t) continue;
      target = t->gameObject();
    }
    if (target->isPendingDestroy()) continue;
    Apply(*target, track.property, track.Evaluate(time));
  }
}

}  // namespace engine
