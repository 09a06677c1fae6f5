#pragma once

#include "roots/certified/arbball.h"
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

    Domain taylor(ArbSeries& series, const arb_t x, slong length, slong precision) const override;
    long cost() const override;
    // Around one pole of a term c·tg^p A or c·ctg^p A (p whole, p > 0),
    // f·den^p = c·num^p + (the rest)·den^p has a value everywhere and
    // vanishes exactly where f does (under a modulus ±|…|, times |den|^p):
    // when it excludes 0 over x, so does f.
    bool rootlessAroundPoles(const arb_t x, slong precision) const override;

private:
    // Argument items of equal exponents are added up exactly; one whose sum
    // is 0 is kept, since its power still has no value where it has none.
    // Each power of x is taken once for all the terms: power indexes powers_.
    struct Item {
        ArbBall coefficient;
        std::size_t power = 0;
    };
    // The powers of x at one ball, as series.
    struct Powers {
        std::vector<ArbSeries> series;
        std::vector<Domain> domains;
    };
    struct Term {
        ArbBall coefficient;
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

    std::size_t powerIndex(const Fraction& exponent);
    void takePowers(Powers& powers, const arb_t x, slong length, slong precision) const;
    // A series of length 1 where some points have no value: the enclosure
    // over those that have one.
    Domain argumentOf(ArbSeries& argument, const Term& term, const Powers& powers, slong length,
                      slong precision) const;
    Domain termSeries(ArbSeries& value, const Term& term, const Powers& powers, slong length,
                      slong precision) const;
    // The run's sum under its modulus, if any.
    static void takeModulus(ArbSeries& sum, const Run& run, slong precision);
    // The one term of the sum without a value somewhere in x, its run, the
    // sum of the other terms of its run and that of the rest of the sum.
    struct Pole {
        const Term* term = nullptr;
        const Run* run = nullptr;
        ArbBall runRest;
        ArbBall rest;
    };
    bool clearsPole(arb_t cleared, const Pole& pole, const Powers& powers, slong precision) const;

    std::vector<BallPower> powers_;
    std::vector<Run> runs_;
    ArbBall freeTerm_;
};
