/*
 * Computes where the controls of the equation line stand and how much the line widens, without
 * touching a widget. An x is a base place plus the widths gained by the terms to its left, worked
 * out anew at each call, so no stored x can go stale. Methods that alter the width change the term
 * array first and then hand the difference to growth_, whose step goes back to the caller to
 * apply. Chain marks and denominators exclude each other on one term, and both sides of that rule
 * are checked here. A refused change leaves the state as it was.
 */
#include "algebra/input/equationlayout.h"

#include <cassert>

namespace {

using Places = std::array<int, TermElementCount>;

// Base places of the elements, in TermElement order, with no fraction shown,
// no denominator and no rows.
constexpr std::array<Places, 3> FixedSlotPlaces = {{
    {24, 67, 81, 24, 61, 68, 40},
    {107, 152, 165, 107, 144, 152, 120},
    {191, 235, 247, 191, 227, 234, 205},
}};
// Slot D has no X label and no exponent box.
constexpr int NoPlace = -1;
// The two NoPlace entries keep the columns in TermElement order. With two rows the coefficient box
// lies at 273 + 84 * 2 = 441.
constexpr Places SlotDPlaces = {273, NoPlace, NoPlace, 273, 309, 316, 289};
// An extra row k lies at these places plus k pitches, so row 1 takes slot D's place.
constexpr Places RowPlaces = {189, 233, 247, 189, 227, 234, 199};
constexpr int EqualsZeroPlace = 325;

// A denominator's elements lie at 84p + 84(i - 1) plus these offsets, in
// DenominatorElement order, and then as far right as the term's X label has
// moved. Slot D's bar stands further left, under its box.
constexpr std::array<int, DenominatorElementCount> DenominatorOffsets = {-13, -60, -16, -3, -51};
constexpr int SlotDBarOffset = -53;

// Relies on TermElement counting from 0 in the order of the tables' columns: whoever reorders the
// enum has to reorder the tables too.
constexpr int index(TermElement element) {
    return static_cast<int>(element);
}

// These two stand right of the fraction's boxes, so the term's own fraction pushes them, not just
// the terms before it.
bool followsFraction(TermElement element) {
    return element == TermElement::XLabel || element == TermElement::Exponent;
}

} // namespace

const LayoutTerm& EquationLayout::term(int position) const {
    assert(position >= 1 && position <= termCount());
    return terms_[position - 1];
}

// Writable twin of term(). A width changed through it must also reach growth_, or the dialog's
// width and the places of its controls drift apart.
LayoutTerm& EquationLayout::at(int position) {
    assert(position >= 1 && position <= termCount());
    return terms_[position - 1];
}

int EquationLayout::gainedWidth(int position) const {
    const LayoutTerm& gaining = term(position);
    // The first inner term fits under the term itself. A Shown fraction and three inner terms gain
    // 40 + 84 * 2 = 208 px; without a denominator the count is 0, and the test keeps the product
    // from becoming -84.
    const int denominatorWidth =
        gaining.hasDenominator() ? TermPitch * (gaining.innerTermCount - 1) : 0;
    return gaining.extraWidth + denominatorWidth;
}

int EquationLayout::displacement(int position) const {
    int sum = 0;
    for (int before = 1; before < position; ++before) {
        sum += gainedWidth(before);
    }
    return sum;
}

int EquationLayout::labelDisplacement(int position) const {
    return displacement(position) + term(position).extraWidth;
}

int EquationLayout::basePlace(int position, TermElement element) const {
    if (position <= SlotC) {
        return FixedSlotPlaces[position - 1][index(element)];
    }
    // Slot D's position moves with the rows, so it is told from a row by comparing with slotD(),
    // not with a fixed number.
    if (position == slotD()) {
        assert(SlotDPlaces[index(element)] != NoPlace);
        return SlotDPlaces[index(element)] + TermPitch * rowCount_;
    }
    // Position 5 is row 2, whose coefficient box has its base place at 189 + 84 * 2 = 357.
    const int row = position - SlotC;
    return RowPlaces[index(element)] + TermPitch * row;
}

