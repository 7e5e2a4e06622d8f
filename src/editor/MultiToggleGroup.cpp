/*
 * Keeps a list of toggles and limits how many are on at once. A toggle reports being switched on,
 * and the group then switches others off through silent Set calls that do not lead back here,
 * since one member is still on.
 */
#include "editor/MultiToggleGroup.h"

#include "editor/MultiToggle.h"
#include "engine/Debug.h"

#include <algorithm>
#include <sstream>

MultiToggleGroup::~MultiToggleGroup() {
    // Walks a copy, as do the other loops that call into toggles, so a change to the list cannot
    // invalidate the iteration.
    for (MultiToggle* toggle : std::vector<MultiToggle*>(toggles_))
        toggle->GroupDestroyed(this);
}

void MultiToggleGroup::RegisterToggle(MultiToggle* toggle) {
    // A toggle listed twice would be counted twice against the limit.
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
        toggles_.push_back(toggle);
}

void MultiToggleGroup::UnregisterToggle(MultiToggle* toggle) {
    std::erase(toggles_, toggle);
}

bool MultiToggleGroup::ValidateToggleIsInGroup(const MultiToggle* toggle) const {
    if (toggle && std::find(toggles_.begin(), toggles_.end(), toggle) != toggles_.end())
        return true;
    std::ostringstream text;
    text << "Toggle " << (toggle ? toggle->objectName().toStdString() : std::string("null"))
         << " is not part of ToggleGroup " << static_cast<const void*>(this);
    Debug::LogError(text.str());
    return false;
}

void MultiToggleGroup::NotifyToggleOn(MultiToggle* toggle) {
    if (!ValidateToggleIsInGroup(toggle))
        return;
    SelectedToggles = {};
    for (MultiToggle* member : std::vector<MultiToggle*>(toggles_)) {
        if (member == toggle) {
            SelectedToggles.push_back(member);
            continue;
        }
        // Counted anew for each member, so only the surplus goes, in order of registration. With a
        // limit of 2, A and B on and C switched on, the count is 3: A goes off and B stays.
        if (TogglesOnCount() > maxAllowed)
            member->Set(false, false);
    }
    // Runs even when the toggle was switched without callbacks.
    if (onToggleGroupChanged)
        onToggleGroupChanged(AnyTogglesOn());
}

void MultiToggleGroup::NotifyToggleChanged(bool value) {
    if (onToggleGroupToggleChanged)
        onToggleGroupToggleChanged(value);
}

bool MultiToggleGroup::AnyTogglesOn() const {
    return TogglesOnCount() > 0;
}

int MultiToggleGroup::TogglesOnCount() const {
    return static_cast<int>(
        std::count_if(toggles_.begin(), toggles_.end(), [](const MultiToggle* toggle) { return toggle->IsOn(); }));
}

void MultiToggleGroup::SetAllTogglesOff() {
    const bool allow = allowSwitchOff_;
    // Without this the last toggle on would switch itself back on in Set.
    allowSwitchOff_ = true;
    for (MultiToggle* toggle : std::vector<MultiToggle*>(toggles_))
        toggle->Set(false, false);
    allowSwitchOff_ = allow;
}
