#pragma once

namespace BalnithEngine {

// The mark of an event the event bus carries. Listeners are found by the event's own type.
class IEMEvent {
public:
    virtual ~IEMEvent() = default;
};

}  // namespace BalnithEngine