int EquationLayout::x(int position, TermElement element) const {
    // With a fraction Shown at A alone, A's numerator stays at 24, A's X label goes from 67 to 107
    // and B's coefficient box from 107 to 147.
    const int shift =
        followsFraction(element) ? labelDisplacement(position) : displacement(position);
    return basePlace(position, element) + shift;
}

int EquationLayout::equalsZeroX() const {
    // displacement() stops short of slot D, so D's own gain is added separately.
    return EqualsZeroPlace + TermPitch * rowCount_ + displacement(slotD()) + gainedWidth(slotD());
}

int EquationLayout::denominatorX(int position, DenominatorElement element, int inner) const {
    // Checked for the bar as well: even with the default inner of 1, a denominator must hang here.
    assert(inner >= 1 && inner <= term(position).innerTermCount);
    const int shift = labelDisplacement(position);
    if (element == DenominatorElement::Bar) {
        const int offset =
            position == slotD() ? SlotDBarOffset : DenominatorOffsets[static_cast<int>(element)];
        return TermPitch * position + offset + shift;
    }
    // The third inner coefficient under B, with nothing widened, lies at 84 * (2 + 3 - 1) - 60 =
    // 276.
    return TermPitch * (position + inner - 1) + DenominatorOffsets[static_cast<int>(element)] +
           shift;
}

// A Collapsed fraction is refused here; expandFraction() brings it back.
bool EquationLayout::canOpenFraction(int position) const {
    const FractionState state = term(position).fraction;
    return state == FractionState::None || state == FractionState::Emptied;
}

CentredStep EquationLayout::openFraction(int position) {
    if (!canOpenFraction(position)) {
        return {};
    }
    LayoutTerm& opened = at(position);
    opened.fraction = FractionState::Shown;
    opened.extraWidth = FractionWidth;
    return growth_.change(FractionWidth);
}

CentredStep EquationLayout::closeFraction(int position, bool holdsText) {
    LayoutTerm& closed = at(position);
    if (closed.fraction != FractionState::Shown) {
        return {};
    }
    closed.fraction = holdsText ? FractionState::Collapsed : FractionState::Emptied;
    closed.extraWidth = 0;
    return growth_.change(-FractionWidth);
}

CentredStep EquationLayout::expandFraction(int position) {
    LayoutTerm& expanded = at(position);
    if (expanded.fraction != FractionState::Collapsed) {
        return {};
    }
    expanded.fraction = FractionState::Shown;
    expanded.extraWidth = FractionWidth;
    return growth_.change(FractionWidth);
}

CentredStep EquationLayout::appendRow() {
    if (!canAppendRow()) {
        return {};
    }
    // Positions count from 1 and the array from 0, so terms_[oldD] is the entry just past D. D is
    // copied there before its old entry is blanked for the row; canAppendRow() keeps that index at
    // 18 or below.
    const int oldD = slotD();
    terms_[oldD] = terms_[oldD - 1];
    terms_[oldD - 1] = LayoutTerm{};
    ++rowCount_;
    return growth_.change(TermPitch);
}

CentredStep EquationLayout::removeLastRow() {
    if (rowCount_ == 0) {
        return {};
    }
    const int lastRow = slotD() - 1;
    // Taken before D's entry overwrites the row's. A row with a Shown fraction and two inner terms
    // gives -(84 + 40 + 84) = -208.
    const int delta = -(TermPitch + gainedWidth(lastRow));
    terms_[lastRow - 1] = terms_[lastRow];
    terms_[lastRow] = LayoutTerm{};
    --rowCount_;
    at(slotD()).chainMarked = false;
    return growth_.change(delta);
}

CentredStep EquationLayout::removeAllRows() {
    int delta = 0;
    for (int row = SlotC + 1; row < slotD(); ++row) {
        delta -= TermPitch + gainedWidth(row);
    }
    // A copy, not a reference, because the loop below blanks D's old entry too.
    const LayoutTerm freeSlot = term(slotD());
    for (int row = SlotC + 1; row <= slotD(); ++row) {
        at(row) = LayoutTerm{};
    }
    // Reset after both loops, whose bounds come from slotD(); from here on slotD() is 4.
    rowCount_ = 0;
    at(slotD()) = freeSlot;
    for (int position = SlotB; position <= termCount(); ++position) {
        at(position).chainMarked = false;
    }
    return growth_.change(delta);
}

