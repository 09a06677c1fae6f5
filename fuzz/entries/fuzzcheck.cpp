/*
 * Reports a failed demand on stderr before aborting, and compares doubles with NaN counted equal
 * to NaN.
 */
#include "fuzz/entries/fuzzcheck.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

void FuzzCheck::require(bool holds, const char* demand) {
    if (!holds) {
        std::fprintf(stderr, "Broken: %s\n", demand);
        std::abort();
    }
}

bool FuzzCheck::same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
