#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The event analytics service: named events, with or without parameters. It has no counterpart on
// this machine: the built-in service writes each event as one diagnostics line. Tests put their own.
class EventAnalytics {
public:
    using Value = std::variant<int64_t, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    class Service {
    public:
        virtual ~Service() = default;
        virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    };

    EventAnalytics() = delete;

    static void LogEvent(const std::string& name, const Parameters& parameters = {});
    // " key=value" for each parameter, as the logging services write them.
    static std::string Describe(const Parameters& parameters);
    // Null puts the logging service back.
    static void SetService(std::unique_ptr<Service> service);
};
