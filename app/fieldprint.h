#pragma once

#include "app/fieldreport.h"

class QImage;
class QPaintDevice;

// One printed page: the field's picture as large as the page's width allows
// (at most two thirds of its height), scaled without smoothing so every pixel
// keeps its one colour, and under it the equation and the roots.
namespace FieldPrint {

// False when the device cannot be painted on (a file that cannot be written).
bool paint(QPaintDevice& device, const QImage& field, const FieldReport& report);

} // namespace FieldPrint
