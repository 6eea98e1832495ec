#pragma once
// The confirmation box of an OpenStore button: yes opens the store page, no only hides the box.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OpenStore;

class OpenStoreAlertView : public engine::Component {
 public:
  engine::Ref<OpenStore> openStore;

  // Remembers the asking button and shows the box.
  void Show(OpenStore* asking);
  // The yes answer: opens the store page, then hides the box.
  void Open();
  // The no answer: hides the box.
  void Close();
};
