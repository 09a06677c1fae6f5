#pragma once

#include "field/coordinatefield.h"
#include "platform/canvas.h"

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QString>

// A text as a field shows it: its logical text and the top-left corner it was drawn at.
struct PlacedText {
    QString text;
    QPoint corner;
};
Q_DECLARE_METATYPE(PlacedText)

// Reading a field's picture back in tests: where ink is, and whether a region
// looks exactly like texts drawn alone on a blank picture.
namespace FieldProbe {

bool isWhite(const QImage& image, int x, int y);
bool isBlack(const QImage& image, int x, int y);

// The non-white columns from..to-1 of one row, and the non-white rows of one column.
QList<int> inkColumns(const QImage& image, int row, int from, int to);
QList<int> inkRows(const QImage& image, int column, int from, int to);
int inkCount(const QImage& image, const QRect& area);

// A white picture of the given size with only these texts drawn, in this order.
QImage textsAlone(QSize size, const CanvasFont& font, const QList<PlacedText>& texts);
// The box a text covers at its corner, clipped to the picture of the given size.
QRect textBox(QSize size, const CanvasFont& font, const PlacedText& text);

// The first pixel of the area where the pictures differ, described for a test
// failure message; empty when they agree on the whole area.
QString firstDifference(const QImage& actual, const QImage& expected, const QRect& area);

// What is wrong with the ticks of a field that should have X ticks at cx ± d
// and Y ticks at cy ± d for the given distances; empty when they are right.
QString tickFault(const CoordinateField& field, const QList<int>& xDistances,
                  const QList<int>& yDistances);

// The parts of a field in which only tick labels are drawn: the strip below
// the X axis (without the origin text, the Y axis and the letter x), and the
// left of the Y axis above and below the X labels.
QList<QRect> xLabelWindows(const CoordinateField& field);
QList<QRect> yLabelWindows(const CoordinateField& field);

// What is wrong when the windows of the field do not look exactly like the
// expected labels drawn alone in the font; empty when they do. Every expected
// label must reach into a window, so that none is taken as found unseen.
QString labelFault(const CoordinateField& field, const CanvasFont& font,
                   const QList<PlacedText>& expected, const QList<QRect>& windows);

} // namespace FieldProbe
