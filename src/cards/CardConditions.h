#pragma once

#include <string>
#include <string_view>

// The condition lists a card and its options, events and upgrades carry: what the card gives,
// what a player needs for it, what shields a player from it and what it takes away. They are
// compared with the players' lower-cased variables, so they are stored lower-cased.
class CardConditions {
public:
    const std::string& give() const { return give_; }
    void setGive(std::string_view give);
    const std::string& need() const { return need_; }
    void setNeed(std::string_view need);
    const std::string& shield() const { return shield_; }
    void setShield(std::string_view shield);
    const std::string& remove() const { return remove_; }
    void setRemove(std::string_view remove);

protected:
    // Saved games name these fields through the classes that carry them ("_give", "_need" ...).
    std::string give_;
    std::string need_;
    std::string shield_;
    std::string remove_;
};
