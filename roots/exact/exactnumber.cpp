/*
 * Gives the bridge's numbers value semantics: each object owns one Calcium number and borrows its
 * context, which must outlive it. Operations make a fresh number in this object's context, let a
 * bridge function write into it and return it, so the operands stay as they were. The two operands
 * of a sum or product must come from the same context.
 */
#include "roots/exact/exactnumber.h"

#include <utility>

// The new number starts at zero; the factories and operations then overwrite it.
ExactNumber::ExactNumber(kv_exact_context* context)
    : context_(context), number_(kv_exact_number_new(context)) {}

ExactNumber ExactNumber::rational(const ExactContext& context, const Fraction& value) {
    ExactNumber result(context.get());
    kv_exact_set_fmpq(result.number_, value.get());
    return result;
}

ExactNumber ExactNumber::piTimes(const ExactContext& context, const Fraction& value) {
    ExactNumber result(context.get());
    kv_exact_set_pi(result.number_);
    // Result and operand may be the same number here, as Calcium allows the aliasing.
    kv_exact_mul_fmpq(result.number_, result.number_, value.get());
    return result;
}

ExactNumber::ExactNumber(const ExactNumber& other) : ExactNumber(other.context_) {
    kv_exact_set(number_, other.number_);
}

// Allocates a number and swaps it in, so the moved-from object is left with a zero of its own that
// its destructor can free.
ExactNumber::ExactNumber(ExactNumber&& other) noexcept : ExactNumber(other.context_) {
    std::swap(number_, other.number_);
}

// The copy is complete before anything changes here. After the swaps it holds the old number
// together with the old context, and its destructor frees them as a matching pair.
ExactNumber& ExactNumber::operator=(const ExactNumber& other) {
    if (this != &other) {
        ExactNumber copy(other);
        std::swap(context_, copy.context_);
        std::swap(number_, copy.number_);
    }
    return *this;
}

// Number and context travel together, since a number can only be used and cleared with its own
// context. The old value lives on in other until that is destroyed.
ExactNumber& ExactNumber::operator=(ExactNumber&& other) noexcept {
    std::swap(context_, other.context_);
    std::swap(number_, other.number_);
    return *this;
}

ExactNumber::~ExactNumber() {
    kv_exact_number_free(number_);
}

ExactNumber ExactNumber::applied(Unary operation) const {
    ExactNumber result(context_);
    operation(result.number_, number_);
    return result;
}

ExactNumber ExactNumber::applied(WithFraction operation, const Fraction& value) const {
    ExactNumber result(context_);
    operation(result.number_, number_, value.get());
    return result;
}

ExactNumber ExactNumber::operator+(const ExactNumber& other) const {
    ExactNumber result(context_);
    kv_exact_add(result.number_, number_, other.number_);
    return result;
}

ExactNumber ExactNumber::operator*(const ExactNumber& other) const {
    ExactNumber result(context_);
    kv_exact_mul(result.number_, number_, other.number_);
    return result;
}

ExactNumber ExactNumber::operator-() const {
    return applied(kv_exact_neg);
}

ExactNumber ExactNumber::times(const Fraction& factor) const {
    return applied(kv_exact_mul_fmpq, factor);
}

// Lets code that holds a number but no ExactContext, such as ExactRootCheck, make constants that
// can be added to it.
ExactNumber ExactNumber::rationalBeside(const Fraction& value) const {
    ExactNumber result(context_);
    kv_exact_set_fmpq(result.number_, value.get());
    return result;
}

ExactNumber ExactNumber::power(const Fraction& exponent) const {
    return applied(kv_exact_pow_fmpq, exponent);
}

ExactNumber ExactNumber::squareRoot() const {
    return applied(kv_exact_sqrt);
}

ExactNumber ExactNumber::magnitude() const {
    return applied(kv_exact_abs);
}

ExactNumber ExactNumber::sin() const {
    return applied(kv_exact_sin);
}

ExactNumber ExactNumber::cos() const {
    return applied(kv_exact_cos);
}

ExactNumber ExactNumber::tan() const {
    return applied(kv_exact_tan);
}

ExactNumber ExactNumber::cot() const {
    return applied(kv_exact_cot);
}

bool ExactNumber::realEnclosure(arb_t result, slong prec) const {
    return kv_exact_real_enclosure(result, number_, prec) != 0;
}
