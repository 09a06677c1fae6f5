/*
 * Computes the x position of every control on the equation line from a small record of terms,
 * sub-terms and marks. A position is the term's design place plus the part's offset plus the width
 * added by the sub-terms of earlier terms. Adding or removing terms and sub-terms changes that
 * record and reports the gained or lost width to growth_, whose step is returned to the caller; a
 * refused addition returns an empty step. Marks take no width, so changing one gives no step.
 */
#include "trig/input/trigequationlayout.h"

#include <array>

namespace {

constexpr int FirstTerm = 1;
constexpr int SecondTerm = 2;

// The design places of the coefficient boxes: EditA, EditB, and the first added
// term, which takes the place EditC has on a fresh dialog.
constexpr int FirstTermX = 16;
constexpr int SecondTermX = 208;
constexpr int AddedTermX = 400;

// Each control's offset from its term's coefficient box, in TermPart order.
using PartOffsets = std::array<int, TermPartCount>;
constexpr PartOffsets FirstTermOffsets = {0, 37, 66, 90, 101, 140, 152, 178};
constexpr PartOffsets SecondTermOffsets = {0, 38, 67, 90, 101, 138, 152, 178};
constexpr PartOffsets AddedTermOffsets = {0, 38, 66, 90, 101, 138, 152, 178};

// Where the first sub-term of a term starts. For added terms the pitch between
// terms is counted as 192 px here, so that sub-term 1 of added term K starts
// 1 + 2·(K − 1) px right of where the term's ")" stood.
constexpr int FirstTermSubTermX = 195;
constexpr int SecondTermSubTermX = 385;
constexpr int AddedTermSubTermX = 579;
constexpr int AddedSubTermTermPitch = 192;
constexpr int SubTermXLabelOffset = 39;
constexpr int SubTermExponentOffset = 51;

constexpr int FirstTermMarkX = 54;
constexpr int SecondTermMarkX = 248;
constexpr int AddedTermMarkX = 438;
constexpr int SignBoxInset = 4;

constexpr int EqualsZeroGap = 44;

} // namespace

// Adds up the extra width of the terms before this one, so it is 0 for term 1. The number may be
// one past the last term, which freeTermX uses to get the extra width of them all.
int TrigEquationLayout::offset(int term) const {
    int sum = 0;
    for (int before = 1; before < term; ++before) {
        sum += extraWidth(before);
    }
    return sum;
}

int TrigEquationLayout::basePlace(int term) const {
    if (term == FirstTerm) {
        return FirstTermX;
    }
    if (term == SecondTerm) {
        return SecondTermX;
    }
    // Term 3 is the first added one and starts at 400; term 5 starts two pitches further right.
    return AddedTermX + TermPitch * (term - FixedTermCount - 1);
}

int TrigEquationLayout::x(int term, TermPart part) const {
    const PartOffsets& offsets = term == FirstTerm    ? FirstTermOffsets
                                 : term == SecondTerm ? SecondTermOffsets
                                                      : AddedTermOffsets;
    // The term's own sub-terms stand before its ")", so of its eight controls only that one is
    // pushed right by them. For term 2 it lies at 208 + 178 = 386 plus the extra widths of terms 1
    // and 2.
    const int own = part == TermPart::CloseBracket ? extraWidth(term) : 0;
    return basePlace(term) + offsets.at(static_cast<int>(part)) + offset(term) + own;
}

int TrigEquationLayout::subTermX(int term, int subTerm) const {
    int start = AddedTermSubTermX + AddedSubTermTermPitch * (term - FixedTermCount - 1);
    if (term == FirstTerm) {
        start = FirstTermSubTermX;
    } else if (term == SecondTerm) {
        start = SecondTermSubTermX;
    }
    // Sub-term 3 of term 2 starts at 385 plus two sub-term pitches plus the extra width of term 1.
    return start + SubTermPitch * (subTerm - 1) + offset(term);
}

int TrigEquationLayout::subTermX(int term, int subTerm, SubTermPart part) const {
    const int start = subTermX(term, subTerm);
    switch (part) {
    case SubTermPart::Coefficient:
        return start;
    case SubTermPart::XLabel:
        return start + SubTermXLabelOffset;
    case SubTermPart::Exponent:
        return start + SubTermExponentOffset;
    }
    return start;
}

int TrigEquationLayout::markX(int term) const {
    // No term comes before the first, so there is no offset to add.
    if (term == FirstTerm) {
        return FirstTermMarkX;
    }
    if (term == SecondTerm) {
        return SecondTermMarkX + offset(term);
    }
    return AddedTermMarkX + TermPitch * (term - FixedTermCount - 1) + offset(term);
}

int TrigEquationLayout::signBoxX(int term) const {
    return markX(term) + SignBoxInset;
}

