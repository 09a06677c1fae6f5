#pragma once

// A stretch of neighbouring pixels of one colour on a pixel row, by its first
// and last column (both inclusive).
struct ColorRun {
    int First = 0;
    int Last = 0;
};
