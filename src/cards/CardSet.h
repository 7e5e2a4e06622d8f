#pragma once

#include "cards/Card.h"
#include "cards/CardCategory.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

// A set of cards by identity, walked in insertion order: two cards with the same id are two
// members. The draws, the job ladders and the month cards depend on that order.
class CardSet {
public:
    using const_iterator = std::vector<std::shared_ptr<Card>>::const_iterator;

    // False when the card is already a member.
    bool Add(std::shared_ptr<Card> card) {
        if (Contains(card.get()))
            return false;
        cards_.push_back(std::move(card));
        return true;
    }
    // A card just made, which cannot be a member yet: the database load files thousands, and
    // the membership test of Add would make that quadratic.
    void AddNew(std::shared_ptr<Card> card) { cards_.push_back(std::move(card)); }
    bool Remove(const Card* card) {
        auto it = std::find_if(cards_.begin(), cards_.end(), [&](const auto& member) { return member.get() == card; });
        if (it == cards_.end())
            return false;
        cards_.erase(it);
        return true;
    }
    bool Contains(const Card* card) const {
        return std::any_of(cards_.begin(), cards_.end(), [&](const auto& member) { return member.get() == card; });
    }

    std::size_t size() const { return cards_.size(); }
    bool empty() const { return cards_.empty(); }
    void clear() { cards_.clear(); }
    const_iterator begin() const { return cards_.begin(); }
    const_iterator end() const { return cards_.end(); }
    const std::vector<std::shared_ptr<Card>>& cards() const { return cards_; }

private:
    std::vector<std::shared_ptr<Card>> cards_;
};

// One set per card category, indexed by CategoryIndex.
using CardDecks = std::array<CardSet, kCardCategoryCount>;
