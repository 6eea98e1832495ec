#pragma once

namespace engine {

// Hooks UI events (PreUpdate), tweens, animators, particles and audio (PostUpdate) and UI layout
// (PostLateUpdate) into the frame loop, and registers the UI's answers for the script driver's
// look-ups. The application calls this once at start-up; tear-down undoes it.
void InstallPresentationModules();

}  // namespace engine
