#pragma once

// One root of a trigonometric equation as the roots list shows it: the
// root itself and its multiple of π, rounded the two ways the captions read.
struct CertifiedTrigRoot {
    // The root in radians, the double nearest to it.
    double x = 0.0;
    // x / π rounded to the asked places (and to 15 significant digits where
    // that is coarser), halves to even: the digits of the caption.
    double piMultiple = 0.0;
    // x / π rounded to 15 significant digits alone, what the general format
    // writes of it: the caption is 0, p or -p when this reads 0, 1 or -1.
    double fullPiMultiple = 0.0;
    // Within 2^-320 of max(1, |x|) the isolation tells no two points apart:
    // a root that close to 0 has its x and its 15 digits from a point that
    // near it; the digits at the asked places are still the root's.
};
