/*
 * Sends analytics events to one replaceable service, created on first use and shared by all
 * callers. By default an event becomes one debug log line: "turn" with seat 2 gives "Analytics
 * event: turn seat=2".
 */
#include "game/EventAnalytics.h"

#include "engine/Debug.h"

namespace {

class LoggingService : public EventAnalytics::Service {
public:
    void LogEvent(const std::string& name, const EventAnalytics::Parameters& parameters) override {
        std::string line = "Analytics event: " + name;
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=";
            // A value that is not an int64_t must be a string, or std::get throws.
            line += std::holds_alternative<int64_t>(value) ? std::to_string(std::get<int64_t>(value)) : std::get<std::string>(value);
        }
        Debug::Log(line);
    }
};

std::unique_ptr<EventAnalytics::Service>& Current() {
    static std::unique_ptr<EventAnalytics::Service> service = std::make_unique<LoggingService>();
    return service;
}

}  // namespace

void EventAnalytics::LogEvent(const std::string& name, const Parameters& parameters) { Current()->LogEvent(name, parameters); }

void EventAnalytics::SetService(std::unique_ptr<Service> service) {
    // Null restores the logging service, so LogEvent can dereference Current() unchecked.
    Current() = service ? std::move(service) : std::make_unique<LoggingService>();
}
