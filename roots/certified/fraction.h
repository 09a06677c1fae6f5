#pragma once

#include "platform/decimalnumber.h"

#include <flint/fmpq.h>

#include <concepts>
#include <string>

// An exact rational number (FLINT's fmpq) owned by value.
class Fraction {
public:
    Fraction() { fmpq_init(value_); }
    // A whole number, or numerator / denominator (a denominator of 0 is refused
    // with std::domain_error).
    Fraction(long numerator, long denominator = 1);
    // A double is no typed number: say which rational is meant.
    template <std::floating_point Real> Fraction(Real) = delete;
    Fraction(const Fraction& other) {
        fmpq_init(value_);
        fmpq_set(value_, other.value_);
    }
    Fraction(Fraction&& other) noexcept {
        fmpq_init(value_);
        fmpq_swap(value_, other.value_);
    }
    Fraction& operator=(const Fraction& other) {
        fmpq_set(value_, other.value_);
        return *this;
    }
    Fraction& operator=(Fraction&& other) noexcept {
        fmpq_swap(value_, other.value_);
        return *this;
    }
    ~Fraction() { fmpq_clear(value_); }

    // What the text of a real writes, exactly.
    static Fraction ofDecimal(const DecimalNumber& number);
    // The exact value of a finite double (binary: the double of 0,1 is not
    // one tenth); std::domain_error for infinities and NaN.
    static Fraction exactly(double value);

    static Fraction whole(const fmpz_t number) {
        Fraction result;
        fmpq_set_fmpz(result.get(), number);
        return result;
    }

    fmpq* get() { return value_; }
    const fmpq* get() const { return value_; }

    int sign() const { return fmpq_sgn(value_); }
    bool isWhole() const { return fmpz_is_one(fmpq_denref(value_)); }
    bool operator==(const Fraction& other) const { return fmpq_equal(value_, other.value_); }
    bool operator<(const Fraction& other) const { return fmpq_cmp(value_, other.value_) < 0; }
    bool operator<=(const Fraction& other) const { return fmpq_cmp(value_, other.value_) <= 0; }

    // Written as "p/q", or "p" for a whole number.
    std::string toString() const {
        // FLINT allocates the text here, so it has to go back through flint_free.
        char* text = fmpq_get_str(nullptr, 10, value_);
        std::string result(text);
        flint_free(text);
        return result;
    }

private:
    fmpq_t value_;
};
