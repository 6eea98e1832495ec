#include "shell/OpenStore.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "shell/GrownUpsGate.h"
#include "shell/OpenStoreAlertView.h"

namespace {

// Package names are dot-separated letters, digits and underscores; anything else would change the
// meaning of the link.
bool IsApplicationId(const std::string& id) {
  // The empty case comes first because front() and back() need at least one character.
  if (id.empty() || id.front() == '.' || id.back() == '.') return false;
  for (char c : id) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::string OpenStore::StoreLink(const std::string& applicationId) {
  if (!IsApplicationId(applicationId)) return {};
  std::string link = kStoreLink;
  // The 3 is the length of "{0}"; kStoreLink must contain that slot, or replace would throw.
  link.replace(link.find("{0}"), 3, applicationId);
  return link;
}

void OpenStore::ShowAlert() {
  if (openStoreAlertView)
    openStoreAlertView->Show(this);
  else
    Open();
}

void OpenStore::Open() {
  // The store page leaves the game: the grown-ups' gate stands before it.
  engine::Ref<OpenStore> self(this);
  GrownUpsGate::Before([self] {
    if (self) self->OpenPage();
  });
}

void OpenStore::OpenPage() {
  std::string link = StoreLink(androidId);
  if (link.empty()) {
    engine::Log::Error("OpenStore: \"" + androidId.substr(0, 100) + "\" is not an application identifier");
    return;
  }
  engine::Application::OpenURL(link);
}
