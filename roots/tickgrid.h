#pragma once

// The ticks of a field's x axis as the root scans count them while they walk
// the axis row: one every Spacing columns from the leftmost tick on, counted
// only from the column where the walk starts. Columns past the last drawn
// tick keep counting at the same spacing.
class TickGrid {
public:
    // spacing must be positive.
    TickGrid(int firstTick, int spacing, int walkStart);

    // How many ticks the walk has passed on reaching the column (0 before the first).
    int ticksUpTo(int column) const;
    // The column of the last tick passed on reaching the column; only meaningful
    // when ticksUpTo(column) is at least 1.
    int lastTickUpTo(int column) const;

private:
    int firstCounted_;
    int spacing_;
};
