#pragma once

#include "cards/CardCategory.h"
#include "party/ChoiceType.h"

// A choice or a course catalogue for the seat whose turn it is: a computer opponent decides at once
// through its rules, with or without a screen; a human is shown the dialog.
class ChoiceOffer {
public:
    ChoiceOffer() = delete;

    // The choice of an education kind, an income kind, or a business or realty size. False, logged,
    // when nobody can answer it.
    static bool ToCurrentSeat(ChoiceType type);
    // The courses of an education kind: the catalogue, or the tree of the time-management courses.
    // False, logged, when nobody can answer it.
    static bool CoursesToCurrentSeat(CardCategory kind);
};
