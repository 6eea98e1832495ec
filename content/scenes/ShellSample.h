#pragma once
// "ShellSample": the game shell's pieces in a front-end setting: labels translated from the table,
// a notice that fades in and out, the store confirmation box and a pop-up panel.
namespace content {

void RegisterShellSampleScene();

}  // namespace content
