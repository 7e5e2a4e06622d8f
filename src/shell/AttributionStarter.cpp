/*
 * Keeps its object alive across screen changes and, at its first run, gives the attribution SDK
 * its settings before starting it.
 */
#include "shell/AttributionStarter.h"

#include "engine/GameObject.h"
#include "shell/ShellServices.h"

void AttributionStarter::OnCreate() {
    gameObject()->setSurvivesScreenChange(true);
}

void AttributionStarter::OnFirstRun() {
    IAttributionSdk& sdk = ShellServices::AttributionSdk();
    sdk.SetDeveloperKey(kDeveloperKey);
    sdk.SetDebugLog(true);
    sdk.Init(kDeveloperKey, kCallbackObject);
}
