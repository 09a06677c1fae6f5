/*
 * Translates parts of a TrigEquation record for the exact solve: function codes, modulus runs, and
 * whether the power rule's rounding would alter an exponent. The functions share no state and only
 * read the record. Record terms count from 1, while the runs handed out count from 0.
 */
#include "trig/model/trigequationsum.h"

#include "trig/model/trigpower.h"

TrigSum::Function TrigEquationSum::functionOf(int kind) {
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

namespace {

// Works on a copy because roundFractionalExponent writes in place: 0.333 becomes 0.33 and counts
// as changed, 0.5 does not.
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

std::vector<TrigSum::Modulus> TrigEquationSum::moduliOf(const TrigEquation& equation) {
    std::vector<TrigSum::Modulus> moduli;
    const int terms = equation.termCount();
    for (int term = 1; term <= terms; ++term) {
        if (equation.isJoined(term)) {
            continue;
        }
        int last = term;
        // The walk stops only where isJoined says no, so it must also answer no for termCount() +
        // 1.
        while (equation.isJoined(last + 1)) {
            ++last;
        }
        if (equation.ModulusSign.at(last) != TrigEquation::NoModulus) {
            // Terms 2 and 3 joined under one modulus give {1, 2, sign}.
            moduli.push_back(
                {term - 1, last - 1, equation.ModulusSign.at(term) == TrigEquation::ModulusMinus});
        }
    }
    return moduli;
}
