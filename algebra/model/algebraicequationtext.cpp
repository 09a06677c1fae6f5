#include "algebra/model/algebraicequationtext.h"

#include "notation/linewriter.h"
#include "platform/numbers.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The fraction of two whole numbers of the dialog's boxes that a double was
// typed as: the first continued-fraction convergent whose quotient is the
// double itself, so the double of 1/3 is 1/3. Nothing for a double that no
// such fraction gives.
std::optional<std::pair<long long, long long>> typedFraction(double value) {
    constexpr long long Largest = std::numeric_limits<int>::max();
    long long p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    double rest = value;
    while (std::isfinite(rest) && std::fabs(rest) < static_cast<double>(Largest)) {
        const auto whole = static_cast<long long>(std::floor(rest));
        const long long p = whole * p1 + p0;
        const long long q = whole * q1 + q0;
        if (q > Largest || p > Largest || p < -Largest) {
            return std::nullopt;
        }
        if (static_cast<double>(p) / static_cast<double>(q) == value) {
            return std::make_pair(p, q);
        }
        p0 = p1;
        q0 = q1;
        p1 = p;
        q1 = q;
        rest = 1.0 / (rest - static_cast<double>(whole));
    }
    return std::nullopt;
}

// A stored double as the user typed it: the decimal of the program's format
// when that reads back to it, otherwise the fraction it was typed as, so that
// the line reads back to the same double.
LinePower coefficientOf(double coefficient) {
    LinePower term;
    const QString decimal = Numbers::floatToStr(coefficient);
    term.coefficient = decimal;
    if (Numbers::strToFloat(decimal) == coefficient) {
        return term;
    }
    if (const auto fraction = typedFraction(coefficient)) {
        term.fraction = true;
        term.numerator = QString::number(fraction->first);
        term.denominator = QString::number(fraction->second);
    }
    return term;
}

QString textOf(std::span<const double> coefficients, std::span<const double> exponents,
               double freeTerm) {
    AlgebraicLine line;
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        if (coefficients[k] == 0.0) {
            continue;
        }
        LinePower term = coefficientOf(coefficients[k]);
        if (exponents[k] != 0.0) {
            term.hasX = true;
            term.exponent = Numbers::floatToStr(exponents[k]);
        }
        line.terms.push_back(term);
    }
    if (freeTerm != 0.0) {
        line.terms.push_back(coefficientOf(freeTerm));
    }
    return LineWriter::algebraic(line);
}

} // namespace

QString AlgebraicEquationText::of(const AlgebraicEquation& equation) {
    // The terms as the plot will see them; normalising a copy leaves the
    // record as it is.
    AlgebraicEquation normalised = equation;
    normalised.Normalize();
    const auto count = static_cast<std::size_t>(normalised.CompactCount);
    return textOf(normalised.CompactCoefficients.first(count),
                  normalised.CompactExponents.first(count), normalised.FreeTerm);
}

QString AlgebraicEquationText::of(const PlotRecord& record) {
    return textOf(record.Coefficients.first(record.xTermCount()),
                  record.Exponents.first(record.xTermCount()), record.freeTerm());
}
