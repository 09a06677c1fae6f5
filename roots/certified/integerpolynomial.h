/*
 * Ties a FLINT polynomial to the lifetime of an object, with copies that duplicate the
 * coefficients and moves that swap them, while get() lets FLINT's functions work on it in place.
 */
#pragma once

#include <flint/fmpz_poly.h>

// A polynomial with whole coefficients (FLINT's fmpz_poly) owned by value.
class IntegerPolynomial {
public:
    IntegerPolynomial() { fmpz_poly_init(value_); }
    IntegerPolynomial(const IntegerPolynomial& other) {
        fmpz_poly_init(value_);
        fmpz_poly_set(value_, other.value_);
    }
    IntegerPolynomial(IntegerPolynomial&& other) noexcept {
        fmpz_poly_init(value_);
        fmpz_poly_swap(value_, other.value_);
    }
    IntegerPolynomial& operator=(const IntegerPolynomial& other) {
        fmpz_poly_set(value_, other.value_);
        return *this;
    }
    IntegerPolynomial& operator=(IntegerPolynomial&& other) noexcept {
        fmpz_poly_swap(value_, other.value_);
        return *this;
    }
    ~IntegerPolynomial() { fmpz_poly_clear(value_); }

    fmpz_poly_struct* get() { return value_; }
    const fmpz_poly_struct* get() const { return value_; }

    // The zero polynomial has degree −1, so a loop from 0 to degree() skips it.
    slong degree() const { return fmpz_poly_degree(value_); }
    // Points into the polynomial, or is null for k above the degree.
    const fmpz* coefficient(slong k) const { return fmpz_poly_get_coeff_ptr(value_, k); }

private:
    fmpz_poly_t value_;
};
