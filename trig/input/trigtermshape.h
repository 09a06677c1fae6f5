#pragma once

#include "trig/input/trigtermtexts.h"

#include <vector>

// What the equation line keeps of one term beside its box texts: its argument
// sub-terms in order (numbered from 1), where its free coefficient stands and
// its modulus mark.
class TrigTermShape {
public:
    // Every argument sub-term widens the term by this much.
    static constexpr int SubTermPitch = 75;

    int subTermCount() const { return static_cast<int>(subTerms_.size()); }
    SubTermKind subTerm(int position) const { return subTerms_.at(position - 1); }
    // The 1-based position of the free coefficient, 0 while the term has none.
    int freePosition() const { return freePosition_; }
    bool hasFreeCoefficient() const { return freePosition_ != 0; }
    int extraWidth() const { return SubTermPitch * subTermCount(); }

    MarkState mark() const { return mark_; }
    bool hasMark() const { return mark_ != MarkState::Absent; }
    void setMark(MarkState mark) { mark_ = mark; }

    void appendSubTerm(SubTermKind kind);
    void removeLastSubTerm();

private:
    std::vector<SubTermKind> subTerms_;
    int freePosition_ = 0;
    MarkState mark_ = MarkState::Absent;
};
