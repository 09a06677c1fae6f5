#pragma once

#include <QString>

#include <vector>

// What a further summand of a term's argument is: a · x^e, or the constant
// typed into the one wide box of the free coefficient.
enum class SubTermKind { X, FreeCoefficient };

// A term's modulus mark. Joined: the term stands inside the same modulus as
// the term before it, which always carries a mark of its own.
enum class MarkState { Absent, Present, Joined };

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
