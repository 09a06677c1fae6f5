/*
 * Keeps the free coefficient's position in step with the sub-term list.
 */
#include "trig/input/trigtermshape.h"

void TrigTermShape::appendSubTerm(SubTermKind kind) {
    subTerms_.push_back(kind);
    if (kind == SubTermKind::FreeCoefficient) {
        freePosition_ = subTermCount();
    }
}

void TrigTermShape::removeLastSubTerm() {
    if (subTerms_.empty()) {
        return;
    }
    // Compared before the pop, while the count still equals the last position.
    if (freePosition_ == subTermCount()) {
        freePosition_ = 0;
    }
    subTerms_.pop_back();
}
