#pragma once

#include <arb_poly.h>

// A truncated power series with ball coefficients (Arb's arb_poly_t), owned
// by value: the Taylor coefficients f^(j)/j! of a function around a ball.
class ArbSeries {
public:
    ArbSeries() { arb_poly_init(value_); }
    ArbSeries(const ArbSeries& other) {
        arb_poly_init(value_);
        arb_poly_set(value_, other.value_);
    }
    ArbSeries(ArbSeries&& other) noexcept {
        arb_poly_init(value_);
        arb_poly_swap(value_, other.value_);
    }
    ArbSeries& operator=(const ArbSeries& other) {
        arb_poly_set(value_, other.value_);
        return *this;
    }
    ArbSeries& operator=(ArbSeries&& other) noexcept {
        arb_poly_swap(value_, other.value_);
        return *this;
    }
    ~ArbSeries() { arb_poly_clear(value_); }

    arb_poly_struct* get() { return value_; }
    const arb_poly_struct* get() const { return value_; }

    slong length() const { return arb_poly_length(value_); }
    // Coefficient j; a coefficient beyond the stored ones is 0.
    void coefficient(arb_t result, slong j) const { arb_poly_get_coeff_arb(result, value_, j); }

private:
    arb_poly_t value_;
};
