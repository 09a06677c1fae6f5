/*
 * Wraps Arb's binary floating number so that copies, moves and destruction manage its memory.
 * Interval ends are held this way because halving them needs no rounding, so comparisons and signs
 * at the ends are exact.
 */
#pragma once

#include "roots/certified/fraction.h"

#include <arf.h>

// An exact binary fraction (Arb's arf_t) owned by value: the ends of the
// brackets that the ball isolation splits.
class Dyadic {
public:
    Dyadic() { arf_init(value_); }
    explicit Dyadic(double value) {
        arf_init(value_);
        arf_set_d(value_, value);
    }
    Dyadic(const Dyadic& other) {
        arf_init(value_);
        arf_set(value_, other.value_);
    }
    Dyadic(Dyadic&& other) noexcept {
        arf_init(value_);
        arf_swap(value_, other.value_);
    }
    Dyadic& operator=(const Dyadic& other) {
        arf_set(value_, other.value_);
        return *this;
    }
    Dyadic& operator=(Dyadic&& other) noexcept {
        // The source takes over the old value and frees it when it is destroyed itself.
        arf_swap(value_, other.value_);
        return *this;
    }
    ~Dyadic() { arf_clear(value_); }

    arf_ptr get() { return value_; }
    arf_srcptr get() const { return value_; }

    bool operator==(const Dyadic& other) const { return arf_equal(value_, other.value_); }
    bool operator<(const Dyadic& other) const { return arf_cmp(value_, other.value_) < 0; }
    bool operator<=(const Dyadic& other) const { return arf_cmp(value_, other.value_) <= 0; }

    // The point halfway between a and b, exactly.
    static Dyadic midpoint(const Dyadic& a, const Dyadic& b) {
        Dyadic result;
        // Exact precision keeps every bit of the sum, and scaling by 2^-1 changes just the
        // exponent: 1 and 2 give 3, then 1.5.
        arf_add(result.value_, a.value_, b.value_, ARF_PREC_EXACT, ARF_RND_DOWN);
        arf_mul_2exp_si(result.value_, result.value_, -1);
        return result;
    }

    Fraction toFraction() const {
        Fraction result;
        // Needs a finite value, since infinities and NaN are no rationals.
        arf_get_fmpq(result.get(), value_);
        return result;
    }

private:
    arf_t value_;
};
