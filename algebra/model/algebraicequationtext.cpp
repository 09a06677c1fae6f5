/*
 * Writes an equation as one line of text by feeding its terms to a SignedSum. Both overloads end
 * in textOf, one with the compact terms of a normalised copy, the other with the x terms and free
 * term of a record.
 */
#include "algebra/model/algebraicequationtext.h"

#include "notation/signedsum.h"

namespace {

QString textOf(std::span<const double> coefficients, std::span<const double> exponents,
               double freeTerm) {
    SignedSum sum;
    // The coefficient count also indexes the exponents, so both spans must have the same length.
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        sum.addPower(coefficients[k], exponents[k]);
    }
    sum.addPower(freeTerm, 0.0);
    return sum.text() + QStringLiteral(" = 0");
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
