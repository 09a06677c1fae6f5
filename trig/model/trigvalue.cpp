#include "trig/model/trigvalue.h"

#include "trig/model/trigpower.h"

#include <algorithm>
#include <cmath>

namespace {

// tg and ctg have a pole where cos or sin is this close to 0.
constexpr double PoleBound = 0.01;
// What a pole contributes before its power and coefficient.
constexpr double PoleValue = 10000.0;
// A value or a running sum that reaches ClampBound in magnitude is replaced by
// ClampValue with its own sign, so a graph running off to -infinity never
// comes back across the axis.
constexpr double ClampBound = 100000.0;
constexpr double ClampValue = 10000.0;

double clamped(double value) {
    return std::fabs(value) >= ClampBound ? std::copysign(ClampValue, value) : value;
}

// The argument A(x) of the term: items without a value add nothing.
double argumentOf(TrigEquation& equation, int term, double x, bool& undefined) {
    double sum = 0.0;
    for (int item = 1; item <= equation.ArgumentCount.at(term); ++item) {
        const auto power = TrigPower(x, equation.ArgumentExponent.at(term, item));
        if (power) {
            sum += equation.ArgumentCoefficient.at(term, item) * *power;
        } else {
            undefined = true;
        }
    }
    return sum;
}

double functionOf(int kind, double argument, bool& undefined) {
    switch (kind) {
    case TrigEquation::Sin:
        return std::sin(argument);
    case TrigEquation::Cos:
        return std::cos(argument);
    case TrigEquation::Tg:
        if (std::fabs(std::cos(argument)) <= PoleBound) {
            undefined = true;
            return PoleValue;
        }
        return std::tan(argument);
    case TrigEquation::Ctg:
        if (std::fabs(std::sin(argument)) < PoleBound) {
            undefined = true;
            return PoleValue;
        }
        return std::cos(argument) / std::sin(argument);
    default:
        // A term that names no function of ours has no value to add.
        return 0.0;
    }
}

// c * F(A(x)) ^ p for a term whose coefficient is not 0.
double termValue(TrigEquation& equation, int term, double x, bool& undefined) {
    const double argument = argumentOf(equation, term, x, undefined);
    double value = clamped(functionOf(equation.FunctionKind.at(term), argument, undefined));
    if (const auto power = TrigPower(value, equation.FunctionPower.at(term))) {
        value = *power;
    } else {
        undefined = true;
    }
    return equation.TermCoefficient.at(term) * value;
}

} // namespace

TrigPoint TrigValue(TrigEquation& equation, double x) {
    double sum = 0.0;
    // The terms of an open modulus group before the current one, and the
    // sign typed before the group's first term, which rules the whole group.
    double group = 0.0;
    int groupSign = TrigEquation::NoModulus;
    double value = 0.0;
    double magnitude = 0.0;
    bool undefined = false;

    for (int term = 1; term <= equation.termCount() && !undefined; ++term) {
        const bool joined = equation.isJoined(term);
        const bool nextJoined = equation.isJoined(term + 1);
        if (nextJoined && !joined) {
            groupSign = equation.ModulusSign.at(term);
        }
        if (joined) {
            group += value;
        }
        const double coefficient = equation.TermCoefficient.at(term);
        value = coefficient == 0.0 ? 0.0 : termValue(equation, term, x, undefined);
        // |c| * max(1, |F^p|), as |c * F^p| is what the term gives.
        magnitude += std::max(std::fabs(coefficient), std::fabs(value));
        if (nextJoined) {
            continue;
        }
        const int sign = equation.ModulusSign.at(term);
        if (!joined) {
            if (sign != TrigEquation::NoModulus) {
                value = std::fabs(value);
            }
            if (sign == TrigEquation::ModulusMinus) {
                value = -value;
            }
        } else {
            if (sign != TrigEquation::NoModulus) {
                value = std::fabs(group + value);
            }
            group = 0.0;
            if (groupSign == TrigEquation::ModulusMinus) {
                value = -value;
            }
        }
        sum = clamped(sum + value);
    }

    const double result = sum + equation.freeTerm();
    magnitude += std::fabs(equation.freeTerm());
    // A sum that is no number (an argument too large for the functions) has no point.
    return {result, undefined || std::isnan(result), magnitude};
}
