/*
 * Places the terms of a typed equation into the dialog's boxes by calling the handlers of its own
 * gestures. Checking and filling share one placement of terms, so what is measured is what is
 * later written. The number of rows and the state of a fraction are not stored but read from the
 * widgets at each call, which keeps them right while the gestures add, remove and open things. A
 * line should pass the check before it is filled, since filling tests no limit itself.
 */
#include "algebra/forms/algebraiclinefill.h"

#include "algebra/forms/tformurav.h"
#include "algebra/input/equationlayout.h"
#include "algebra/input/spokennames.h"
#include "equationdialog/linewidgets.h"
#include "equationdialog/model/screenwidthlimit.h"
#include "notation/linerefusal.h"
#include "platform/screen.h"
#include "platform/widgets/gesture.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// Positions count from 1, so SlotC is also the number of fixed power slots that stand before the
// rows.
constexpr int PowerSlotCount = SlotC + MaxRowCount;
// A slot number that no row reaches, so that every row is named as a row.
constexpr int NoSlotD = MaxTermCount + 1;

// The terms in the order of the dialog's power placed, and the free coefficient.
struct SlotTerms {
    // These point into the line's own terms, so the line has to outlive the placement.
    std::vector<const LinePower*> powers;
    const LinePower* free = nullptr;
};

// Two passes put the x terms ahead of surplus constants: 5 + x^2 + 3 + x gives the powers x^2, x,
// 3 and the free coefficient 5.
SlotTerms slotTerms(const AlgebraicLine& line) {
    SlotTerms placed;
    for (const LinePower& term : line.terms) {
        if (term.hasX) {
            placed.powers.push_back(&term);
        }
    }
    for (const LinePower& term : line.terms) {
        if (term.hasX) {
            continue;
        }
        if (!placed.free) {
            placed.free = &term;
        } else {
            placed.powers.push_back(&term);
        }
    }
    return placed;
}

} // namespace

// Counts rows by looking up their boxes by name until one is missing. The ordinary slotD cannot be
// used for the names, as it is itself computed from this count.
int AlgebraicLineFill::rowCount() const {
    int rows = 0;
    while (rows < MaxRowCount && box(SpokenNames::coefficient(SlotC + rows + 1, NoSlotD))) {
        ++rows;
    }
    return rows;
}

// D stands after the last row, so its number shifts with each row added or removed and must not be
// kept across such a change.
int AlgebraicLineFill::slotD() const {
    return rowCount() + FixedSlotCount;
}

QLineEdit* AlgebraicLineFill::box(const QString& spokenName) const {
    return spokenBox(dialog_, spokenName);
}

AlgebraicLineFill::Fraction AlgebraicLineFill::fractionAt(int position) const {
    const int d = slotD();
    const QLineEdit* numerator = box(SpokenNames::numerator(position, d));
    // A visible numerator decides first; a hidden coefficient box then means a collapsed fraction.
    // With neither box found the answer is Plain.
    if (numerator && !numerator->isHidden()) {
        return Fraction::Shown;
    }
    const QLineEdit* coefficient = box(SpokenNames::coefficient(position, d));
    return coefficient && coefficient->isHidden() ? Fraction::Collapsed : Fraction::Plain;
}

void AlgebraicLineFill::check(const AlgebraicLine& line) const {
    const SlotTerms placed = slotTerms(line);
    if (static_cast<int>(placed.powers.size()) > PowerSlotCount) {
        const auto beyond = placed.powers.begin() + PowerSlotCount;
        // The refusal points at the leftmost overflowing term in the text. That need not be the
        // first one beyond the limit, because constants were moved behind the x terms.
        const int position =
            (*std::min_element(beyond, placed.powers.end(), [](const auto* a, const auto* b) {
                return a->position < b->position;
            }))->position;
        throw LineRefusal(QStringLiteral("членов больше, чем вмещает диалог (%1 и свободный "
                                         "коэффициент)")
                              .arg(QString::number(PowerSlotCount)),
                          position);
    }
    const int rows = std::max(0, static_cast<int>(placed.powers.size()) - SlotC);
    // Counts just the widening: rows to be removed or fractions to be closed are not subtracted.
    // Six power terms need three rows beyond A, B and C; with one row present, two pitches are
    // added.
    int growth = std::max(0, rows - rowCount()) * TermPitch;
    for (std::size_t slot = 0; slot < placed.powers.size(); ++slot) {
        const int position = static_cast<int>(slot) + 1;
        // The first test covers rows that do not exist yet, for which fractionAt has no boxes of
        // their own to look at. A collapsed fraction counts as growth too, since filling expands
        // it.
        if (placed.powers[slot]->fraction &&
            (position > SlotC + rowCount() || fractionAt(position) != Fraction::Shown)) {
            growth += FractionWidth;
        }
    }
    if (placed.free && placed.free->fraction && fractionAt(slotD()) != Fraction::Shown) {
        growth += FractionWidth;
    }
    if (growth > 0 && !ScreenWidthLimit(ScreenMargin)
                           .allows(primaryScreenWidth(), dialog_.frameGeometry().width(), growth)) {
        throw LineRefusal(QStringLiteral("уравнение не помещается в диалог на этом экране"), 1);
    }
}

