#pragma once

// Calcium's headers are C only; the program reaches its exact numbers through
// this bridge. Each number belongs to the context it was made in, and every
// operation proves what it answers or says that it cannot.

#include <arb.h>
#include <flint/fmpq.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct kv_exact_context_struct kv_exact_context;
typedef struct kv_exact_number_struct kv_exact_number;

// What a check proved: true, false, or neither.
typedef enum { KV_EXACT_FALSE = 0, KV_EXACT_TRUE = 1, KV_EXACT_UNKNOWN = 2 } kv_exact_truth;

kv_exact_context* kv_exact_context_new(void);
void kv_exact_context_free(kv_exact_context* context);

kv_exact_number* kv_exact_number_new(kv_exact_context* context);
void kv_exact_number_free(kv_exact_number* number);

void kv_exact_set(kv_exact_number* result, const kv_exact_number* x);
void kv_exact_set_fmpq(kv_exact_number* result, const fmpq_t value);
void kv_exact_set_pi(kv_exact_number* result);

void kv_exact_add(kv_exact_number* result, const kv_exact_number* x, const kv_exact_number* y);
void kv_exact_mul(kv_exact_number* result, const kv_exact_number* x, const kv_exact_number* y);
void kv_exact_mul_fmpq(kv_exact_number* result, const kv_exact_number* x, const fmpq_t y);
void kv_exact_neg(kv_exact_number* result, const kv_exact_number* x);
// x^y with the principal branch; 0 to a negative power has no value.
void kv_exact_pow_fmpq(kv_exact_number* result, const kv_exact_number* x, const fmpq_t y);
void kv_exact_sqrt(kv_exact_number* result, const kv_exact_number* x);
void kv_exact_abs(kv_exact_number* result, const kv_exact_number* x);
void kv_exact_sin(kv_exact_number* result, const kv_exact_number* x);
void kv_exact_cos(kv_exact_number* result, const kv_exact_number* x);
void kv_exact_tan(kv_exact_number* result, const kv_exact_number* x);
void kv_exact_cot(kv_exact_number* result, const kv_exact_number* x);

// Whether x is a number at all (not undefined, not an infinity).
kv_exact_truth kv_exact_is_number(const kv_exact_number* x);
kv_exact_truth kv_exact_is_zero(const kv_exact_number* x);
kv_exact_truth kv_exact_is_positive(const kv_exact_number* x);
kv_exact_truth kv_exact_is_negative(const kv_exact_number* x);
// An enclosure of x's real part at about prec bits; false for no number.
int kv_exact_real_enclosure(arb_t result, const kv_exact_number* x, slong prec);

#ifdef __cplusplus
}
#endif
