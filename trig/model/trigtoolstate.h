#pragma once

// What the period and distance tools of the trigonometric field keep between
// clicks. Neither clearing the field nor a new graph resets it.
struct TrigToolState {
    // Shift + left clicks since the last completed pair: 0 or 1.
    int ShiftClickCount = 0;
    // X of the first click of the pair.
    int FirstClickX = 0;
    // The last measured distance in pixels, written by both tools.
    int MeasuredPixels = 0;
    // Pixel columns of the two roots of the last period measured.
    int PeriodFirstColumn = 0;
    int PeriodSecondColumn = 0;
};
