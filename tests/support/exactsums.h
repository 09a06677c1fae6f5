/*
 * Turns exact sums into readable text, building each from the fraction formatter at the top, so
 * that tests can compare whole equations as strings.
 */
#pragma once

#include "roots/certified/powersum.h"
#include "roots/certified/trigsum.h"

#include <QString>
#include <QStringList>

// Exact equations written out, to compare and to show on a failure: every
// number as p/q, "1/10x^1 + 5".
namespace ExactSums {

inline QString text(const Fraction& value) {
    return QString::fromStdString(value.toString());
}

// The free term joins the list last, so a sum without terms gives just that number, with no plus
// sign.
inline QString textOf(const PowerSum& sum) {
    QStringList terms;
    for (const PowerSum::Term& term : sum.terms) {
        terms << text(term.coefficient) + "x^" + text(term.exponent);
    }
    terms << text(sum.freeTerm);
    return terms.join(" + ");
}

// "1/10 sin^2(3x^1 + 1/2x^0) + |…|" with the moduli as [first..last, ±].
inline QString textOf(const TrigSum& sum) {
    // Indexed by the numeric value of the term's function, so the order has to follow that
    // enumeration, and a new function needs its name here.
    static const char* const Names[] = {"sin", "cos", "tg", "ctg"};
    QStringList terms;
    for (const TrigSum::Term& term : sum.terms) {
        QStringList items;
        for (const TrigSum::ArgumentItem& item : term.argument) {
            items << text(item.coefficient) + "x^" + text(item.exponent);
        }
        terms << text(term.coefficient) + " " + Names[static_cast<int>(term.function)] + "^" +
                     text(term.power) + "(" + items.join(" + ") + ")";
    }
    QStringList moduli;
    for (const TrigSum::Modulus& modulus : sum.moduli) {
        // A negative modulus over the terms 0 to 2 reads "[0..2, -]", a positive one "[0..2]".
        moduli << QStringLiteral("[%1..%2%3]")
                      .arg(modulus.first)
                      .arg(modulus.last)
                      .arg(modulus.negative ? ", -" : "");
    }
    return terms.join(" + ") + " + " + text(sum.freeTerm) + " " + moduli.join(" ");
}

} // namespace ExactSums