void AlgebraicLineFill::fill(const AlgebraicLine& line) {
    const SlotTerms placed = slotTerms(line);
    const int rows = std::max(0, static_cast<int>(placed.powers.size()) - SlotC);
    // Removes the first row each time. Which row goes does not matter, because the boxes of those
    // that stay are rewritten below; the loop ends only when the dialog really drops its rows.
    while (rowCount() > rows) {
        dialog_.Label100MouseDown(1, MouseGesture::press(Qt::RightButton));
    }
    while (rowCount() < rows) {
        dialog_.N7Click();
    }
    // The row count is settled by now, so positions and the number of D hold for the rest of the
    // fill.
    for (int position = 1; position <= SlotC + rows; ++position) {
        const auto slot = static_cast<std::size_t>(position - 1);
        put(position, slot < placed.powers.size() ? placed.powers[slot] : nullptr);
    }
    put(slotD(), placed.free);
}

// D is tested first because its number varies; what falls through to the last branch is a row,
// numbered from 1 as position − SlotC.
void AlgebraicLineFill::shiftClick(int position) {
    const MouseGesture shiftPress = MouseGesture::press(Qt::LeftButton, Qt::ShiftModifier);
    if (position == slotD()) {
        dialog_.EditDMouseDown(shiftPress);
    } else if (position == SlotA) {
        dialog_.Label9MouseDown(shiftPress);
    } else if (position == SlotB) {
        dialog_.Label1MouseDown(shiftPress);
    } else if (position == SlotC) {
        dialog_.Label2MouseDown(shiftPress);
    } else {
        dialog_.Label100MouseDown(position - SlotC, shiftPress);
    }
}

void AlgebraicLineFill::closeFraction(int position) {
    if (position == slotD()) {
        dialog_.Label104Click();
    } else if (position == SlotA) {
        dialog_.Label101Click();
    } else if (position == SlotB) {
        dialog_.Label102Click();
    } else if (position == SlotC) {
        dialog_.Label103Click();
    } else {
        dialog_.Label200Click(position - SlotC);
    }
}

void AlgebraicLineFill::expandFraction(int position) {
    if (position == slotD()) {
        dialog_.Label8Click();
    } else if (position == SlotA) {
        dialog_.Label3Click();
    } else if (position == SlotB) {
        dialog_.Label6Click();
    } else if (position == SlotC) {
        dialog_.Label7Click();
    } else {
        dialog_.Label300Click(position - SlotC);
    }
}

// The term's boxes hold the term, or nothing when term is null.
void AlgebraicLineFill::put(int position, const LinePower* term) {
    const int d = slotD();
    const bool fraction = term && term->fraction;
    // The state is read afresh before each step, since expanding, closing or opening changes it. A
    // collapsed fraction is expanded first, so the next two tests have to tell Shown from Plain
    // alone.
    if (fractionAt(position) == Fraction::Collapsed) {
        expandFraction(position);
    }
    if (!fraction && fractionAt(position) == Fraction::Shown) {
        box(SpokenNames::numerator(position, d))->clear();
        box(SpokenNames::denominator(position, d))->clear();
        closeFraction(position);
    }
    if (fraction && fractionAt(position) == Fraction::Plain) {
        shiftClick(position);
    }
    box(SpokenNames::coefficient(position, d))->setText(term ? term->coefficient : QString());
    if (fraction) {
        box(SpokenNames::numerator(position, d))->setText(term->numerator);
        box(SpokenNames::denominator(position, d))->setText(term->denominator);
    }
    // D has no exponent to write. A constant that landed in a power slot gets the exponent 0, so 3
    // is entered as 3·x^0.
    if (position != d) {
        box(SpokenNames::exponent(position, d))
            ->setText(term ? (term->hasX ? term->exponent : QStringLiteral("0")) : QString());
    }
}
