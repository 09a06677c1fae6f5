/*
 * Reads pictures pixel by pixel and reports what it finds as positions, counts or a message, where
 * an empty message means that nothing is wrong. Ink is any pixel that is not pure white. The tick
 * check compares the ink found along a few chosen rows and columns with computed positions, while
 * the label check compares whole windows with a reference picture drawn through Canvas. Ranges
 * given as from and to leave out their end, but the edges of a QRect belong to it, hence the
 * conversions by one pixel.
 */
#include "tests/field/fieldprobe.h"

#include "platform/color.h"

#include <algorithm>

namespace {

// QImage::pixel also returns alpha in the top byte, which is 0xFF for an RGB32 picture. Without
// the mask white would read 0xFFFFFFFF and never equal WhiteRgb.
constexpr QRgb RgbMask = 0xFFFFFF;
constexpr QRgb WhiteRgb = 0xFFFFFF;
constexpr QRgb BlackRgb = 0x000000;

// Tick strokes reach 5 pixels to either side of their axis, end pixel left out.
constexpr int TickHalf = 5;
// The origin dot covers two pixels to each side of the origin.
constexpr int DotClearance = 3;
// Clear of the arrow heads, which run 30 pixels back from the far edge and
// down to row 35.
constexpr int ArrowBack = 30;
constexpr int BelowArrowY = 36;
// Scans down a column and the lower Y label window end this many rows above the bottom edge.
constexpr int AxisBottomMargin = 30;
// Label windows, relative to the origin and the image edges.
constexpr int XLabelTop = 7;
constexpr int XLabelBottom = 22;   // where the first negative Y label starts
constexpr int OriginTextLeft = 13; // the origin "0" begins this far left of the Y axis
constexpr int LetterXFromRight = 22;

// The position must lie inside the image, as nothing here checks it.
QRgb rgbAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) & RgbMask;
}

// The centre itself belongs to the result, because the other axis crosses there: centre 100 with
// distances 25 and 50 gives 50, 75, 100, 125, 150.
QList<int> around(int centre, const QList<int>& distances) {
    QList<int> positions{centre};
    for (int d : distances) {
        positions << centre - d << centre + d;
    }
    // Comparing lists depends on order, and the scans return their positions ascending.
    std::sort(positions.begin(), positions.end());
    return positions;
}

QList<int> range(int from, int to) {
    QList<int> values;
    for (int v = from; v < to; ++v) {
        values.append(v);
    }
    return values;
}

QString listText(const QList<int>& values) {
    QStringList texts;
    for (int v : values) {
        texts << QString::number(v);
    }
    return texts.join(QLatin1Char(' '));
}

QString mismatch(const QString& what, const QList<int>& actual, const QList<int>& expected) {
    if (actual == expected) {
        return {};
    }
    // All three texts go in through one call of arg, so a percent sign in one of them is not taken
    // for a place marker.
    return QStringLiteral("%1: [%2] instead of [%3]")
        .arg(what, listText(actual), listText(expected));
}

} // namespace

bool FieldProbe::isWhite(const QImage& image, int x, int y) {
    return rgbAt(image, x, y) == WhiteRgb;
}

bool FieldProbe::isBlack(const QImage& image, int x, int y) {
    return rgbAt(image, x, y) == BlackRgb;
}

QList<int> FieldProbe::inkColumns(const QImage& image, int row, int from, int to) {
    QList<int> columns;
    for (int x = from; x < to; ++x) {
        if (!isWhite(image, x, row)) {
            columns.append(x);
        }
    }
    return columns;
}

QList<int> FieldProbe::inkRows(const QImage& image, int column, int from, int to) {
    QList<int> rows;
    for (int y = from; y < to; ++y) {
        if (!isWhite(image, column, y)) {
            rows.append(y);
        }
    }
    return rows;
}

int FieldProbe::inkCount(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // right() is the last column inside the area, while inkColumns stops before its end. An
        // empty area has its bottom above its top, so the loop does not run and the count is 0.
        count += static_cast<int>(inkColumns(image, y, area.left(), area.right() + 1).size());
    }
    return count;
}

QImage FieldProbe::textsAlone(QSize size, const CanvasFont& font, const QList<PlacedText>& texts) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(image);
    canvas.font() = font;
    canvas.setBrushColor(Colors::White);
    for (const PlacedText& text : texts) {
        canvas.textOut(text.corner.x(), text.corner.y(), text.text);
    }
    return image;
}

QRect FieldProbe::textBox(QSize size, const CanvasFont& font, const PlacedText& text) {
    // The canvas needs some picture to work on, but it only measures the text here, so a single
    // pixel is enough.
    QImage scratch(1, 1, QImage::Format_RGB32);
    Canvas canvas(scratch);
    canvas.font() = font;
    const QRect box(text.corner, QSize(canvas.textWidth(text.text), canvas.textHeight(text.text)));
    // A text that lies wholly outside the picture leaves an empty box.
    return box.intersected(QRect(QPoint(0, 0), size));
}

