#pragma once

#include "shell/VersionRequest.h"

#include <cstddef>
#include <map>
#include <string>

// The Android store's details page of the app, in the page's language, scraped for its
// "current version" block.
class VersionRequestGoogle : public VersionRequest {
public:
    // A page larger than this is not scraped: the check reads the store's page, not any answer.
    static constexpr std::size_t kMaxPageBytes = 2u << 20;
    static inline const std::string GooglePlayStoreUrl = "https://play.google.com/store/apps/details?id=";
    static inline const std::string FindVersionStringPattern = "htlgb\">([^<]*)</s";

    VersionRequestGoogle(const std::string& appId, const std::string& locale);

    std::map<std::string, std::string> FindVersionSectionPatterns;

    std::string GetVersionString() const override;

protected:
    std::string BuildURL(const std::string& appId) override;
};
