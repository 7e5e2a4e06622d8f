/*
 * Sends app events to a single service object shared by the whole process, a logger until another
 * is put in. Both log calls look the service up afresh, so a replacement receives events from the
 * next call on.
 */
#include "utils/AppAnalytics.h"

#include "engine/Debug.h"

namespace {

class LoggingService : public AppAnalytics::Service {
public:
    void LogStandard(AppAnalytics::Standard event) override {
        Debug::Log(event == AppAnalytics::Standard::TutorialBegin ? "App analytics: tutorial begin"
                                                                  : "App analytics: tutorial complete");
    }
    void LogEvent(const std::string& name, const EventAnalytics::Parameters& parameters) override {
        Debug::Log("App analytics event: " + name + EventAnalytics::Describe(parameters));
    }
};

// Returned by reference so that SetService can assign through it. The logger is built on the first
// call, whichever function makes it.
std::unique_ptr<AppAnalytics::Service>& Current() {
    static std::unique_ptr<AppAnalytics::Service> service = std::make_unique<LoggingService>();
    return service;
}

}  // namespace

void AppAnalytics::LogStandard(Standard event) {
    Current()->LogStandard(event);
}

void AppAnalytics::LogEvent(const std::string& name, const EventAnalytics::Parameters& parameters) {
    Current()->LogEvent(name, parameters);
}

void AppAnalytics::SetService(std::unique_ptr<Service> service) {
    // The slot is never left null, which is why the log calls use it unchecked. The assignment
    // destroys the previous service.
    Current() = service ? std::move(service) : std::make_unique<LoggingService>();
}
