/*
 * Carries out the part of a version request that all kinds share. Init fixes the address,
 * SendWebRequest passes it to the web service and keeps the operation, and error and AnswerText
 * read that operation as it stands, giving empty text before any request.
 */
#include "shell/VersionRequest.h"

#include "shell/ShellServices.h"

#include <QRegularExpression>

void VersionRequest::Init(const std::string& appId, const std::string& locale) {
    // Set before BuildURL, so that a kind can use it in the address.
    Locale = locale;
    url_ = BuildURL(appId);
}

std::shared_ptr<const WebOperation> VersionRequest::SendWebRequest() {
    operation_ = ShellServices::WebGet().Get(url_);
    // A missing operation becomes one already ended with an error, so a caller waiting for done is
    // not left waiting.
    if (!operation_) {
        operation_ = std::make_shared<WebOperation>();
        operation_->done = true;
        operation_->error = "no request made";
    }
    return operation_;
}

std::string VersionRequest::error() const {
    return operation_ ? operation_->error : std::string();
}

std::string VersionRequest::AnswerText() const {
    return operation_ && operation_->done ? operation_->text : std::string();
}

std::optional<std::string> VersionRequest::ParseString(std::string_view input, const std::string& pattern) {
    const QRegularExpression expression(QString::fromStdString(pattern));
    if (!expression.isValid())
        return std::nullopt;
    const QRegularExpressionMatch match =
        expression.match(QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size())));
    if (!match.hasMatch())
        return std::nullopt;
    // For "v(\d+)" the input "v12 v34" gives "12"; a pattern without a group gives an empty
    // string, not nullopt.
    return match.captured(1).toStdString();
}
