#pragma once
// The game's settings record (content): whether ads are used and whether they use the live units.
#include <string>

class GameSettings {
 public:
  bool useAd = true;
  bool isAdLive = false;  // false: every ad request uses the SDK's test unit of its format
  std::string iOSAppStoreId;

  bool UseAd() const { return useAd; }
  bool IsAdLive() const { return isAdLive; }
  const std::string& IOSAppStoreId() const { return iOSAppStoreId; }
};