int TrigEquationLayout::freeTermX() const {
    // The free term stands where the next added term would start: with two added terms, at 400
    // plus two pitches plus the extra width of all four terms.
    return AddedTermX + TermPitch * addedTermCount() + offset(termCount() + 1);
}

int TrigEquationLayout::equalsZeroX() const {
    return freeTermX() + EqualsZeroGap;
}

bool TrigEquationLayout::canAddTerms(int count) const {
    // A negative count is refused, since addTerms would otherwise shrink the list; 0 is allowed.
    return count >= 0 && addedTermCount() + count <= MaxAddedTerms;
}

CentredStep TrigEquationLayout::addTerms(int count) {
    if (!canAddTerms(count)) {
        return {};
    }
    terms_.resize(terms_.size() + static_cast<std::size_t>(count));
    return growth_.change(TermPitch * count);
}

// Returns one step for each sub-term and then one for the term itself, so a term with two
// sub-terms gives three steps. The sub-terms go first, while the term still exists. With no added
// term the list is empty.
std::vector<CentredStep> TrigEquationLayout::removeLastTerm() {
    std::vector<CentredStep> steps;
    if (addedTermCount() == 0) {
        return steps;
    }
    const int last = termCount();
    while (term(last).subTermCount() > 0) {
        steps.push_back(removeLastSubTerm(last));
    }
    terms_.pop_back();
    steps.push_back(growth_.change(-TermPitch));
    return steps;
}

// Sub-terms of the two fixed terms stay, but their marks are cleared. The last step is reported
// even when there were no added terms, with a width of 0.
std::vector<CentredStep> TrigEquationLayout::removeAddedTerms() {
    std::vector<CentredStep> steps;
    for (int added = FixedTermCount + 1; added <= termCount(); ++added) {
        while (term(added).subTermCount() > 0) {
            steps.push_back(removeLastSubTerm(added));
        }
    }
    // Read before the resize, after which it would be 0.
    const int count = addedTermCount();
    terms_.resize(FixedTermCount);
    for (TrigTermShape& shape : terms_) {
        shape.setMark(MarkState::Absent);
    }
    steps.push_back(growth_.change(-TermPitch * count));
    return steps;
}

bool TrigEquationLayout::canAddSubTerm(int term) const {
    return this->term(term).subTermCount() < MaxSubTerms;
}

// Refuses a sub-term beyond MaxSubTerms and a second free coefficient in the same term.
CentredStep TrigEquationLayout::addSubTerm(int term, SubTermKind kind) {
    const TrigTermShape& shape = this->term(term);
    if (!canAddSubTerm(term) ||
        (kind == SubTermKind::FreeCoefficient && shape.hasFreeCoefficient())) {
        return {};
    }
    at(term).appendSubTerm(kind);
    return growth_.change(SubTermPitch);
}

CentredStep TrigEquationLayout::removeLastSubTerm(int term) {
    if (this->term(term).subTermCount() == 0) {
        return {};
    }
    at(term).removeLastSubTerm();
    return growth_.change(-SubTermPitch);
}

bool TrigEquationLayout::addMark(int term) {
    if (this->term(term).hasMark()) {
        return false;
    }
    at(term).setMark(MarkState::Present);
    return true;
}

MarkChange TrigEquationLayout::doubleClickMark(int term) {
    if (term == FirstTerm) {
        return MarkChange::None;
    }
    switch (this->term(term).mark()) {
    case MarkState::Absent:
        return MarkChange::None;
    case MarkState::Joined:
        at(term).setMark(MarkState::Present);
        return MarkChange::Unjoined;
    case MarkState::Present:
        break;
    }
    // A mark may join only if the term before has one; removeMark keeps the same rule when that
    // mark goes.
    if (!this->term(term - 1).hasMark()) {
        return MarkChange::None;
    }
    at(term).setMark(MarkState::Joined);
    return MarkChange::Joined;
}

// Joined marks that follow lose the mark they leaned on, so they become marks of their own, up to
// the next one that already is. With term 1 present, 2 and 3 joined and 4 present, removing mark 1
// returns 2 and 3 and stops at 4.
std::vector<int> TrigEquationLayout::removeMark(int term) {
    std::vector<int> unjoined;
    if (!this->term(term).hasMark()) {
        return unjoined;
    }
    at(term).setMark(MarkState::Absent);
    for (int later = term + 1; later <= termCount(); ++later) {
        const MarkState mark = this->term(later).mark();
        if (mark == MarkState::Present) {
            break;
        }
        if (mark == MarkState::Joined) {
            at(later).setMark(MarkState::Present);
            unjoined.push_back(later);
        }
    }
    return unjoined;
}
