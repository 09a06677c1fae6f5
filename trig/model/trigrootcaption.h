#pragma once

#include "roots/certified/certifiedtrigroot.h"

#include <QString>

// The caption of a trigonometric root as a multiple of pi, written with the
// letter p (the roots list shows it in "Symbol", where p reads as pi): "0",
// "p" and "-p" when the multiple in full reads 0, 1 or -1, otherwise the
// multiple rounded to the asked places, followed by "p".
namespace TrigRootCaption {

QString of(const CertifiedTrigRoot& root);

} // namespace TrigRootCaption
