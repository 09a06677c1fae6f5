#include "algebra/model/algebraicequationtext.h"

#include "notation/signedsum.h"

QString AlgebraicEquationText::of(const AlgebraicEquation& equation) {
    // The terms as the plot will see them; normalising a copy leaves the
    // record as it is.
    AlgebraicEquation normalised = equation;
    normalised.Normalize();
    SignedSum sum;
    for (int k = 1; k <= normalised.CompactCount; ++k) {
        sum.addPower(normalised.compactCoefficient(k), normalised.compactExponent(k));
    }
    sum.addPower(normalised.FreeTerm, 0.0);
    return sum.text() + QStringLiteral(" = 0");
}
