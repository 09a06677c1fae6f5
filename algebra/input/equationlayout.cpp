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
constexpr Places SlotDPlaces = {273, NoPlace, NoPlace, 273, 309, 316, 289};
// An extra row k lies at these places plus k pitches, so row 1 takes slot D's place.
constexpr Places RowPlaces = {189, 233, 247, 189, 227, 234, 199};
constexpr int EqualsZeroPlace = 325;

constexpr int index(TermElement element) {
    return static_cast<int>(element);
}

bool followsFraction(TermElement element) {
    return element == TermElement::XLabel || element == TermElement::Exponent;
}

} // namespace

const LayoutTerm& EquationLayout::term(int position) const {
    assert(position >= 1 && position <= termCount());
    return terms_[position - 1];
}

LayoutTerm& EquationLayout::at(int position) {
    assert(position >= 1 && position <= termCount());
    return terms_[position - 1];
}

int EquationLayout::gainedWidth(int position) const {
    const LayoutTerm& gaining = term(position);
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
    if (position == slotD()) {
        assert(SlotDPlaces[index(element)] != NoPlace);
        return SlotDPlaces[index(element)] + TermPitch * rowCount_;
    }
    const int row = position - SlotC;
    return RowPlaces[index(element)] + TermPitch * row;
}

int EquationLayout::x(int position, TermElement element) const {
    const int shift =
        followsFraction(element) ? labelDisplacement(position) : displacement(position);
    return basePlace(position, element) + shift;
}

int EquationLayout::equalsZeroX() const {
    return EqualsZeroPlace + TermPitch * rowCount_ + displacement(slotD()) + gainedWidth(slotD());
}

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
    const int delta = -(TermPitch + gainedWidth(lastRow));
    terms_[lastRow - 1] = terms_[lastRow];
    terms_[lastRow] = LayoutTerm{};
    --rowCount_;
    return growth_.change(delta);
}

bool EquationLayout::hangDenominator(int position) {
    LayoutTerm& hanging = at(position);
    if (hanging.hasDenominator()) {
        return false;
    }
    hanging.innerTermCount = 1;
    return true;
}

CentredStep EquationLayout::addInnerTerm(int position) {
    LayoutTerm& widened = at(position);
    if (!widened.hasDenominator() || widened.innerTermCount == MaxInnerTermCount) {
        return {};
    }
    ++widened.innerTermCount;
    return growth_.change(TermPitch);
}

CentredStep EquationLayout::removeDenominator(int position) {
    LayoutTerm& freed = at(position);
    if (!freed.hasDenominator()) {
        return {};
    }
    const int delta = -TermPitch * (freed.innerTermCount - 1);
    freed.innerTermCount = 0;
    return growth_.change(delta);
}
