#pragma once

#include "roots/certified/fraction.h"
#include "roots/exact/exactcontext.h"

#include <arb.h>

// An exact complex number of Calcium (π, √5, sin(19π/6), their sums and
// products) owned by value, in the context it was made in. Its checks say
// true only where they prove it.
class ExactNumber {
public:
    static ExactNumber rational(const ExactContext& context, const Fraction& value);
    // value · π.
    static ExactNumber piTimes(const ExactContext& context, const Fraction& value);

    ExactNumber(const ExactNumber& other);
    ExactNumber(ExactNumber&& other) noexcept;
    ExactNumber& operator=(const ExactNumber& other);
    ExactNumber& operator=(ExactNumber&& other) noexcept;
    ~ExactNumber();

    ExactNumber operator+(const ExactNumber& other) const;
    ExactNumber operator*(const ExactNumber& other) const;
    ExactNumber operator-() const;
    ExactNumber times(const Fraction& factor) const;
    // A rational in this number's context.
    ExactNumber rationalBeside(const Fraction& value) const;
    // The principal power; 0 to a negative power has no value.
    ExactNumber power(const Fraction& exponent) const;
    ExactNumber squareRoot() const;
    ExactNumber magnitude() const;
    ExactNumber sin() const;
    ExactNumber cos() const;
    ExactNumber tan() const;
    ExactNumber cot() const;

    // Proven a number (not undefined, not an infinity).
    bool isNumber() const { return kv_exact_is_number(number_) == KV_EXACT_TRUE; }
    bool isProvenZero() const { return kv_exact_is_zero(number_) == KV_EXACT_TRUE; }
    bool isProvenPositive() const { return kv_exact_is_positive(number_) == KV_EXACT_TRUE; }
    bool isProvenNegative() const { return kv_exact_is_negative(number_) == KV_EXACT_TRUE; }
    // An enclosure of the real part at about prec bits; false for no number.
    bool realEnclosure(arb_t result, slong prec) const;

private:
    using Unary = void (*)(kv_exact_number* result, const kv_exact_number* x);
    using WithFraction = void (*)(kv_exact_number* result, const kv_exact_number* x,
                                  const fmpq_t value);

    explicit ExactNumber(kv_exact_context* context);
    // The operation's result on this number, in this number's context.
    ExactNumber applied(Unary operation) const;
    ExactNumber applied(WithFraction operation, const Fraction& value) const;

    kv_exact_context* context_;
    kv_exact_number* number_;
};
