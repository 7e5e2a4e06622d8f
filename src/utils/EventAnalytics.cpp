/*
 * Sends named events to a single service object shared by the whole process, a logger until
 * another is put in, and turns event parameters into text for log lines. The service is looked up
 * on each call, so a replacement applies from the next event.
 */
#include "utils/EventAnalytics.h"

#include "engine/Debug.h"

namespace {

class LoggingService : public EventAnalytics::Service {
public:
    void LogEvent(const std::string& name, const EventAnalytics::Parameters& parameters) override {
        Debug::Log("Analytics event: " + name + EventAnalytics::Describe(parameters));
    }
};

std::unique_ptr<EventAnalytics::Service>& Current() {
    static std::unique_ptr<EventAnalytics::Service> service = std::make_unique<LoggingService>();
    return service;
}

}  // namespace

std::string EventAnalytics::Describe(const Parameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        text += " " + key + "=";
        // Value has just two alternatives, so whatever is not an integer is a string.
        text += std::holds_alternative<int64_t>(value) ? std::to_string(std::get<int64_t>(value))
                                                       : std::get<std::string>(value);
    }
    return text;
}

void EventAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    Current()->LogEvent(name, parameters);
}

void EventAnalytics::SetService(std::unique_ptr<Service> service) {
    // Null is replaced by a new logger, because LogEvent uses the slot without a check.
    Current() = service ? std::move(service) : std::make_unique<LoggingService>();
}
