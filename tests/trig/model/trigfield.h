/*
 * Gives tests a trigonometric field that is ready to read, along with ways to probe and paint its
 * pixels. The constructor runs the rebuild on field and scale together, and a test may call
 * rebuild() again after changing either.
 */
#pragma once

#include "field/coordinatefield.h"
#include "field/fieldrebuild.h"
#include "platform/color.h"
#include "records/axisscale.h"

// The trigonometric field as the program builds it, with its scale.
struct TrigField {
    CoordinateField field{CoordinateField::TrigWidth, CoordinateField::Height};
    AxisScale scale;

    TrigField() { rebuild(); }
    void rebuild() { FieldRebuild::rebuildTrig(field, scale); }

    int cx() const { return field.cx(); }
    int cy() const { return field.cy(); }
    ColorRef pixel(int x, int y) const { return field.canvas().pixel(x, y); }

    bool columnHas(int x, ColorRef color) const {
        for (int y = 0; y < field.height(); ++y) {
            if (pixel(x, y) == color) {
                return true;
            }
        }
        return false;
    }
    // Visits all width times height pixels, so a count covers the whole picture, axes and labels
    // included.
    int countOf(ColorRef color) const {
        int count = 0;
        for (int x = 0; x < field.width(); ++x) {
            for (int y = 0; y < field.height(); ++y) {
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
        // The right and bottom edges are exclusive, hence the + 1. The brush is put back
        // afterwards so that later drawing keeps its colour.
        canvas.fillRect(first, cy(), last + 1, cy() + 1);
        canvas.setBrushColor(brush);
    }
};
