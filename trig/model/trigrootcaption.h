#pragma once

#include <QString>

// The caption of a trigonometric root as a multiple of pi, written with the
// letter p (the roots list shows it in "Symbol", where p reads as pi): "0",
// "p" and "-p" for the exact multiples 0, 1 and -1, otherwise the multiple
// rounded to the given places, halves to even, followed by "p".
namespace TrigRootCaption {

QString of(double root, int precisionDigits);

} // namespace TrigRootCaption
