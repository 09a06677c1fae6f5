/*
 * Ties a FLINT integer to the lifetime of an object: copies duplicate the number, moves swap it,
 * and a pointer from get() is valid only while the object lives.
 */
#pragma once

#include <flint/fmpz.h>

// A whole number of any size (FLINT's fmpz) owned by value.
class Integer {
public:
    Integer() { fmpz_init(value_); }
    explicit Integer(slong value) { fmpz_init_set_si(value_, value); }
    Integer(const Integer& other) { fmpz_init_set(value_, other.value_); }
    Integer(Integer&& other) noexcept {
        fmpz_init(value_);
        fmpz_swap(value_, other.value_);
    }
    Integer& operator=(const Integer& other) {
        fmpz_set(value_, other.value_);
        return *this;
    }
    Integer& operator=(Integer&& other) noexcept {
        // The old number goes to the source, which frees it later.
        fmpz_swap(value_, other.value_);
        return *this;
    }
    ~Integer() { fmpz_clear(value_); }

    fmpz* get() { return value_; }
    const fmpz* get() const { return value_; }

private:
    fmpz_t value_;
};
