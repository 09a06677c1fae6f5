/*
 * Turns the parsed terms of a line into the box texts of one tab's dialog and refuses what that
 * tab has no place for. Both entry points let LineParser read the line first, so faults of
 * notation are reported before those of the tab. The terms are then taken in order, and the first
 * one that does not fit throws with its own place. The sign, which the parser keeps apart, goes
 * back into the coefficient's text.
 */
#include "notation/linereading.h"

#include "notation/lineparser.h"
#include "notation/linerefusal.h"

namespace {

QString quoted(const QString& text) {
    return QStringLiteral("«%1»").arg(text);
}

// The coefficient's box text: the sign before the magnitude, 1 where none was written.
QString signedText(bool negative, const QString& magnitude) {
    // "−x" has no magnitude and gives "-1"; "+2,5" gives "2,5".
    const QString written = magnitude.isEmpty() ? QStringLiteral("1") : magnitude;
    return negative ? QLatin1Char('-') + written : written;
}

// Serves constants and powers of x alike. A fraction carries its sign in the numerator and leaves
// the coefficient empty: "−1/3x^2" gives "-1", "3" and exponent "2".
LinePower powerOf(const ParsedTerm& term) {
    LinePower power;
    power.position = term.position;
    power.hasX = term.kind == ParsedTerm::Kind::Power;
    power.exponent = term.exponent;
    if (term.fraction) {
        power.fraction = true;
        power.numerator = signedText(term.negative, term.magnitude);
        power.denominator = term.denominator;
    } else {
        power.coefficient = signedText(term.negative, term.magnitude);
    }
    return power;
}

void refuseFraction(const ParsedTerm& term) {
    if (term.fraction) {
        throw LineRefusal(QStringLiteral("дробный коэффициент вводится только на алгебраической "
                                         "вкладке"),
                          term.position);
    }
}

// The parser has already refused functions and moduli inside an argument, so the terms here are
// constants or powers and powerOf can take them all.
std::vector<LinePower> argumentOf(const ParsedTerm& term) {
    std::vector<LinePower> argument;
    bool constant = false;
    for (const ParsedTerm& inner : term.inner) {
        refuseFraction(inner);
        if (inner.kind == ParsedTerm::Kind::Constant) {
            // Zeros were dropped by the parser, so "sin(x + 0 + 1)" has one constant and passes.
            if (constant) {
                throw LineRefusal(QStringLiteral("второй свободный коэффициент в аргументе %1")
                                      .arg(quoted(term.function)),
                                  inner.position);
            }
            constant = true;
        }
        argument.push_back(powerOf(inner));
    }
    return argument;
}

// The fraction check comes first because LineFunction has no field for a denominator, which would
// otherwise be lost.
LineFunction functionOf(const ParsedTerm& term) {
    refuseFraction(term);
    LineFunction function;
    function.position = term.position;
    function.coefficient = signedText(term.negative, term.magnitude);
    function.function = term.function;
    function.power = term.power;
    function.argument = argumentOf(term);
    return function;
}

// The sign before the bars becomes the kind of modulus, while the terms inside keep their signs in
// their own coefficients.
LineGroup modulusOf(const ParsedTerm& term) {
    LineGroup group;
    group.position = term.position;
    group.modulus = term.negative ? LineGroup::Modulus::Minus : LineGroup::Modulus::Plus;
    for (const ParsedTerm& inner : term.inner) {
        if (inner.kind != ParsedTerm::Kind::Function) {
            throw LineRefusal(QStringLiteral("под модулем стоят только члены с функцией"),
                              inner.position);
        }
        group.terms.push_back(functionOf(inner));
    }
    return group;
}

} // namespace

// A line whose terms are all zero constants, such as "0 = 0", is not refused here and gives an
// equation without terms.
AlgebraicLine LineReading::algebraic(const QString& line) {
    AlgebraicLine read;
    for (const ParsedTerm& term : LineParser::parse(line)) {
        switch (term.kind) {
        case ParsedTerm::Kind::Function:
            throw LineRefusal(QStringLiteral("функция %1 на алгебраической вкладке не вводится")
                                  .arg(quoted(term.function)),
                              term.position);
        case ParsedTerm::Kind::Modulus:
            throw LineRefusal(QStringLiteral("модуль на алгебраической вкладке не вводится"),
                              term.position);
        case ParsedTerm::Kind::Constant:
        case ParsedTerm::Kind::Power:
            read.terms.push_back(powerOf(term));
            break;
        }
    }
    return read;
}

TrigLine LineReading::trig(const QString& line) {
    TrigLine read;
    for (const ParsedTerm& term : LineParser::parse(line)) {
        switch (term.kind) {
        case ParsedTerm::Kind::Power:
            throw LineRefusal(QStringLiteral("на тригонометрической вкладке x стоит только в "
                                             "аргументе функции"),
                              term.position);
        case ParsedTerm::Kind::Constant:
            refuseFraction(term);
            // The text doubles as the mark that a free term was met, since signedText never
            // returns an empty one.
            if (!read.freeTerm.isEmpty()) {
                throw LineRefusal(QStringLiteral("второй свободный член"), term.position);
            }
            // A constant right of "=" arrives with its sign turned: "sin x = 0,5" gives the free
            // term "-0,5" at place 9.
            read.freeTerm = signedText(term.negative, term.magnitude);
            read.freeTermPosition = term.position;
            break;
        case ParsedTerm::Kind::Function:
            // A function outside a modulus gets a group of its own, with the same place as its
            // term; neighbouring ones are not joined.
            read.groups.push_back(
                LineGroup{term.position, LineGroup::Modulus::None, {functionOf(term)}});
            break;
        case ParsedTerm::Kind::Modulus:
            read.groups.push_back(modulusOf(term));
            break;
        }
    }
    return read;
}
