#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QPoint>

#include <functional>

// One drawing surface of the main window. Its pixels are the only record of
// what has been drawn: the plots draw into it and the searches read it back.
// They are made when first drawn on or read, so a field nobody has looked at
// yet (the tab behind) holds no image; to every reader they are there.
class CoordinateField {
public:
    // A drawing done on the field as a whole (its rebuild).
    using Drawing = std::function<void(CoordinateField&)>;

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

    int width() const { return width_; }
    int height() const { return height_; }
    // The origin pixel (W div 2, H div 2).
    int cx() const { return width() / 2; }
    int cy() const { return height() / 2; }
    // The column of the x axis's arrow tip.
    int xAxisRight() const { return width() - XAxisRightMargin; }

    Canvas& canvas() {
        makePixels();
        return canvas_;
    }
    const Canvas& canvas() const {
        makePixels();
        return canvas_;
    }
    const QImage& image() const {
        makePixels();
        return image_;
    }

    // Moves the pen to (x1, y1) and draws a line to (x2, y2) in the current pen.
    void line(int x1, int y1, int x2, int y2);

    // Draws on the field at once if its pixels are made, otherwise as soon as
    // they are: first on white, before anything else touches them. A drawing
    // of the whole field, so a later one replaces one still waiting.
    void drawWhenUsed(Drawing drawing);

private:
    // The field is never a const object itself: the const readers only see
    // pixels that are made on their first look.
    void makePixels() const;

    int width_;
    int height_;
    mutable QImage image_;
    mutable Canvas canvas_;
    mutable Drawing pending_;
};
