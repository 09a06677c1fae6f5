#include "algebra/model/algebraicequationtext.h"

#include "notation/linewriter.h"
#include "platform/numbers.h"
#include "roots/certified/storedrational.h"

#include <flint/fmpq.h>

#include <limits>

namespace {

// A stored double as the user typed it: the decimal of the program's format
// when that reads back to it, otherwise the fraction of two whole numbers it
// stands for, so that the line reads back to the same double.
LinePower coefficientOf(double coefficient) {
    LinePower term;
    const QString decimal = Numbers::floatToStr(coefficient);
    term.coefficient = decimal;
    if (Numbers::strToFloat(decimal) == coefficient) {
        return term;
    }
    const Fraction exact = StoredRational::fromDouble(coefficient);
    const fmpz* numerator = fmpq_numref(exact.get());
    const fmpz* denominator = fmpq_denref(exact.get());
    constexpr long Largest = std::numeric_limits<int>::max();
    if (!fmpz_fits_si(numerator) || !fmpz_fits_si(denominator)) {
        return term;
    }
    const long p = fmpz_get_si(numerator);
    const long q = fmpz_get_si(denominator);
    if (p >= -Largest && p <= Largest && q <= Largest) {
        if (static_cast<double>(p) / static_cast<double>(q) == coefficient) {
            term.fraction = true;
            term.numerator = QString::number(p);
            term.denominator = QString::number(q);
        }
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
