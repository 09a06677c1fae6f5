#pragma once

#include "algebra/input/layoutterm.h"
#include "equationdialog/model/centredgrowth.h"
#include "equationdialog/model/centredstep.h"

#include <array>

// Term positions on the equation line: A, B and C first, the extra rows
// after them, slot D (the free coefficient) last, at RowCount + 4.
constexpr int SlotA = 1;
constexpr int SlotB = 2;
constexpr int SlotC = 3;
constexpr int FixedSlotCount = 4;
constexpr int MaxRowCount = 15;
constexpr int MaxTermCount = FixedSlotCount + MaxRowCount;
constexpr int MaxInnerTermCount = 100;
// The dialog's list of denominators holds 100; a term takes one at most, so
// the at most 19 terms never fill it.
constexpr int MaxDenominatorCount = 100;
static_assert(MaxTermCount <= MaxDenominatorCount);

// One term's pitch on the line, also the width an added row or a further
// inner term of a denominator takes.
constexpr int TermPitch = 84;
// What a Shown fraction adds to the line: about 80 px against the 40 px box.
constexpr int FractionWidth = 40;
// The least room the screen keeps beside the dialog.
constexpr int ScreenMargin = 80;

// The controls of one term on the equation line.
enum class TermElement { Coefficient, XLabel, Exponent, Numerator, Slash, Denominator, Dots };
constexpr int TermElementCount = 7;

// The controls of a denominator on the second line: its bar, and per inner
// term either a coefficient box, an X label and an exponent box, or the one
// wide free coefficient box.
enum class DenominatorElement { Bar, Coefficient, XLabel, Exponent, FreeCoefficient };
constexpr int DenominatorElementCount = 5;

// The layout of the algebraic input dialog's equation line, without widgets:
// the terms in line order with what widens them, every element's x computed
// from that state, and the dialog's growth. Each term lies right of its base
// place by the widths that the terms before it have gained (its fraction, and
// 84 px for every inner term beyond the first of its denominator); its own X
// label and exponent box lie a further ExtraWidth to the right, and so does
// the denominator hanging under it. B, C, the rows and D take chain marks.
// Positions are 1-based TermPositions.
class EquationLayout {
public:
    int rowCount() const { return rowCount_; }
    int termCount() const { return rowCount_ + FixedSlotCount; }
    int slotD() const { return termCount(); }
    const LayoutTerm& term(int position) const;

    // What the term at this position adds to the line: its ExtraWidth and
    // 84 px per inner term of its denominator beyond the first.
    int gainedWidth(int position) const;
    // S(p): the widths gained by the terms before this position.
    int displacement(int position) const;
    // S(p) + ExtraWidth(p): the shift of the term's X label and exponent box,
    // and of the denominator hanging under it.
    int labelDisplacement(int position) const;
    // The x of one element of the term at this position in the dialog's
    // client area. Slot D has no X label and no exponent box.
    int x(int position, TermElement element) const;
    // The x of the "=0" label, right of slot D and of everything D carries.
    int equalsZeroX() const;
    // The x of one element of the denominator under this position; inner is
    // the 1-based inner term (the bar ignores it). Every inner term lies one
    // TermPitch right of the one before.
    int denominatorX(int position, DenominatorElement element, int inner = 1) const;
    // The dialog's changes of width so far, with their moves of the left edge
    // and of the centred controls.
    const CentredGrowth& growth() const { return growth_; }

    // A fraction opens from None or Emptied only.
    bool canOpenFraction(int position) const;
    CentredStep openFraction(int position);
    // Closes a Shown fraction: Collapsed when either of its boxes holds text,
    // otherwise Emptied.
    CentredStep closeFraction(int position, bool holdsText);
    // Shows a Collapsed fraction again.
    CentredStep expandFraction(int position);

    // Rows are inserted before slot D, which moves one position on.
    bool canAppendRow() const { return rowCount_ < MaxRowCount; }
    CentredStep appendRow();
    // Takes away the last row with the whole width it took and clears slot D's
    // mark, since D's left neighbour changes.
    CentredStep removeLastRow();
    // Takes away every row with its denominator; slot D keeps its fraction and
    // its denominator, and every chain mark is cleared.
    CentredStep removeAllRows();

    bool hasDenominators() const;
    // A term takes one denominator at most, and none while it is marked.
    bool canHangDenominator(int position) const;
    // A denominator starts with one X-power inner term, which needs no width.
    // True when it was hung.
    bool hangDenominator(int position);
    // The kind checked in the denominator's KindMenu. The free coefficient can
    // be chosen only while the denominator has none.
    void chooseInnerTermKind(int position, InnerTermKind kind);
    bool canChooseFreeCoefficient(int position) const;
    // True when the next Ctrl + click on the denominator adds an inner term:
    // an X-power term or the free coefficient, as its KindMenu says.
    bool addsInnerTerm(int position) const;
    bool innerTermsFull(int position) const;
    // Appends the inner term of the checked kind; after the free coefficient
    // the KindMenu goes back to X.
    CentredStep addInnerTerm(int position);
    bool isFreeCoefficient(int position, int inner) const;
    // Takes the denominator away with its inner terms, and unmarks the run of
    // marked terms right of it, which leaned on it.
    CentredStep removeDenominator(int position);
    // Takes every denominator away and clears every chain mark.
    CentredStep removeAllDenominators();

    // A double click on B, C, a row or D: an unmarked term is marked when its left neighbour has a
    // denominator or is marked; a marked term is unmarked together with the
    // run of marked terms after it. A term with a denominator takes no mark.
    void toggleChainMark(int position);

private:
    LayoutTerm& at(int position);
    int basePlace(int position, TermElement element) const;
    // Unmarks the term at this position and each marked term after it, up to
    // the first unmarked one.
    void clearChainFrom(int position);

    std::array<LayoutTerm, MaxTermCount> terms_;
    int rowCount_ = 0;
    CentredGrowth growth_;
};
