#include "roots/tickgrid.h"

namespace {

// Floor division for a positive divisor.
int floorDiv(int numerator, int divisor) {
    const int quotient = numerator / divisor;
    return (numerator % divisor != 0 && numerator < 0) ? quotient - 1 : quotient;
}

} // namespace

TickGrid::TickGrid(int firstTick, int spacing, int walkStart) : spacing_(spacing) {
    // The first tick at or after both the leftmost tick and the start of the walk.
    const int skipped =
        walkStart > firstTick ? floorDiv(walkStart - firstTick - 1, spacing) + 1 : 0;
    firstCounted_ = firstTick + skipped * spacing;
}

int TickGrid::ticksUpTo(int column) const {
    if (column < firstCounted_) {
        return 0;
    }
    return (column - firstCounted_) / spacing_ + 1;
}

int TickGrid::lastTickUpTo(int column) const {
    return firstCounted_ + (ticksUpTo(column) - 1) * spacing_;
}
