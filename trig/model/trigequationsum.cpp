#include "trig/model/trigequationsum.h"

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

std::vector<TrigSum::Modulus> TrigEquationSum::moduliOf(const TrigEquation& equation) {
    std::vector<TrigSum::Modulus> moduli;
    const int terms = equation.termCount();
    for (int term = 1; term <= terms; ++term) {
        if (equation.isJoined(term)) {
            continue;
        }
        int last = term;
        while (equation.isJoined(last + 1)) {
            ++last;
        }
        if (equation.ModulusSign.at(last) != TrigEquation::NoModulus) {
            moduli.push_back(
                {term - 1, last - 1, equation.ModulusSign.at(term) == TrigEquation::ModulusMinus});
        }
    }
    return moduli;
}