QString FieldProbe::firstDifference(const QImage& actual, const QImage& expected,
                                    const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (rgbAt(actual, x, y) != rgbAt(expected, x, y)) {
                // The colours are padded to six hex digits, so a message reads like "(12, 7):
                // 0000ff instead of ffffff".
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(rgbAt(actual, x, y), 6, 16, QLatin1Char('0'))
                    .arg(rgbAt(expected, x, y), 6, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

// Works in two steps for each axis. Scans along the axis find where ticks stand, including any
// that should not be there; scans across each expected tick then check its length. All faults are
// collected, so one message can name several.
QString FieldProbe::tickFault(const CoordinateField& field, const QList<int>& xDistances,
                              const QList<int>& yDistances) {
    const QImage& image = field.image();
    const int cx = field.cx();
    const int cy = field.cy();
    QStringList faults;
    // Rows above the X axis, clear of the origin dot, cross the X ticks and the Y axis only.
    for (int row : {cy - TickHalf, cy - DotClearance}) {
        faults << mismatch(QStringLiteral("ink on row %1").arg(row),
                           inkColumns(image, row, 0, field.width() - ArrowBack),
                           around(cx, xDistances));
    }
    for (int column : around(cx, xDistances)) {
        if (column != cx) {
            faults << mismatch(QStringLiteral("tick at column %1").arg(column),
                               inkRows(image, column, cy - TickHalf - 1, cy + TickHalf + 1),
                               range(cy - TickHalf, cy + TickHalf));
        }
    }
    // Columns right of the Y axis, clear of the origin dot, cross the Y ticks
    // and the X axis only.
    for (int column : {cx + DotClearance, cx + TickHalf - 1}) {
        faults << mismatch(QStringLiteral("ink in column %1").arg(column),
                           inkRows(image, column, BelowArrowY, field.height() - AxisBottomMargin),
                           around(cy, yDistances));
    }
    for (int row : around(cy, yDistances)) {
        if (row != cy) {
            faults << mismatch(QStringLiteral("tick on row %1").arg(row),
                               inkColumns(image, row, cx - TickHalf - 1, cx + TickHalf + 1),
                               range(cx - TickHalf, cx + TickHalf));
        }
    }
    // mismatch returns an empty string for every scan that agrees; these must go before joining,
    // or a good field would give a text of separators.
    faults.removeAll(QString());
    return faults.join(QStringLiteral("; "));
}

QList<QRect> FieldProbe::xLabelWindows(const CoordinateField& field) {
    const int cx = field.cx();
    const int top = field.cy() + XLabelTop;
    const int bottom = field.cy() + XLabelBottom;
    // QRect built from two points includes both, hence the 1 taken off each end. With the origin
    // at (319, 289) the left window covers columns 0 to 305 and rows 296 to 310.
    return {QRect(QPoint(0, top), QPoint(cx - OriginTextLeft - 1, bottom - 1)),
            QRect(QPoint(cx + 1, top), QPoint(field.width() - LetterXFromRight - 1, bottom - 1))};
}

QList<QRect> FieldProbe::yLabelWindows(const CoordinateField& field) {
    // Y ticks begin at cx - 5, so the windows end one column before them. Whatever a label draws
    // further right is not compared.
    const int right = field.cx() - TickHalf - 1;
    return {QRect(QPoint(0, BelowArrowY), QPoint(right, field.cy() - TickHalf - 1)),
            QRect(QPoint(0, field.cy() + XLabelBottom),
                  QPoint(right, field.height() - AxisBottomMargin - 1))};
}

// First makes sure that each expected label leaves ink in some window, then compares the windows
// pixel by pixel. With no labels expected, the windows must be entirely white.
QString FieldProbe::labelFault(const CoordinateField& field, const CanvasFont& font,
                               const QList<PlacedText>& expected, const QList<QRect>& windows) {
    const QImage alone = textsAlone(field.image().size(), font, expected);
    for (const PlacedText& text : expected) {
        const QRect box = textBox(alone.size(), font, text);
        const bool seen = std::any_of(windows.begin(), windows.end(), [&](const QRect& window) {
            // A box that misses the window intersects to an empty area, which counts as no ink.
            return inkCount(alone, box.intersected(window)) > 0;
        });
        if (!seen) {
            return QStringLiteral("label %1 lies outside the windows").arg(text.text);
        }
    }
    for (const QRect& window : windows) {
        const QString difference = firstDifference(field.image(), alone, window);
        if (!difference.isEmpty()) {
            return difference;
        }
    }
    return {};
}
