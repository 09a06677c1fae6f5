/*
 * Draws equations and recorded graphs as pixel lines around the field's origin. drawEquation uses
 * the shape already held by the equation, while drawStoredGraph works out the same shape from the
 * record's terms; both then go through drawCurve or drawStraightLine. Values become rows in
 * rowOffset. The pen colour is canvas state: drawEquation expects it to be set, and
 * drawStoredGraph sets it and leaves it changed.
 */
#include "algebra/model/graphpainter.h"

#include "platform/numbers.h"

#include <cmath>
#include <span>
#include <stdexcept>

namespace {

// With a negative exponent the segments ending at these offsets are left out.
constexpr int GapFirst = -1;
constexpr int GapLast = 2;

template <typename Value>
void drawCurve(CoordinateField& field, const AxisScale& scale, Value value, bool withGap) {
    Canvas& canvas = field.canvas();
    const int reach = (scale.TickCountX - 1) * scale.TickSpacingX;
    bool havePoint = false;
    // One step is one pixel column. With 20 pixels per tick and ScaleX 1, p = 30 gives x = 1.5.
    for (int p = -reach; p <= reach; ++p) {
        const double x = static_cast<double>(p) / scale.TickSpacingX * scale.ScaleX;
        const double v = value(x);
        // Forgetting the last point makes the next finite one a fresh start, so no segment bridges
        // the hole.
        if (!std::isfinite(v)) {
            havePoint = false;
            continue;
        }
        const int column = field.cx() + p;
        const int row = field.cy() - GraphPainter::rowOffset(scale, v);
        // The pen still moves inside the gap, so drawing stops at offset −2 and resumes with the
        // segment from 2 to 3.
        const bool inGap = withGap && p >= GapFirst && p <= GapLast;
        if (havePoint && !inGap) {
            canvas.lineTo(column, row);
        }
        canvas.moveTo(column, row);
        havePoint = true;
    }
}

void drawStraightLine(CoordinateField& field, const AxisScale& scale, double slope,
                      double freeTerm) {
    const int k = scale.TickCountX - 1;
    const int reach = k * scale.TickSpacingX;
    // With k = 10, slope 0.5, ScaleX 1 and a free term of 0.3, the ends 5.3 and −4.7 become 5 and
    // −5.
    const double right = Numbers::roundHalfEven(k * slope * scale.ScaleX + freeTerm);
    const double left = Numbers::roundHalfEven(-k * slope * scale.ScaleX + freeTerm);
    if (std::isnan(right) || std::isnan(left)) {
        return;
    }
    field.line(field.cx() + reach, field.cy() - GraphPainter::rowOffset(scale, right),
               field.cx() - reach, field.cy() - GraphPainter::rowOffset(scale, left));
}

} // namespace

int GraphPainter::rowOffset(const AxisScale& scale, double value) {
    const double rows = Numbers::roundHalfEven(scale.TickSpacingY / scale.ScaleY * value);
    // Written as a negation so that NaN lands here too and gives −RowClamp. Both limits must be
    // applied before the cast, since converting an out-of-range double to int is undefined.
    if (!(rows < RowClamp)) {
        return rows > 0 ? RowClamp : -RowClamp;
    }
    if (rows < -RowClamp) {
        return -RowClamp;
    }
    return static_cast<int>(rows);
}

void GraphPainter::drawEquation(CoordinateField& field, const AxisScale& scale,
                                const AlgebraicEquation& equation) {
    if (equation.IsCurve) {
        drawCurve(
            field, scale, [&equation](double x) { return equation.Evaluate(x); },
            equation.hasNegativeExponent());
    } else {
        drawStraightLine(field, scale, equation.Slope, equation.FreeTerm);
    }
}

void GraphPainter::drawStoredGraph(CoordinateField& field, const AxisScale& scale,
                                   const PlotRecord& record) {
    // Checked before the count is used to slice the tables.
    if (record.TermCount < 0 || record.TermCount > PlotRecord::TermCapacity) {
        throw std::out_of_range("TermCount beyond the stored terms");
    }
    const auto coefficients = record.Coefficients.first(record.xTermCount());
    const auto exponents = record.Exponents.first(record.xTermCount());
    const std::size_t count = coefficients.size();
    const double freeTerm = record.freeTerm();
    bool isCurve = false;
    bool withGap = false;
    double slope = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        // The same rule as updateShape: an exponent other than 1 makes a curve, and a record
        // without x terms is a level line.
        isCurve = isCurve || exponents[i] != 1;
        withGap = withGap || exponents[i] < 0;
        if (exponents[i] == 1) {
            slope = coefficients[i];
        }
    }
    field.canvas().setPenColor(record.Color);
    if (isCurve) {
        drawCurve(
            field, scale,
            [&](double x) {
                return AlgebraicEquation::sumOfTerms(coefficients, exponents, freeTerm, x);
            },
            withGap);
    } else {
        drawStraightLine(field, scale, slope, freeTerm);
    }
}

void GraphPainter::drawStoredGraphs(CoordinateField& field, const AxisScale& scale,
                                    const PlotHistory& history) {
    // Later graphs are painted over earlier ones, and the pen ends in the last record's colour.
    for (int record = 1; record <= history.GraphCount; ++record) {
        drawStoredGraph(field, scale, history.Records.at(record));
    }
}
