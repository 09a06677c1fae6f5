#pragma once

#include "roots/certified/fraction.h"

#include <arb.h>

// A real ball (Arb's arb_t): a midpoint and a radius that enclose a number,
// owned by value.
class ArbBall {
public:
    // Exact numbers are held to this many bits, beyond every working
    // precision of the isolation.
    static constexpr slong ExactPrecision = 448;

    ArbBall() { arb_init(value_); }
    explicit ArbBall(const Fraction& exact) {
        arb_init(value_);
        arb_set_fmpq(value_, exact.get(), ExactPrecision);
    }
    ArbBall(const ArbBall& other) {
        arb_init(value_);
        arb_set(value_, other.value_);
    }
    ArbBall(ArbBall&& other) noexcept {
        arb_init(value_);
        arb_swap(value_, other.value_);
    }
    ArbBall& operator=(const ArbBall& other) {
        arb_set(value_, other.value_);
        return *this;
    }
    ArbBall& operator=(ArbBall&& other) noexcept {
        arb_swap(value_, other.value_);
        return *this;
    }
    ~ArbBall() { arb_clear(value_); }

    arb_ptr get() { return value_; }
    arb_srcptr get() const { return value_; }

private:
    arb_t value_;
};
