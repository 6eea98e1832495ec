/*
 * Holds the button that asked and passes a yes back to it; the box hides even if that button is
 * gone.
 */
#include "shell/OpenStoreAlertView.h"

#include "engine/core/GameObject.h"
#include "shell/OpenStore.h"

void OpenStoreAlertView::Show(OpenStore* asking) {
  openStore = asking;
  gameObject()->SetActive(true);
}

void OpenStoreAlertView::Open() {
  if (openStore) openStore->Open();
  gameObject()->SetActive(false);
}

void OpenStoreAlertView::Close() { gameObject()->SetActive(false); }
