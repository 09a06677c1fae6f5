#pragma once

#include <QString>

#include <vector>

// One term of a line as read, before the tab decides what it may hold. A
// magnitude is a box text without its sign, empty where no number was
// written ("x", "sin x").
struct ParsedTerm {
    enum class Kind { Constant, Power, Function, Modulus };

    Kind kind = Kind::Constant;
    int position = 0;
    bool negative = false;
    QString magnitude;
    bool fraction = false;
    QString denominator;
    // The power of x of a Power term, empty for x alone.
    QString exponent;
    // A Function term's name ("sin", "cos", "tg", "ctg") and power.
    QString function;
    QString power;
    // A Function term's argument, or the terms under a Modulus.
    std::vector<ParsedTerm> inner;
};

// The terms of a line: those of the left-hand side, then those of the
// right-hand side with their signs turned; constants of value 0 left out.
using ParsedLine = std::vector<ParsedTerm>;
