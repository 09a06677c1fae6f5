#pragma once

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/fonts.h"

#include <QImage>
#include <QString>

// The angle picture drawn by hand as the user should see it: the face colour
// everywhere, the degrees row at (base, 0), the multiple at (base + 15, 25)
// unless it is "1", pi in "Symbol" 10 at (base + 15 + 6 * length, 23) and
// "  радиан" at (base + 25 + 6 * length, 25), the texts in "MS Sans Serif" 8.
namespace ExpectedAngle {

inline void write(Canvas& canvas, const QString& font, int size, int x, int y,
                  const QString& text) {
    canvas.font().name = font;
    canvas.font().size = size;
    canvas.textOut(x, y, text);
}

inline QImage picture(int width, int base, ColorRef face, const QString& degrees,
                      const QString& multiple) {
    constexpr int Height = 38;
    QImage image(width, Height, QImage::Format_RGB32);
    image.fill(QColor(redOf(face), greenOf(face), blueOf(face)));
    Canvas canvas(image);
    canvas.setBrushColor(face);
    const int shift = 6 * static_cast<int>(multiple.size());
    write(canvas, Fonts::MsSansSerif, 8, base, 0, degrees + QStringLiteral("  градусов  или"));
    if (multiple != QStringLiteral("1")) {
        write(canvas, Fonts::MsSansSerif, 8, base + 15, 25, multiple);
    }
    write(canvas, Fonts::Symbol, 10, base + 15 + shift, 23, QStringLiteral("p"));
    write(canvas, Fonts::MsSansSerif, 8, base + 25 + shift, 25, QStringLiteral("  радиан"));
    return image;
}

} // namespace ExpectedAngle
