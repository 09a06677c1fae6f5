#pragma once

#include "roots/certified/ballfunction.h"
#include "roots/certified/ballpower.h"
#include "roots/certified/fraction.h"
#include "roots/certified/trigsum.h"

#include <vector>

// The left-hand side of a TrigSum by balls, read exactly: tg has no value
// where cos A = 0, ctg none where sin A = 0, and a power none outside its
// domain (see TrigSum). Moduli are taken as written, so the function is
// continuous wherever it has a value.
class TrigSumBallFunction : public BallFunction {
public:
    explicit TrigSumBallFunction(const TrigSum& sum);

    Domain enclose(arb_t value, arb_t slope, const arb_t x, slong precision) const override;
    long cost() const override;

private:
    struct Item {
        Fraction coefficient;
        BallPower power;
    };
    struct Term {
        Fraction coefficient;
        TrigSum::Function function;
        BallPower power;
        std::vector<Item> argument;
    };
    // A run of terms added together, under a modulus when modulus is set.
    struct Run {
        std::vector<Term> terms;
        bool modulus = false;
        bool negative = false;
    };

    Domain termValue(arb_t value, arb_t slope, const Term& term, const arb_t x,
                     slong precision) const;

    std::vector<Run> runs_;
    Fraction freeTerm_;
};
