#pragma once

#include "field/coordinatefield.h"
#include "field/fieldrebuild.h"
#include "platform/color.h"
#include "records/axisscale.h"
#include "records/programsettings.h"
#include "records/userscale.h"

#include <QSet>

// The coordinate field of one tab as the program builds it: the field, the
// scale its rebuild computes and the records the algebraic rebuild reads,
// rebuilt as often as asked when made (once by default).
struct FieldFixture {
    enum class Kind { Algebraic, Trig };

    explicit FieldFixture(Kind kind, int rebuilds = 1)
        : kind(kind), field(kind == Kind::Algebraic ? CoordinateField::AlgebraicWidth
                                                    : CoordinateField::TrigWidth,
                            CoordinateField::Height) {
        for (int i = 0; i < rebuilds; ++i) {
            rebuild();
        }
    }
    void rebuild() {
        if (kind == Kind::Algebraic) {
            FieldRebuild::rebuildAlgebraic(field, scale, settings, userScale);
        } else {
            FieldRebuild::rebuildTrig(field, scale);
        }
    }

    int cx() const { return field.cx(); }
    int cy() const { return field.cy(); }
    ColorRef pixel(int x, int y) const { return field.canvas().pixel(x, y); }

    // The columns that hold a pixel of the colour, anywhere in the picture.
    QSet<int> columnsWith(ColorRef color) const {
        QSet<int> columns;
        for (int y = 0; y < field.height(); ++y) {
            for (int x = 0; x < field.width(); ++x) {
                if (pixel(x, y) == color) {
                    columns.insert(x);
                }
            }
        }
        return columns;
    }
    bool columnHas(int x, ColorRef color) const {
        for (int y = 0; y < field.height(); ++y) {
            if (pixel(x, y) == color) {
                return true;
            }
        }
        return false;
    }
    int countOf(ColorRef color) const {
        int count = 0;
        for (int y = 0; y < field.height(); ++y) {
            for (int x = 0; x < field.width(); ++x) {
                count += pixel(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }
    // Paints the columns first..last of the axis row in the colour.
    void paintAxisRow(int first, int last, ColorRef color) {
        Canvas& canvas = field.canvas();
        const ColorRef brush = canvas.brushColor();
        canvas.setBrushColor(color);
        canvas.fillRect(first, cy(), last + 1, cy() + 1);
        canvas.setBrushColor(brush);
    }

    const Kind kind;
    CoordinateField field;
    AxisScale scale;
    ProgramSettings settings;
    UserScale userScale;
};

// The algebraic field at the start-up scale, or at the user's scale when one is given.
struct AlgebraicField : FieldFixture {
    explicit AlgebraicField(int scaleX = 1, int scaleY = 10) : FieldFixture(Kind::Algebraic, 0) {
        if (scaleX != 1) {
            userScale.UserScaleX = scaleX;
            userScale.UserScaleXSet = true;
        }
        if (scaleY != 10) {
            userScale.UserScaleY = scaleY;
            userScale.UserScaleYSet = true;
        }
        rebuild();
    }
};

// The trigonometric field after its rebuild.
struct TrigField : FieldFixture {
    TrigField() : FieldFixture(Kind::Trig) {}
};
