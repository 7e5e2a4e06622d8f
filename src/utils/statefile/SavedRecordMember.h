#pragma once

#include "utils/statefile/StateRecordTraits.h"

// A member of a saved record that mirrors the state of a live object (a player, a lot, the settings): its name
// in the file and its field in the record, as the file's layout needs, and how a snapshot takes
// it from the live object and a rebuild gives it back. One table of these is the record's traits,
// so a member is written, snapshotted and rebuilt from the same line. A rebuild gives the members
// in the table's order, the file's order; a give sees the whole record, for a member whose
// rebuild depends on another. The object a rebuild gives to need not be the one a snapshot took
// from: a saved game is taken from the party in play and given to the copy a load plays from.
//
// The takes and gives are generic, so the table needs no definition of the live class.
template <typename Saved, typename Field, typename Take, typename Give>
struct SavedMember : StateMemberField<Saved, Field> {
    Take take;
    Give give;
};

// A live field copied as it is both ways; access gives a reference to it.
template <typename Saved, typename Field, typename Access>
constexpr auto Mirrored(const char* name, Field Saved::*field, Access access) {
    auto give = [access, field](auto& live, const Saved& saved) { access(live) = saved.*field; };
    return SavedMember<Saved, Field, Access, decltype(give)>{{name, field}, access, give};
}

// A member converted on the way: take makes the saved value from the live object, give applies
// the whole saved record's value to it.
template <typename Saved, typename Field, typename Take, typename Give>
constexpr auto Converted(const char* name, Field Saved::*field, Take take, Give give) {
    return SavedMember<Saved, Field, Take, Give>{{name, field}, take, give};
}

// A member the rebuild does not give back: the loader reads it for a purpose of its own.
template <typename Saved, typename Field, typename Take>
constexpr auto TakenOnly(const char* name, Field Saved::*field, Take take) {
    return Converted(name, field, take, [](auto&, const Saved&) {});
}

// A member the rebuild keeps as it is: the rebuilt object is a copy of the record that a loader
// goes on from.
template <typename Saved, typename Field, typename Take>
constexpr auto Kept(const char* name, Field Saved::*field, Take take) {
    return Converted(name, field, take, [field](Saved& copy, const Saved& saved) { copy.*field = saved.*field; });
}

namespace SavedRecord {

// Fills every member of the record from the live object.
template <StateRecord Saved, typename Live>
void Snapshot(Saved& saved, const Live& live) {
    ForEachStateMember<Saved>([&](const auto& member) {
        saved.*(member.field) = member.take(live);
        return true;
    });
}

// Gives every member of the record back to the live object, in the table's order.
template <StateRecord Saved, typename Live>
void Rebuild(const Saved& saved, Live& live) {
    ForEachStateMember<Saved>([&](const auto& member) {
        member.give(live, saved);
        return true;
    });
}

}  // namespace SavedRecord
