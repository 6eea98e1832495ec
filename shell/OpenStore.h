#pragma once
// A button that opens the game's page in the platform's app store, after a confirmation box when
// one is set.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OpenStoreAlertView;

class OpenStore : public engine::Component {
 public:
  static constexpr const char* kStoreLink = "market://details?id={0}";
  static constexpr const char* kDefaultAndroidId = "com.nolu.makeover";

  engine::Ref<OpenStoreAlertView> openStoreAlertView;
  std::string androidId = kDefaultAndroidId;
  std::string iOSId;  // kept for the other mobile platform; unused here

  // Asks the confirmation box first when there is one, otherwise opens the page.
  void ShowAlert();
  // Opens the store page of androidId, once a grown-up has passed the gate.
  void Open();

  // The store link for an application identifier; empty when the identifier is not one.
  static std::string StoreLink(const std::string& applicationId);

 private:
  void OpenPage();
};
