/*
 * Registers the presentation modules' callbacks under string keys: event processing before the
 * updates, layout after the late updates, and providers that answer where an object is and what
 * text or image it shows. The layout hook's reset callback removes those providers by the same
 * keys, so a provider added here needs a matching removal there.
 */
#include "engine/app/PresentationModules.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ScreenRectProvider.h"
#include "engine/render/TextLookup.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQueries.h"

namespace engine {

void InstallPresentationModules() {
  FrameHooks::Add("engine.ui.events", FramePhase::PreUpdate, EventSystem::Process, EventSystem::Reset);
  Tweens::Install();
  Animator::Install();
  ParticleSystem::Install();
  AudioSystem::Install();
  FrameHooks::Add("engine.ui.layout", FramePhase::PostLateUpdate, Canvas::ForceUpdateCanvases, [] {
    ScreenRectProvider::Remove("engine.ui");
    TextLookup::Remove("engine.ui");
    ImageNameLookup::Remove("engine.ui");
    ScreenRectProvider::RemoveBoundsSource("engine.physics");
  });
  // Gives the collider's bounds as an object's extent; an object without a collider yields
  // nullopt, meaning this source has no answer.
  ScreenRectProvider::AddBoundsSource("engine.physics", [](const GameObject& go) -> std::optional<Bounds> {
    if (auto* c = go.GetComponent<Collider>()) return c->bounds();
    return std::nullopt;
  });
  ScreenRectProvider::Add("engine.ui", UiQueries::ScreenRect);
  TextLookup::Add("engine.ui", UiQueries::ShownText);
  ImageNameLookup::Add("engine.ui", UiQueries::ShownImageName);
}

}  // namespace engine
