/*
 * Both entry points end in RequestTA, so an own request and a native answer reach the same
 * handlers.
 */
#include "services/RequestTrackingAuthorizationPlugin.h"

void RequestTrackingAuthorizationPlugin::RequestTrackingAuthorization() { RequestTA(true); }

void RequestTrackingAuthorizationPlugin::RequestTA(bool isAgree) {
  if (OnRequestTA.listenerCount() > 0) OnRequestTA.Invoke(isAgree);
}

void RequestTrackingAuthorizationPlugin::delegateMessageReceived(bool isAgree) { RequestTA(isAgree); }
