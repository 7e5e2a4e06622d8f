/*
 * Tells which build and device the game runs on. One process-wide optional decides the source:
 * while it holds a value, Current copies it; otherwise the fields are gathered from Qt on each
 * call.
 */
#include "config/BuildInfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace {

constexpr const char* kVersion = "1.0.0";
constexpr const char* kPackage = "org.lifegame.desktop";

}  // namespace

std::optional<BuildInfo>& BuildInfo::Override() {
    static std::optional<BuildInfo> set;
    return set;
}

BuildInfo BuildInfo::Current() {
    return Override() ? *Override() : Desktop();
}

void BuildInfo::Set(const BuildInfo& info) {
    Override() = info;
}

void BuildInfo::Reset() {
    Override().reset();
}

BuildInfo BuildInfo::Desktop() {
    BuildInfo info;
    info.version = kVersion;
    info.package = kPackage;
    info.platform = "Desktop" + QSysInfo::kernelType().toStdString();
    info.system = QSysInfo::prettyProductName().toStdString();
    info.deviceName = QSysInfo::machineHostName().toStdString();
    // A desktop names no model.
    info.deviceModel = "unknown";
#ifdef NDEBUG
    info.debugBuild = false;
#else
    info.debugBuild = true;
#endif
    info.handheld = false;
    // The primary screen belongs to a QGuiApplication. With a plain QCoreApplication, or no
    // application yet, the cast gives null and the size and dpi stay 0, which a reader must allow
    // for before dividing by them.
    if (const QScreen* screen =
            qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr) {
        info.screenWidth = screen->size().width();
        info.screenHeight = screen->size().height();
        info.dpi = static_cast<float>(screen->physicalDotsPerInch());
    }
    return info;
}
