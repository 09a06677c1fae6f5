#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QPoint>

// One drawing surface of the main window. Its pixels are the only record of
// what has been drawn: the plots draw into it and the searches read it back.
class CoordinateField {
public:
    CoordinateField(int width, int height);
    CoordinateField(const CoordinateField&) = delete;
    CoordinateField& operator=(const CoordinateField&) = delete;

    static constexpr int AlgebraicWidth = 638;
    static constexpr int TrigWidth = 646;
    static constexpr int Height = 579;
    // The x axis runs from this column to its arrow tip, XAxisRightMargin
    // columns before the right edge; the algebraic search walks all of it.
    static constexpr int XAxisLeft = 30;
    static constexpr int XAxisRightMargin = 15;

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    // The origin pixel (W div 2, H div 2).
    int cx() const { return width() / 2; }
    int cy() const { return height() / 2; }
    // The column of the x axis's arrow tip.
    int xAxisRight() const { return width() - XAxisRightMargin; }

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    const QImage& image() const { return image_; }

    // Moves the pen to (x1, y1) and draws a line to (x2, y2) in the current pen.
    void line(int x1, int y1, int x2, int y2);

private:
    QImage image_;
    Canvas canvas_;
};
