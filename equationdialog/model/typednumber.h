#pragma once

#include "roots/certified/fraction.h"

#include <QString>

// A number as a box of an equation dialog gives it: the double the records
// keep and the exact rational its text writes, which the certified solve reads.
struct TypedNumber {
    double value = 0.0;
    Fraction exact;

    // The text as a real: the texts of Numbers::strToFloat, refused alike.
    static TypedNumber ofText(const QString& text);
    // What an empty box stands for.
    static TypedNumber whole(int value) { return {static_cast<double>(value), Fraction(value)}; }
};
