#pragma once

#include "platform/color.h"
#include "records/axisscale.h"

#include <QImage>
#include <QString>

// A horizontal distance on the trigonometric field shown as an angle: the
// degrees followed by "  градусов  или" on the first row, the multiple of pi
// (not written when it is exactly 1), pi in "Symbol" and "  радиан" on the
// second. Both numbers are rounded to two places, halves to even.
class AnglePicture {
public:
    AnglePicture(int pixels, const AxisScale& scale);

    // The degrees as text, e.g. "90".
    const QString& degrees() const { return degrees_; }
    // The multiple of pi as text, e.g. "0,5"; "1" is measured but not written.
    const QString& multiple() const { return multiple_; }

    // Fills the whole image with the face colour and draws the two rows from
    // the base column on.
    void draw(QImage& image, int base, ColorRef face) const;
    // The two rows as the user reads them, pi written as "π".
    QString shownText() const;

private:
    bool multipleWritten() const;

    QString degrees_;
    QString multiple_;
};
