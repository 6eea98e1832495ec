#pragma once
// "AdSample": the simulated ad SDK on its own. The scene starts the SDK, puts a test banner at the
// top and keeps a rewarded video from the test unit loaded; its "Watch video" button shows the
// video. Log lines: "AdSample: video ready", "AdSample: Reward earned (1 coins)",
// "AdSample: video closed" or "AdSample: video closed without the reward", "AdSample: no video yet".
namespace sdk::overlay {

void RegisterAdSampleScene();

}  // namespace sdk::overlay
