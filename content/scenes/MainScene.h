#pragma once
// "MainScene": the make-up studio. The doll's face close-up with her paint layers, six tool boards
// that slide sideways (spa tools on the first three, make-up on the last three), the stage flowers,
// the status icon and the side view's place. The make-up half is added by BuildMakeupStudio.
namespace content {

void RegisterMainScene();

}  // namespace content
