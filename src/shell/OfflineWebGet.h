#pragma once

#include "shell/IWebGet.h"

// The game asks the network for nothing: a request logs its address and ends at once unanswered.
class OfflineWebGet : public IWebGet {
public:
    std::shared_ptr<WebOperation> Get(const std::string& url) override;
};
