/*
 * Sets up a white image and draws lines on it through its canvas.
 */
#include "field/coordinatefield.h"

// image_ is declared before canvas_, so it exists when canvas_ is built on it.
CoordinateField::CoordinateField(int width, int height)
    : image_(width, height, QImage::Format_RGB32), canvas_(image_) {
    image_.fill(Qt::white);
}

void CoordinateField::line(int x1, int y1, int x2, int y2) {
    canvas_.moveTo(x1, y1);
    canvas_.lineTo(x2, y2);
}
