#pragma once

#include "roots/certified/fraction.h"
#include "roots/certified/rootsverdict.h"

#include <QString>

#include <cstddef>

// The ends typed in "от" and "до" of the window "Ответ", read exactly
// (SegmentEnd), on the trigonometric tab in π; or the message that refuses
// them. Also the word the segment's list ends with.
struct SegmentEnds {
    Fraction from;
    Fraction to;
    // Empty when both ends are read and in order.
    QString refusal;

    static SegmentEnds read(const QString& from, const QString& to, bool inPi);
    // What the segment's list ends with: an identity or a stretch not
    // settled said so, "На отрезке корней нет." for none, the cap when the
    // list stops at it, else nothing.
    static QString listNote(std::size_t found, std::size_t cap, RootsVerdict verdict);
};
