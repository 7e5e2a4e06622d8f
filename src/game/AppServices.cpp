/*
 * Logs the app-open event, passes the store address to the link opener and queues the quit on Qt's
 * event loop.
 */
#include "game/AppServices.h"

#include "engine/Debug.h"
#include "game/LinkOpener.h"

#include <QCoreApplication>
#include <QMetaObject>

void AppServices::ReportAppOpen() {
    Debug::Log("Analytics: app open");
}

void AppServices::OpenStorePage() {
    LinkOpener::Open("market://details?id=" + packageId);
}

void AppServices::Quit() {
    // Queued, so the code now running finishes first; without an application nothing happens.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}
