#pragma once
// "IntroScene": the title screen. It brings the run's long-lived managers and the front-end canvas
// that stays over the studio and the dressing room.
namespace content {

void RegisterIntroScene();

}  // namespace content
