#include "field/fieldrebuild.h"

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/numbers.h"

#include <QLatin1Char>
#include <QString>

namespace {

// The frame: axes, arrow heads, letters, the origin text and dot.
constexpr int AxisBottomMargin = 30; // the Y axis starts this far above the bottom edge
constexpr int AxisTop = 20;          // row of the Y arrow tip
constexpr int ArrowLength = 15;
constexpr int ArrowHalfWidth = 5;
constexpr int FrameFontSize = 12;
constexpr int OriginTextDx = -13;
constexpr int OriginTextDy = 1;
constexpr int LetterYDx = -17;
constexpr int LetterYRow = 15;
constexpr int LetterXFromRight = 22;
constexpr int LetterXDy = 5;
constexpr int DotBefore = 2; // the origin dot's box runs from the origin minus this ...
constexpr int DotAfter = 3;  // ... to the origin plus this, exclusive
constexpr int LabelFontSize = 10;

// Ticks: half their length, and how far before the far edge of the image they stop.
constexpr int TickHalf = 5;
constexpr int TickEndMargin = 25;

constexpr int AlgebraicSpacingX = 25;
constexpr int AlgebraicSpacingY = 30;
constexpr int TrigSpacingX = 40;
constexpr int TrigSpacingY = 70;
constexpr double TrigStepX = 0.5;      // each trigonometric X tick adds π/2
constexpr QLatin1Char PiInSymbol('p'); // the "Symbol" font shows p as π

constexpr int DefaultScaleX = 1;
constexpr int DefaultScaleY = 10;

// Columns of a number and of its negative, relative to a tick or to the origin.
struct LabelColumns {
    int positive;
    int negative;
};

// X labels lie on this row below the axis; a Y label's top is this far below its tick.
constexpr int XLabelDy = 7;
constexpr int YLabelDy = -8;

// Algebraic X labels: offsets from the tick column, by how long the numbers run.
constexpr LabelColumns ShortX{-3, -6};
constexpr LabelColumns MidX{-8, -11};
constexpr LabelColumns LongX{-9, -12};
// Unit labels of X: offsets from the origin column.
constexpr LabelColumns ShortUnitX{22, -31};
constexpr LabelColumns MidUnitX{18, -36};
constexpr LabelColumns LongUnitX{15, -40};
// Y labels and the unit labels of Y: offsets from the origin column.
constexpr LabelColumns ShortY{-30, -35};
constexpr LabelColumns LongY{-40, -45};
constexpr int UnitYDyPositive = -37;
constexpr int UnitYDyNegative = 22;
// Trigonometric X labels; the first one on the right is narrower ("0,5π").
constexpr LabelColumns TrigX{-7, -10};
constexpr int TrigFirstDx = -5;

// X scales from MidScaleXFrom to MidScaleXTo give longer numbers; from
// LongScaleXFrom on they are so long that only the odd ticks are labelled.
// The scale 50 keeps the short offsets. Y scales from LongScaleYFrom on move
// the Y numbers further left.
constexpr long long MidScaleXFrom = 5;
constexpr long long MidScaleXTo = 49;
constexpr long long LongScaleXFrom = 51;
constexpr long long LongScaleYFrom = 500;

enum class XLength { Short, Mid, Long };

XLength xLength(long long scaleX) {
    if (scaleX >= LongScaleXFrom) {
        return XLength::Long;
    }
    if (scaleX >= MidScaleXFrom && scaleX <= MidScaleXTo) {
        return XLength::Mid;
    }
    return XLength::Short;
}

LabelColumns xColumns(XLength length) {
    switch (length) {
    case XLength::Mid:
        return MidX;
    case XLength::Long:
        return LongX;
    case XLength::Short:
        break;
    }
    return ShortX;
}

LabelColumns unitXColumns(XLength length) {
    switch (length) {
    case XLength::Mid:
        return MidUnitX;
    case XLength::Long:
        return LongUnitX;
    case XLength::Short:
        break;
    }
    return ShortUnitX;
}

LabelColumns yColumns(long long scaleY) {
    return scaleY >= LongScaleYFrom ? LongY : ShortY;
}

// Tick values are products of a tick number and a 32-bit scale: they are kept
// in 64 bits so that the largest scales still print their true values.
QString integerText(long long value) {
    return QString::number(value);
}

void setLabelFont(Canvas& canvas, int size, bool bold) {
    canvas.font().size = size;
    canvas.font().bold = bold;
    canvas.font().color = Colors::Black;
}

void drawXTicks(CoordinateField& field, int d) {
    const int cx = field.cx();
    const int cy = field.cy();
    field.line(cx + d, cy - TickHalf, cx + d, cy + TickHalf);
    field.line(cx - d, cy - TickHalf, cx - d, cy + TickHalf);
}

void drawYTicks(CoordinateField& field, int d) {
    const int cx = field.cx();
    const int cy = field.cy();
    field.line(cx - TickHalf, cy - d, cx + TickHalf, cy - d);
    field.line(cx - TickHalf, cy + d, cx + TickHalf, cy + d);
}

void drawFrame(CoordinateField& field) {
    Canvas& canvas = field.canvas();
    const int w = field.width();
    const int h = field.height();
    const int cx = field.cx();
    const int cy = field.cy();

    canvas.setPenWidth(1);
    canvas.setBrushColor(Colors::White);
    canvas.setPenColor(Colors::White);
    canvas.fillRect(0, 0, w, h);
    canvas.setPenColor(Colors::Black);

    const int tipX = field.xAxisRight();
    field.line(CoordinateField::XAxisLeft, cy, tipX, cy);
    field.line(cx, h - AxisBottomMargin, cx, AxisTop);

    setLabelFont(canvas, FrameFontSize, true);
    canvas.textOut(cx + OriginTextDx, cy + OriginTextDy, QStringLiteral("0"));

    field.line(tipX, cy, tipX - ArrowLength, cy - ArrowHalfWidth);
    field.line(tipX, cy, tipX - ArrowLength, cy + ArrowHalfWidth);
    field.line(cx, AxisTop, cx - ArrowHalfWidth, AxisTop + ArrowLength);
    field.line(cx, AxisTop, cx + ArrowHalfWidth, AxisTop + ArrowLength);

    canvas.textOut(cx + LetterYDx, LetterYRow, QStringLiteral("y"));
    canvas.textOut(w - LetterXFromRight, cy + LetterXDy, QStringLiteral("x"));

    canvas.setBrushColor(Colors::Black);
    canvas.ellipse(cx - DotBefore, cy - DotBefore, cx + DotAfter, cy + DotAfter);
    canvas.setBrushColor(Colors::White);

    setLabelFont(canvas, LabelFontSize, false);
}

// Before the settings are first applied every tick is labelled with the short
// offsets; afterwards the labelling and the length of the numbers decide.
void drawXLabels(CoordinateField& field, int d, int tick, long long scaleX,
                 const ProgramSettings& settings) {
    LabelColumns columns = ShortX;
    if (settings.SettingsApplied) {
        if (!settings.LabelAxisX) {
            return;
        }
        const XLength length = xLength(scaleX);
        if (length == XLength::Long && tick % 2 == 0) {
            return;
        }
        columns = xColumns(length);
    }
    const long long value = tick * scaleX;
    const int row = field.cy() + XLabelDy;
    field.canvas().textOut(field.cx() + d + columns.positive, row, integerText(value));
    field.canvas().textOut(field.cx() - d + columns.negative, row, integerText(-value));
}

void drawYLabels(CoordinateField& field, int d, int tick, long long scaleY,
                 const ProgramSettings& settings) {
    LabelColumns columns = ShortY;
    if (settings.SettingsApplied) {
        if (!settings.LabelAxisY) {
            return;
        }
        columns = yColumns(scaleY);
    }
    const long long value = tick * scaleY;
    const int cx = field.cx();
    const int cy = field.cy();
    field.canvas().textOut(cx + columns.positive, cy - d + YLabelDy, integerText(value));
    field.canvas().textOut(cx + columns.negative, cy + d + YLabelDy, integerText(-value));
}

// An axis without tick labels still shows its scale beside the first ticks.
void drawUnitLabelsY(CoordinateField& field, long long scaleY) {
    const LabelColumns columns = yColumns(scaleY);
    const int cx = field.cx();
    const int cy = field.cy();
    field.canvas().textOut(cx + columns.positive, cy + UnitYDyPositive, integerText(scaleY));
    field.canvas().textOut(cx + columns.negative, cy + UnitYDyNegative, integerText(-scaleY));
}

void drawUnitLabelsX(CoordinateField& field, long long scaleX) {
    const LabelColumns columns = unitXColumns(xLength(scaleX));
    const int cx = field.cx();
    const int row = field.cy() + XLabelDy;
    field.canvas().textOut(cx + columns.positive, row, integerText(scaleX));
    field.canvas().textOut(cx + columns.negative, row, integerText(-scaleX));
}

// One more than the ticks that fit between the origin and the far edge.
int tickCount(int origin, int extent, int spacing) {
    int count = 1;
    for (int d = spacing; origin + d < extent - TickEndMargin; d += spacing) {
        ++count;
    }
    return count;
}

void drawAlgebraicTicks(CoordinateField& field, AxisScale& scale, const ProgramSettings& settings,
                        const UserScale& userScale) {
    const long long scaleX = userScale.UserScaleXSet ? userScale.UserScaleX : DefaultScaleX;
    const long long scaleY = userScale.UserScaleYSet ? userScale.UserScaleY : DefaultScaleY;
    scale.ScaleX = static_cast<double>(scaleX);
    scale.ScaleY = static_cast<double>(scaleY);

    scale.TickSpacingX = AlgebraicSpacingX;
    scale.TickCountX = tickCount(field.cx(), field.width(), AlgebraicSpacingX);
    for (int tick = 1; tick < scale.TickCountX; ++tick) {
        const int d = tick * AlgebraicSpacingX;
        drawXTicks(field, d);
        drawXLabels(field, d, tick, scaleX, settings);
    }

    scale.TickSpacingY = AlgebraicSpacingY;
    scale.TickCountY = tickCount(field.cy(), field.height(), AlgebraicSpacingY);
    for (int tick = 1; tick < scale.TickCountY; ++tick) {
        const int d = tick * AlgebraicSpacingY;
        drawYTicks(field, d);
        drawYLabels(field, d, tick, scaleY, settings);
    }

    if (settings.SettingsApplied && !settings.LabelAxisY) {
        drawUnitLabelsY(field, scaleY);
    }
    if (settings.SettingsApplied && !settings.LabelAxisX) {
        drawUnitLabelsX(field, scaleX);
    }
}

AxisScale trigScale(const CoordinateField& field) {
    AxisScale scale;
    scale.TickSpacingX = TrigSpacingX;
    scale.TickSpacingY = TrigSpacingY;
    scale.ScaleX = 1.0;
    scale.ScaleY = 1.0;
    scale.TickCountX = tickCount(field.cx(), field.width(), TrigSpacingX);
    scale.TickCountY = tickCount(field.cy(), field.height(), TrigSpacingY);
    return scale;
}

// The X ticks stand for multiples of π/2 and are always labelled; the font
// stays "Symbol" afterwards so that later texts show p as π too.
void drawTrigTicks(CoordinateField& field, const AxisScale& scale) {
    Canvas& canvas = field.canvas();
    const int cx = field.cx();
    const int cy = field.cy();
    canvas.font().name = Fonts::Symbol;

    for (int tick = 1; tick < scale.TickCountX; ++tick) {
        const int d = tick * scale.TickSpacingX;
        drawXTicks(field, d);
        QString text = Numbers::floatToStr(tick * TrigStepX);
        text += PiInSymbol;
        const int dx = tick == 1 ? TrigFirstDx : TrigX.positive;
        canvas.textOut(cx + d + dx, cy + XLabelDy, text);
        canvas.textOut(cx - d + TrigX.negative, cy + XLabelDy, QStringLiteral("-") + text);
    }

    for (int tick = 1; tick < scale.TickCountY; ++tick) {
        const int d = tick * scale.TickSpacingY;
        drawYTicks(field, d);
        const double value = tick * scale.ScaleY;
        canvas.textOut(cx + ShortY.positive, cy - d + YLabelDy, Numbers::floatToStr(value));
        canvas.textOut(cx + ShortY.negative, cy + d + YLabelDy, Numbers::floatToStr(-value));
    }
}

} // namespace

void FieldRebuild::rebuildAlgebraic(CoordinateField& field, AxisScale& scale,
                                    const ProgramSettings& settings, const UserScale& userScale) {
    field.canvas().font().name = Fonts::Arial;
    drawFrame(field);
    drawAlgebraicTicks(field, scale, settings, userScale);
}

void FieldRebuild::rebuildTrig(CoordinateField& field, AxisScale& scale) {
    scale = trigScale(field);
    field.drawWhenUsed([scale](CoordinateField& drawn) {
        drawn.canvas().font().name = Fonts::Arial;
        drawFrame(drawn);
        drawTrigTicks(drawn, scale);
    });
}
