#pragma once
// "UiSample": a small scene that shows the UI toolkit at work: a scrolling list of buttons, a pop-up
// that scales open, a label that fades in and out, sparkles and a click sound on every tap.
namespace content {

void RegisterUiSampleScene();

}  // namespace content
