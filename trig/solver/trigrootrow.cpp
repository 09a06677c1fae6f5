/*
 * Spaces root captions along a row by estimated width, a fixed width per character rather than
 * font metrics.
 */
#include "trig/solver/trigrootrow.h"

namespace {

int reach(const QString& caption) {
    return TrigRootRow::CharacterWidth * static_cast<int>(caption.size());
}

} // namespace

int TrigRootRow::nextLeft(int previousLeft, const QString& previousCaption) {
    return reach(previousCaption) + previousLeft + Gap;
}

// Zero or negative when the last caption already fits; callers widen only on a positive result.
int TrigRootRow::excess(int lastLeft, const QString& lastCaption) {
    return reach(lastCaption) + lastLeft - FittingRight;
}
