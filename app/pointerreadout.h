#pragma once

#include "field/coordinatefield.h"
#include "records/axisscale.h"

#include <QPoint>
#include <QString>

// The status bar's read-out of the point under the pointer on a field, in the
// field's units at its current scale: x and y rounded to Places decimals, and
// on the trigonometric field x also as a multiple of π, rounded to PiPlaces
// (a pixel there is 1/80 of π).
namespace PointerReadout {

constexpr int Places = 2;
constexpr int PiPlaces = 3;

// "x = 1,24; y = -3,33"
QString algebraic(const QPoint& pixel, const CoordinateField& field, const AxisScale& scale);
// "x = 1,57 (0,5π); y = 0,43"
QString trig(const QPoint& pixel, const CoordinateField& field, const AxisScale& scale);

} // namespace PointerReadout
