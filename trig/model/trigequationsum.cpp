#include "trig/model/trigequationsum.h"

#include "trig/model/trigpower.h"

namespace {

TrigSum::Function functionOf(int kind) {
    switch (kind) {
    case TrigEquation::Cos:
        return TrigSum::Function::Cos;
    case TrigEquation::Tg:
        return TrigSum::Function::Tg;
    case TrigEquation::Ctg:
        return TrigSum::Function::Ctg;
    default:
        return TrigSum::Function::Sin;
    }
}

TrigSum::Term termOf(TrigEquation& equation, int term) {
    TrigSum::Term sumTerm;
    sumTerm.coefficient = equation.TermCoefficient.at(term);
    if (sumTerm.coefficient == 0.0) {
        return sumTerm;
    }
    sumTerm.function = functionOf(equation.FunctionKind.at(term));
    roundFractionalExponent(equation.FunctionPower.at(term));
    sumTerm.power = equation.FunctionPower.at(term);
    for (int item = 1; item <= equation.ArgumentCount.at(term); ++item) {
        roundFractionalExponent(equation.ArgumentExponent.at(term, item));
        sumTerm.argument.push_back({equation.ArgumentCoefficient.at(term, item),
                                    equation.ArgumentExponent.at(term, item)});
    }
    return sumTerm;
}

bool changesOnRounding(double exponent) {
    double rounded = exponent;
    roundFractionalExponent(rounded);
    return rounded != exponent;
}

} // namespace

bool TrigEquationSum::roundingChanges(const TrigEquation& equation) {
    for (int term = 1; term <= equation.termCount(); ++term) {
        if (equation.TermCoefficient.at(term) == 0.0) {
            continue;
        }
        if (changesOnRounding(equation.FunctionPower.at(term))) {
            return true;
        }
        for (int item = 1; item <= equation.ArgumentCount.at(term); ++item) {
            if (changesOnRounding(equation.ArgumentExponent.at(term, item))) {
                return true;
            }
        }
    }
    return false;
}

TrigSum TrigEquationSum::of(TrigEquation& equation) {
    TrigSum sum;
    const int terms = equation.termCount();
    for (int term = 1; term <= terms; ++term) {
        sum.terms.push_back(termOf(equation, term));
    }
    // A term not joined to the one before starts a run over the terms joined
    // to it; the run stands under a modulus when its last term carries a
    // mark, and the sign typed before its first term rules it.
    for (int term = 1; term <= terms; ++term) {
        if (equation.isJoined(term)) {
            continue;
        }
        int last = term;
        while (equation.isJoined(last + 1)) {
            ++last;
        }
        if (equation.ModulusSign.at(last) != TrigEquation::NoModulus) {
            sum.moduli.push_back(
                {term - 1, last - 1, equation.ModulusSign.at(term) == TrigEquation::ModulusMinus});
        }
    }
    sum.freeTerm = equation.freeTerm();
    return sum;
}
