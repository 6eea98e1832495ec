#pragma once
// The system sound library (ALSA) prints its own diagnostics to stderr, eight lines on a machine
// without a sound card, while the audio device is opened. These route them into the game's log at
// information level instead, so a silent machine says so in one line of ours.
namespace engine {

// Idempotent; does nothing where the sound library is not installed. Messages are kept only from the
// thread that called this (the log belongs to the main thread); others are dropped.
void RouteSoundLibraryMessagesToLog();

}  // namespace engine
