/*
 * Clears and refills the table slots of one term, with ArgumentCount telling how many argument
 * entries are in use.
 */
#include "trig/model/trigequation.h"

bool TrigEquation::isJoined(int term) const {
    // With ExtraTermCount 1, term 4 gives false before the table is read.
    return term <= termCount() && ModulusJoined.at(term) == Joined;
}

void TrigEquation::resetTerm(int term) {
    ModulusSign.at(term) = NoModulus;
    TermCoefficient.at(term) = 0.0;
    FunctionPower.at(term) = 0.0;
    ModulusJoined.at(term) = 0;
    // The old count bounds the clearing, so it is zeroed only afterwards.
    for (int item = 1; item <= ArgumentCount.at(term); ++item) {
        ArgumentCoefficient.at(term, item) = 0.0;
        ArgumentExponent.at(term, item) = 0.0;
    }
    ArgumentCount.at(term) = 0;
}

bool TrigEquation::appendArgumentItem(int term, double coefficient, double exponent) {
    int& count = ArgumentCount.at(term);
    if (count >= ArgumentSlots) {
        return false;
    }
    ++count;
    ArgumentCoefficient.at(term, count) = coefficient;
    ArgumentExponent.at(term, count) = exponent;
    return true;
}
