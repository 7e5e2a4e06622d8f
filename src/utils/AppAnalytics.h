#pragma once

#include "utils/EventAnalytics.h"

#include <memory>
#include <string>

// The app analytics service: its standard events and its own named events with parameters. It has
// no counterpart on this machine: the built-in service writes each event as one diagnostics line.
// Tests put their own.
class AppAnalytics {
public:
    enum class Standard { TutorialBegin, TutorialComplete };

    class Service {
    public:
        virtual ~Service() = default;
        virtual void LogStandard(Standard event) = 0;
        virtual void LogEvent(const std::string& name, const EventAnalytics::Parameters& parameters) = 0;
    };

    AppAnalytics() = delete;

    static void LogStandard(Standard event);
    static void LogEvent(const std::string& name, const EventAnalytics::Parameters& parameters = {});
    // Null puts the logging service back.
    static void SetService(std::unique_ptr<Service> service);
};
