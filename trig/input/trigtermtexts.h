#pragma once

#include "trig/input/markstate.h"
#include "trig/input/subtermkind.h"

#include <QString>

#include <vector>

// The texts of one argument sub-term: the free coefficient has no exponent box.
struct TrigSubTermTexts {
    SubTermKind kind = SubTermKind::X;
    QString coefficient;
    QString exponent;
};

// What the commit reads of one term of the dialog.
struct TrigTermTexts {
    QString coefficient;
    QString functionExponent;
    // The function label's caption.
    QString function;
    QString argument;
    QString xExponent;
    std::vector<TrigSubTermTexts> subTerms;
    MarkState mark = MarkState::Absent;
    // The sign box of the mark; read only while the term carries one.
    QString sign;
};
