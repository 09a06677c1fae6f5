/*
 * Builds power and trigonometric sums from plain doubles for table-driven tests, passing the
 * numbers through the typed literal helpers. The metatype declarations at the end let both kinds
 * of sum travel through QTest columns.
 */
#pragma once

#include "roots/certified/powersum.h"
#include "roots/certified/trigsum.h"
#include "tests/support/typedliteral.h"

#include <QMetaType>

#include <vector>

// Textbook equations of both tabs, every number typed as its literal reads.
namespace Equations {

using Function = TrigSum::Function;
using Items = std::vector<LiteralTerm>;

// The argument x alone, coefficient 1 and exponent 1; x + 1 would be {{1, 1}, {1, 0}}.
inline const Items X = {{1, 1}};

inline PowerSum power(const std::vector<LiteralTerm>& terms, double freeTerm) {
    return typedPowerSum(terms, freeTerm);
}

inline TrigSum::Term term(double coefficient, Function function, double power = 1,
                          const Items& argument = X) {
    return typedTrigTerm(coefficient, function, power, argument);
}

inline TrigSum trig(std::vector<TrigSum::Term> terms, double freeTerm,
                    std::vector<TrigSum::Modulus> moduli = {}) {
    return {std::move(terms), std::move(moduli), typed(freeTerm)};
}

// 2sin² x − 3sin x + 1 = 0.
inline TrigSum exam() {
    return trig({term(2, Function::Sin, 2), term(-3, Function::Sin)}, 1);
}

} // namespace Equations

Q_DECLARE_METATYPE(PowerSum)
Q_DECLARE_METATYPE(TrigSum)
