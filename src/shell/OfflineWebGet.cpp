/*
 * Hands back an operation already marked done with an error set, so there is nothing to wait for.
 */
#include "shell/OfflineWebGet.h"

#include "engine/Debug.h"

std::shared_ptr<WebOperation> OfflineWebGet::Get(const std::string& url) {
    Debug::Log("Web request (no network service here): GET " + url);
    auto operation = std::make_shared<WebOperation>();
    operation->done = true;
    operation->error = "no network service";
    return operation;
}
