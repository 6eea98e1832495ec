#pragma once
// "AdSample": the simulated ad services at work: a banner, and a rewarded video that earns coins.
namespace content {

void RegisterAdSampleScene();

}  // namespace content
