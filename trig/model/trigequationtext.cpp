/*
 * Turns an equation record into one line of text by walking its terms left to right in runs, a run
 * being a term and those joined after it. Each run is first written into a sum of its own, and the
 * marks on its last and first terms then decide whether that text enters the outer sum between
 * bars, in parentheses or bare. The record is only read, so exponents appear as they stand in it.
 */
#include "trig/model/trigequationtext.h"

#include "notation/signedsum.h"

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
        return {};
    }
}

// Adds the term to the sum unless it adds nothing to the equation.
void addTerm(SignedSum& sum, const TrigEquation& equation, int term) {
    const double coefficient = equation.TermCoefficient.at(term);
    const QString name = functionName(equation.FunctionKind.at(term));
    if (coefficient == 0.0 || name.isEmpty()) {
        return;
    }
    SignedSum argument;
    for (int item = 1; item <= equation.ArgumentCount.at(term); ++item) {
        argument.addPower(equation.ArgumentCoefficient.at(term, item),
                          equation.ArgumentExponent.at(term, item));
    }
    const double power = equation.FunctionPower.at(term);
    QString function = name;
    // Power 1 is left unwritten, and a negative one is put in parentheses: sin with power −2
    // starts as sin^(−2).
    if (power != 1.0) {
        const QString exponent = SignedSum::number(power);
        function +=
            power < 0 ? QStringLiteral("^(%1)").arg(exponent) : QStringLiteral("^") + exponent;
    }
    function += QStringLiteral("(%1)").arg(argument.text());
    sum.add(coefficient < 0, SignedSum::product(coefficient, function));
}

} // namespace

QString TrigEquationText::of(const TrigEquation& equation) {
    SignedSum sum;
    int first = 1;
    while (first <= equation.termCount()) {
        // A modulus covers its term alone or the run of terms joined to it.
        int last = first;
        // The loop has no bound of its own and relies on isJoined being false just past the last
        // term.
        while (equation.isJoined(last + 1)) {
            ++last;
        }
        SignedSum inner;
        for (int term = first; term <= last; ++term) {
            addTerm(inner, equation, term);
        }
        // The last term's mark closes the modulus; the first one's sign rules it.
        const bool modulus = equation.ModulusSign.at(last) != TrigEquation::NoModulus;
        const bool negated = equation.ModulusSign.at(first) == TrigEquation::ModulusMinus;
        // A run whose terms all add nothing is dropped whole, with its bars and sign.
        if (!inner.isEmpty()) {
            if (modulus) {
                sum.add(negated, QStringLiteral("|%1|").arg(inner.text()));
            } else if (negated) {
                // The parentheses make the minus cover the whole run, not just its first term.
                sum.add(true, QStringLiteral("(%1)").arg(inner.text()));
            } else if (first == last) {
                // A lone term is added again straight to the outer sum, so its own sign separates
                // it from its neighbours.
                addTerm(sum, equation, first);
            } else {
                sum.add(false, QStringLiteral("(%1)").arg(inner.text()));
            }
        }
        first = last + 1;
    }
    sum.addPower(equation.freeTerm(), 0.0);
    return sum.text() + QStringLiteral(" = 0");
}
