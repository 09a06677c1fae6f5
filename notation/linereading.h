#pragma once

#include "notation/lineequation.h"

#include <QString>

// A line read as an equation of one tab: the terms the tab's dialog takes,
// with their box texts. Throws LineRefusal, saying what and where, for a line
// that is no equation (see LineParser) or that holds what the tab's dialog
// has no place for: a function or a modulus on the algebraic tab; on the
// trigonometric one a power of x or a fraction outside a function, a second
// free term, a second constant in one argument, anything but function terms
// under a modulus.
namespace LineReading {

AlgebraicLine algebraic(const QString& line);
TrigLine trig(const QString& line);

} // namespace LineReading
