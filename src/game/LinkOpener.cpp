#include "game/LinkOpener.h"

#include "engine/Debug.h"
#include "engine/Resources.h"

#include <QUrl>

#include <string_view>

namespace {

constexpr const char* kMailScheme = "mailto:";
constexpr const char* kStoreScheme = "market://";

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

// A mail link as the issue reporter writes it: the scheme, an address, an already escaped query.
bool IsMailLink(const std::string& address) {
    if (address.rfind(kMailScheme, 0) != 0 || address.size() == std::string_view(kMailScheme).size())
        return false;
    for (const unsigned char c : address)
        if (c <= 0x20 || c >= 0x7F)
            return false;
    return QUrl(QString::fromStdString(address), QUrl::StrictMode).isValid();
}

}  // namespace

bool LinkOpener::Open(const std::string& address) {
    if (address.rfind(kStoreScheme, 0) == 0) {
        // No store on the desktop: the link is only written down.
        Debug::Log("LinkOpener: no store here; the store link " + address + " is not opened");
        return false;
    }
    const QUrl web(QString::fromStdString(address), QUrl::StrictMode);
    std::string url;
    if (IsMailLink(address))
        url = address;
    else
        url = IsWebAddress(web) ? web.toString().toStdString() : ResourceUrl(address);
    if (url.empty()) {
        Debug::LogWarning("LinkOpener: \"" + address +
                          "\" is neither a web address nor a packaged resource; not opened");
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

void LinkOpener::SetOpener(std::unique_ptr<ILinkOpener> opener) {
    Opener() = std::move(opener);
}