bool EquationLayout::hasDenominators() const {
    for (int position = 1; position <= termCount(); ++position) {
        if (term(position).hasDenominator()) {
            return true;
        }
    }
    return false;
}

bool EquationLayout::canHangDenominator(int position) const {
    const LayoutTerm& hanging = term(position);
    return !hanging.hasDenominator() && !hanging.chainMarked;
}

// Returns no step, since a single inner term leaves gainedWidth() unchanged.
bool EquationLayout::hangDenominator(int position) {
    if (!canHangDenominator(position)) {
        return false;
    }
    LayoutTerm& hanging = at(position);
    hanging.innerTermCount = 1;
    hanging.freeIndex = 0;
    hanging.nextKind = InnerTermKind::XPower;
    return true;
}

void EquationLayout::chooseInnerTermKind(int position, InnerTermKind kind) {
    if (kind == InnerTermKind::FreeCoefficient && !canChooseFreeCoefficient(position)) {
        return;
    }
    at(position).nextKind = kind;
}

// Also true for a term without a denominator, whose freeIndex is 0.
bool EquationLayout::canChooseFreeCoefficient(int position) const {
    return term(position).freeIndex == 0;
}

bool EquationLayout::addsInnerTerm(int position) const {
    const LayoutTerm& widened = term(position);
    return widened.hasDenominator() && (widened.nextKind == InnerTermKind::XPower ||
                                        widened.nextKind == InnerTermKind::FreeCoefficient);
}

bool EquationLayout::innerTermsFull(int position) const {
    return term(position).innerTermCount == MaxInnerTermCount;
}

CentredStep EquationLayout::addInnerTerm(int position) {
    if (!addsInnerTerm(position) || innerTermsFull(position)) {
        return {};
    }
    LayoutTerm& widened = at(position);
    // Raised first, so that freeIndex takes the new term's own number: a free coefficient added to
    // two inner terms is number 3.
    ++widened.innerTermCount;
    if (widened.nextKind == InnerTermKind::FreeCoefficient) {
        widened.freeIndex = widened.innerTermCount;
        // Keeps the limit of one free coefficient: freeIndex is not checked here, so a kind left
        // standing would add another.
        widened.nextKind = InnerTermKind::XPower;
    }
    return growth_.change(TermPitch);
}

bool EquationLayout::isFreeCoefficient(int position, int inner) const {
    return term(position).freeIndex == inner;
}

CentredStep EquationLayout::removeDenominator(int position) {
    if (!term(position).hasDenominator()) {
        return {};
    }
    LayoutTerm& freed = at(position);
    const int delta = -TermPitch * (freed.innerTermCount - 1);
    freed.innerTermCount = 0;
    freed.freeIndex = 0;
    freed.nextKind = InnerTermKind::XPower;
    // For slot D this position lies past the line, and clearChainFrom() stops before reading it.
    clearChainFrom(position + 1);
    return growth_.change(delta);
}

CentredStep EquationLayout::removeAllDenominators() {
    int delta = 0;
    for (int position = 1; position <= termCount(); ++position) {
        LayoutTerm& freed = at(position);
        if (freed.hasDenominator()) {
            delta -= TermPitch * (freed.innerTermCount - 1);
        }
        freed.innerTermCount = 0;
        freed.freeIndex = 0;
        freed.nextKind = InnerTermKind::XPower;
        freed.chainMarked = false;
    }
    return growth_.change(delta);
}

void EquationLayout::toggleChainMark(int position) {
    const LayoutTerm& marked = term(position);
    // Slot A is turned away before its left neighbour is looked up, as there is no position 0.
    if (position == SlotA || marked.hasDenominator()) {
        return;
    }
    if (marked.chainMarked) {
        clearChainFrom(position);
        return;
    }
    const LayoutTerm& neighbour = term(position - 1);
    if (neighbour.hasDenominator() || neighbour.chainMarked) {
        at(position).chainMarked = true;
    }
}

void EquationLayout::clearChainFrom(int position) {
    for (int next = position; next <= termCount() && term(next).chainMarked; ++next) {
        at(next).chainMarked = false;
    }
}
