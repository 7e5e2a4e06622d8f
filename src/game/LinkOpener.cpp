#include "game/LinkOpener.h"

#include "engine/Debug.h"
#include "engine/Resources.h"

#include <QUrl>

namespace {

std::unique_ptr<ILinkOpener>& Opener() {
    static std::unique_ptr<ILinkOpener> opener;
    return opener;
}

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

// The file URL of a packaged resource path, or "" when the text is no such path.
std::string ResourceUrl(const std::string& address) {
    // A scheme ("market:", "mailto:", "file:") is no resource path.
    if (address.empty() || address.find(':') != std::string::npos)
        return {};
    const auto path = Resources::Find(address);
    if (!path)
        return {};
    return QUrl::fromLocalFile(QString::fromStdString(path->string())).toString().toStdString();
}

}  // namespace

bool LinkOpener::Open(const std::string& address) {
    const QUrl web(QString::fromStdString(address), QUrl::StrictMode);
    std::string url = IsWebAddress(web) ? web.toString().toStdString() : ResourceUrl(address);
    if (url.empty()) {
        Debug::LogWarning("LinkOpener: \"" + address + "\" is neither a web address nor a packaged resource; not opened");
        return false;
    }
    if (!Opener()) {
        Debug::Log("LinkOpener: would open " + url);
        return false;
    }
    if (!Opener()->OpenUrl(url)) {
        Debug::LogError("LinkOpener: the platform could not open " + url);
        return false;
    }
    return true;
}

void LinkOpener::SetOpener(std::unique_ptr<ILinkOpener> opener) { Opener() = std::move(opener); }
