#pragma once

#include "platform/color.h"

#include <QImage>
#include <QPoint>
#include <QString>

// The font a canvas draws text in, by the program's own family names
// ("Arial", "Symbol", "Times New Roman", "MS Sans Serif") and point sizes.
struct CanvasFont {
    QString name = QStringLiteral("Arial");
    int size = 10;
    bool bold = false;
    ColorRef color = Colors::Black;
};

// Drawing on a field's image with exactly reproducible pixels: nothing is
// antialiased, a line leaves out its end pixel, and reading a pixel returns
// exactly the colour written there. Coordinates may lie far outside the image;
// only the visible part of a line costs time.
class Canvas {
public:
    explicit Canvas(QImage& image);

    void setPenColor(ColorRef color) { penColor_ = color; }
    ColorRef penColor() const { return penColor_; }
    void setPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    int penWidth() const { return penWidth_; }
    void setBrushColor(ColorRef color) { brushColor_ = color; }
    ColorRef brushColor() const { return brushColor_; }
    CanvasFont& font() { return font_; }
    const CanvasFont& font() const { return font_; }

    // Fills the columns x1..x2-1 of the rows y1..y2-1 with the brush colour.
    void fillRect(int x1, int y1, int x2, int y2);
    // A filled ellipse inside the box x1..x2-1, y1..y2-1: brush inside, pen outline.
    void ellipse(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y);
    // A line from the pen position to (x, y) without the end pixel; the pen moves there.
    void lineTo(int x, int y);
    QPoint penPosition() const { return QPoint(penX_, penY_); }
    // Text with its top-left corner at (x, y), on a box of the brush colour.
    void textOut(int x, int y, const QString& text);
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

    // The colour at (x, y); White outside the image.
    ColorRef pixel(int x, int y) const;

private:
    void plot(long long x, long long y, ColorRef color);

    QImage& image_;
    ColorRef penColor_ = Colors::Black;
    int penWidth_ = 1;
    ColorRef brushColor_ = Colors::White;
    CanvasFont font_;
    int penX_ = 0;
    int penY_ = 0;
};
