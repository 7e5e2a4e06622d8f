#pragma once

#include "shell/IVersionRequest.h"

#include <optional>
#include <string>
#include <string_view>

// A store version request: an HTTP GET of the address its kind builds, the answer scraped by its
// kind's patterns.
class VersionRequest : public IVersionRequest {
public:
    // Two-letter language code of the store page asked for.
    std::string Locale;

    std::shared_ptr<const WebOperation> SendWebRequest() override;
    std::string error() const override;
    const std::string& url() const { return url_; }

    // Capture group 1 of the first match of the pattern in the input; none without a match.
    static std::optional<std::string> ParseString(std::string_view input, const std::string& pattern);

protected:
    // The base part of construction, run by the kind once its own tables are filled: the locale,
    // then the address.
    void Init(const std::string& appId, const std::string& locale);
    virtual std::string BuildURL(const std::string& appId) = 0;
    // The answer's text, empty while the request has not ended.
    std::string AnswerText() const;

private:
    std::string url_;
    std::shared_ptr<WebOperation> operation_;
};
