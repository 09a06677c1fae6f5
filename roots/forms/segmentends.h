#pragma once

#include "roots/certified/fraction.h"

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
    // "На отрезке корней нет." for none, the cap when the list stops at it, else empty.
    static QString listNote(std::size_t found, std::size_t cap);
};
