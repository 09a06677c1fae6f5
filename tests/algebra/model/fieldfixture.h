/*
 * Gives tests a ready algebraic field together with the scale and settings it was built from, and
 * ways to read the picture back. The constructor turns the requested scales into user settings and
 * rebuilds the field from them; the readers then look at the pixels of its canvas.
 */
#pragma once

#include "field/coordinatefield.h"
#include "field/fieldrebuild.h"
#include "records/axisscale.h"
#include "records/programsettings.h"
#include "records/userscale.h"

#include <QSet>

// The algebraic field as the program builds it, with its scale.
struct AlgebraicField {
    CoordinateField field{CoordinateField::AlgebraicWidth, CoordinateField::Height};
    AxisScale scale;
    ProgramSettings settings;
    UserScale userScale;

    // The values 1 and 10 stand for "no user scale": they leave userScale untouched. Another value
    // is stored along with its Set flag before the rebuild reads both.
    explicit AlgebraicField(int scaleX = 1, int scaleY = 10) {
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
    void rebuild() { FieldRebuild::rebuildAlgebraic(field, scale, settings, userScale); }

    int cx() const { return field.cx(); }
    int cy() const { return field.cy(); }
    ColorRef pixel(int x, int y) const { return field.canvas().pixel(x, y); }

    // The columns that hold a pixel of the colour, anywhere in the picture.
    QSet<int> columnsWith(ColorRef color) const {
        // A set, so a column with several matching pixels counts once.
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
    int countOf(ColorRef color) const {
        int count = 0;
        for (int y = 0; y < field.height(); ++y) {
            for (int x = 0; x < field.width(); ++x) {
                count += pixel(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }
};
