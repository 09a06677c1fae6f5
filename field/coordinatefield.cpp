/*
 * Puts off creating the image until first use; a null image_ means that nothing is drawn yet and
 * that a drawing may be waiting in pending_.
 */
#include "field/coordinatefield.h"

#include <utility>

CoordinateField::CoordinateField(int width, int height)
    : width_(width), height_(height), canvas_(image_) {}

void CoordinateField::line(int x1, int y1, int x2, int y2) {
    canvas().moveTo(x1, y1);
    canvas_.lineTo(x2, y2);
}

void CoordinateField::drawWhenUsed(Drawing drawing) {
    if (image_.isNull()) {
        pending_ = std::move(drawing);
        return;
    }
    drawing(*this);
}

void CoordinateField::makePixels() const {
    if (!image_.isNull()) {
        return;
    }
    image_ = QImage(width_, height_, QImage::Format_RGB32);
    image_.fill(Qt::white);
    if (pending_) {
        // The image already exists and pending_ is emptied first, so the drawing's own canvas()
        // calls return from makePixels at once instead of starting it again.
        const Drawing drawing = std::exchange(pending_, nullptr);
        drawing(const_cast<CoordinateField&>(*this));
    }
}
