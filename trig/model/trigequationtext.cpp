/*
 * Turns the equation record into a TrigLine and lets LineWriter make the text of it. The outer
 * loop takes one run of joined terms at a time, and addTerm copies the terms that count into that
 * run's group. Exponents are written as the record holds them at the call, so a caller that wants
 * the rounded ones of the plot must draw first.
 */
#include "trig/model/trigequationtext.h"

#include "notation/linewriter.h"
#include "platform/numbers.h"

namespace {

QString functionName(int kind) {
    switch (kind) {
    case TrigEquation::Sin:
        return QStringLiteral("sin");
    case TrigEquation::Cos:
        return QStringLiteral("cos");
    case TrigEquation::Tg:
        return QStringLiteral("tg");
    case TrigEquation::Ctg:
        return QStringLiteral("ctg");
    default:
        // The empty name is the signal by which addTerm drops a term without a function.
        return {};
    }
}

LinePower argumentItem(double coefficient, double exponent) {
    LinePower item;
    item.coefficient = Numbers::floatToStr(coefficient);
    // With exponent 0 the item is a plain number, as x^0 is 1: coefficient 3 and exponent 0 give 3
    // with no x.
    if (exponent != 0.0) {
        item.hasX = true;
        item.exponent = Numbers::floatToStr(exponent);
    }
    return item;
}

// Adds the term to the group unless it adds nothing to the equation.
void addTerm(LineGroup& group, const TrigEquation& equation, int term) {
    const double coefficient = equation.TermCoefficient.at(term);
    const QString name = functionName(equation.FunctionKind.at(term));
    if (coefficient == 0.0 || name.isEmpty()) {
        return;
    }
    LineFunction function;
    function.coefficient = Numbers::floatToStr(coefficient);
    function.function = name;
    function.power = Numbers::floatToStr(equation.FunctionPower.at(term));
    for (int item = 1; item <= equation.ArgumentCount.at(term); ++item) {
        const double itemCoefficient = equation.ArgumentCoefficient.at(term, item);
        // Zero items are skipped one by one, so a term can be added with an empty argument.
        if (itemCoefficient != 0.0) {
            function.argument.push_back(
                argumentItem(itemCoefficient, equation.ArgumentExponent.at(term, item)));
        }
    }
    group.terms.push_back(function);
}

} // namespace

QString TrigEquationText::of(const TrigEquation& equation) {
    TrigLine line;
    int first = 1;
    while (first <= equation.termCount()) {
        // A modulus covers its term alone or the run of terms joined to it.
        int last = first;
        while (equation.isJoined(last + 1)) {
            ++last;
        }
        LineGroup group;
        for (int term = first; term <= last; ++term) {
            addTerm(group, equation, term);
        }
        // The last term's mark closes the modulus; the first one's sign rules it.
        if (equation.ModulusSign.at(last) != TrigEquation::NoModulus) {
            // A minus on the first term has no effect while the last term carries no mark.
            group.modulus = equation.ModulusSign.at(first) == TrigEquation::ModulusMinus
                                ? LineGroup::Modulus::Minus
                                : LineGroup::Modulus::Plus;
        }
        // A run whose terms were all dropped gives no group, even if it stood under a modulus.
        if (!group.terms.empty()) {
            line.groups.push_back(group);
        }
        first = last + 1;
    }
    if (equation.freeTerm() != 0.0) {
        line.freeTerm = Numbers::floatToStr(equation.freeTerm());
    }
    return LineWriter::trig(line);
}
