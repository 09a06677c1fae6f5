/*
 * Passes each operation on exact numbers to Calcium's ca_ functions, so that callers need none of
 * Calcium's own types. A number remembers the context it was made in; the wrappers take it from
 * the result for operations and from the operand for checks, which is why callers pass numbers
 * alone. A context therefore has to be created before its numbers and freed after the last of
 * them. Checks return a three-way truth translated from Calcium's, so an undecided question stays
 * visible to the caller.
 */
#include "roots/exact/calciumbridge.h"

#include <ca.h>
#include <stdlib.h>

struct kv_exact_context_struct {
    ca_ctx_t ctx;
};

/* The context is borrowed: freeing a number leaves it alone, but the number needs it alive until
   then, since ca_clear takes it too. */
struct kv_exact_number_struct {
    ca_t value;
    kv_exact_context* context;
};

/* Whatever is neither Calcium's true nor its false becomes unknown, so an undecided check is not
   taken for a disproof. */
static kv_exact_truth truthOf(truth_t truth) {
    if (truth == T_TRUE) {
        return KV_EXACT_TRUE;
    }
    return truth == T_FALSE ? KV_EXACT_FALSE : KV_EXACT_UNKNOWN;
}

/* Serves results and operands alike. The operands of an operation must share the result's context,
   because Calcium's values refer to fields kept in it. */
#define CTX(number) ((number)->context->ctx)

kv_exact_context* kv_exact_context_new(void) {
    kv_exact_context* context = malloc(sizeof *context);
    ca_ctx_init(context->ctx);
    return context;
}

void kv_exact_context_free(kv_exact_context* context) {
    ca_ctx_clear(context->ctx);
    free(context);
}

kv_exact_number* kv_exact_number_new(kv_exact_context* context) {
    kv_exact_number* number = malloc(sizeof *number);
    number->context = context;
    ca_init(number->value, context->ctx);
    return number;
}

void kv_exact_number_free(kv_exact_number* number) {
    ca_clear(number->value, CTX(number));
    free(number);
}

void kv_exact_set(kv_exact_number* result, const kv_exact_number* x) {
    ca_set(result->value, x->value, CTX(result));
}

void kv_exact_set_fmpq(kv_exact_number* result, const fmpq_t value) {
    ca_set_fmpq(result->value, value, CTX(result));
}

void kv_exact_set_pi(kv_exact_number* result) {
    ca_pi(result->value, CTX(result));
}

void kv_exact_add(kv_exact_number* result, const kv_exact_number* x, const kv_exact_number* y) {
    ca_add(result->value, x->value, y->value, CTX(result));
}

void kv_exact_mul(kv_exact_number* result, const kv_exact_number* x, const kv_exact_number* y) {
    ca_mul(result->value, x->value, y->value, CTX(result));
}

void kv_exact_mul_fmpq(kv_exact_number* result, const kv_exact_number* x, const fmpq_t y) {
    ca_mul_fmpq(result->value, x->value, y, CTX(result));
}

void kv_exact_neg(kv_exact_number* result, const kv_exact_number* x) {
    ca_neg(result->value, x->value, CTX(result));
}

void kv_exact_pow_fmpq(kv_exact_number* result, const kv_exact_number* x, const fmpq_t y) {
    ca_pow_fmpq(result->value, x->value, y, CTX(result));
}

void kv_exact_sqrt(kv_exact_number* result, const kv_exact_number* x) {
    ca_sqrt(result->value, x->value, CTX(result));
}

void kv_exact_abs(kv_exact_number* result, const kv_exact_number* x) {
    ca_abs(result->value, x->value, CTX(result));
}

void kv_exact_sin(kv_exact_number* result, const kv_exact_number* x) {
    ca_sin(result->value, x->value, CTX(result));
}

void kv_exact_cos(kv_exact_number* result, const kv_exact_number* x) {
    ca_cos(result->value, x->value, CTX(result));
}

void kv_exact_tan(kv_exact_number* result, const kv_exact_number* x) {
    ca_tan(result->value, x->value, CTX(result));
}

void kv_exact_cot(kv_exact_number* result, const kv_exact_number* x) {
    ca_cot(result->value, x->value, CTX(result));
}

kv_exact_truth kv_exact_is_number(const kv_exact_number* x) {
    return truthOf(ca_check_is_number(x->value, CTX(x)));
}

kv_exact_truth kv_exact_is_zero(const kv_exact_number* x) {
    return truthOf(ca_check_is_zero(x->value, CTX(x)));
}

/* Calcium compares two numbers, so a temporary zero is made in x's context. The answer is stored
   first, so that the zero can be cleared on the single way out. */
kv_exact_truth kv_exact_is_positive(const kv_exact_number* x) {
    ca_t zero;
    ca_init(zero, CTX(x));
    const truth_t truth = ca_check_gt(x->value, zero, CTX(x));
    ca_clear(zero, CTX(x));
    return truthOf(truth);
}

kv_exact_truth kv_exact_is_negative(const kv_exact_number* x) {
    ca_t zero;
    ca_init(zero, CTX(x));
    const truth_t truth = ca_check_lt(x->value, zero, CTX(x));
    ca_clear(zero, CTX(x));
    return truthOf(truth);
}

/* Special values such as infinities and undefined are refused before the conversion, which leaves
   result untouched. Otherwise a complex enclosure is computed and its real part copied; the
   imaginary part is dropped, so success alone does not say that x is real. */
int kv_exact_real_enclosure(arb_t result, const kv_exact_number* x, slong prec) {
    if (ca_is_special(x->value, CTX(x))) {
        return 0;
    }
    acb_t value;
    acb_init(value);
    ca_get_acb(value, x->value, prec, CTX(x));
    arb_set(result, acb_realref(value));
    acb_clear(value);
    return 1;
}
