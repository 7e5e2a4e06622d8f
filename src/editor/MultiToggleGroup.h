#pragma once

#include <functional>
#include <vector>

class MultiToggle;

// A group that lets up to maxAllowed of its members be on at once: a member turning on switches
// the earliest others off. Members join while active and leave when made inactive.
class MultiToggleGroup {
public:
    MultiToggleGroup() = default;
    MultiToggleGroup(const MultiToggleGroup&) = delete;
    MultiToggleGroup& operator=(const MultiToggleGroup&) = delete;
    // Its members are left without a group.
    ~MultiToggleGroup();

    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    int maxAllowed = 1;

    // After a member turned on, with whether any member is on.
    std::function<void(bool)> onToggleGroupChanged;
    // Every member's value change that sends callbacks.
    std::function<void(bool)> onToggleGroupToggleChanged;
    // After a member turned on: that member alone.
    std::vector<MultiToggle*> SelectedToggles;

    void RegisterToggle(MultiToggle* toggle);
    void UnregisterToggle(MultiToggle* toggle);
    void NotifyToggleOn(MultiToggle* toggle);
    void NotifyToggleChanged(bool value);
    bool AnyTogglesOn() const;
    int TogglesOnCount() const;
    // Every member off without callbacks, even when switching off is not allowed.
    void SetAllTogglesOff();
    // A toggle that is no member is logged, not thrown: the group then enforces nothing for it.
    bool ValidateToggleIsInGroup(const MultiToggle* toggle) const;
    const std::vector<MultiToggle*>& toggles() const { return toggles_; }

private:
    bool allowSwitchOff_ = false;
    std::vector<MultiToggle*> toggles_;
};
