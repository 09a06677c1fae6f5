/*
 * Creates, names, places and shows the widgets of one term, and reads their texts. Which widgets
 * exist depends on which create methods ran, so pointers may be null: slot D has no X label or
 * exponent box, and a row has no fraction until createFraction. The struct keeps no fraction state
 * itself; showFraction and texts are given it by the form, and place takes the positions from the
 * layout.
 */
#include "algebra/forms/termcontrols.h"

#include "algebra/forms/linecontrols.h"
#include "algebra/input/equationlayout.h"
#include "algebra/input/spokennames.h"
#include "equationdialog/linewidgets.h"
#include "platform/widgets/gesturelabel.h"

#include <QLineEdit>

namespace {

constexpr int ExponentTop = 56;
constexpr int FractionBoxWidth = 36;
constexpr int SlashWidth = 6;
constexpr int DotsWidth = 15;

} // namespace

TermControls::Names TermControls::rowNames(const QString& stem) {
    const auto named = [&stem](const char* part) {
        return stem + QLatin1Char('.') + QLatin1String(part);
    };
    // The order has to match the members of Names, because the aggregate is filled by position:
    // the stem "Row2" gives "Row2.Coefficient" first and "Row2.Dots" last.
    return {named("Coefficient"), named("X"),           named("Exponent"), named("Numerator"),
            named("Slash"),       named("Denominator"), named("Dots")};
}

void TermControls::createPowerTerm(QWidget& area, const Names& names) {
    coefficient = lineBox(&area, names.coefficient, LineTop, CoefficientWidth);
    xLabel = termLabel(&area, names.xLabel, QStringLiteral("X"), XLabelWidth, LineTop);
    exponent = lineBox(&area, names.exponent, ExponentTop, ExponentWidth);
}

void TermControls::createFraction(QWidget& area, const Names& names) {
    numerator = lineBox(&area, names.numerator, LineTop, FractionBoxWidth);
    slash = termLabel(&area, names.slash, QStringLiteral("/"), SlashWidth, LineTop);
    denominator = lineBox(&area, names.denominator, LineTop, FractionBoxWidth);
    dots = termLabel(&area, names.dots, QStringLiteral("..."), DotsWidth, LineTop);
    reactToHover(slash);
    reactToHover(dots);
}

// Called again once a row has its fraction, as boxes that do not exist yet are skipped the first
// time.
void TermControls::speak(int position, int slotD) const {
    const auto say = [](QWidget* box, const QString& name) {
        if (box) {
            box->setAccessibleName(name);
        }
    };
    say(coefficient, SpokenNames::coefficient(position, slotD));
    say(exponent, SpokenNames::exponent(position, slotD));
    say(numerator, SpokenNames::numerator(position, slotD));
    say(denominator, SpokenNames::denominator(position, slotD));
}

void TermControls::place(const EquationLayout& layout, int position) const {
    // Slot D has no place for an X label or an exponent, and a row none for a
    // fraction it never opened.
    const auto put = [&layout, position](QWidget* control, TermElement element) {
        if (control) {
            moveToX(control, layout.x(position, element));
        }
    };
    put(coefficient, TermElement::Coefficient);
    put(xLabel, TermElement::XLabel);
    put(exponent, TermElement::Exponent);
    put(numerator, TermElement::Numerator);
    put(slash, TermElement::Slash);
    put(denominator, TermElement::Denominator);
    put(dots, TermElement::Dots);
    // Without a denominator the bar pointer is null, so there is nothing to place.
    if (layout.term(position).hasDenominator()) {
        termDenominator.place(layout, position);
    }
}

void TermControls::showFraction(FractionState state) const {
    // None and Emptied show the coefficient box, Shown the two boxes and the slash, Collapsed the
    // dots alone, so one of the three views is visible at a time.
    const bool shown = state == FractionState::Shown;
    coefficient->setVisible(state == FractionState::None || state == FractionState::Emptied);
    for (QWidget* part : {static_cast<QWidget*>(numerator), static_cast<QWidget*>(slash),
                          static_cast<QWidget*>(denominator)}) {
        if (part) {
            part->setVisible(shown);
        }
    }
    if (dots) {
        dots->setVisible(state == FractionState::Collapsed);
    }
}

// Missing boxes are left in as null: slot D yields null in second place.
std::vector<QWidget*> TermControls::lineBoxes() const {
    return {coefficient, exponent, numerator, denominator};
}

TermTexts TermControls::texts(FractionState state) const {
    // A missing box gives an empty string. Hidden boxes are read like visible ones, so a collapsed
    // fraction still delivers its numerator and denominator.
    const auto textOf = [](const QLineEdit* box) { return box ? box->text() : QString(); };
    return TermTexts{textOf(coefficient), textOf(exponent), state, textOf(numerator),
                     textOf(denominator)};
}

QLineEdit* TermControls::box(TermBox::Kind kind) const {
    switch (kind) {
    case TermBox::Kind::Coefficient:
        return coefficient;
    case TermBox::Kind::Exponent:
        return exponent;
    case TermBox::Kind::Numerator:
        return numerator;
    case TermBox::Kind::Denominator:
        return denominator;
    }
    // Reached only by a value outside the four cases.
    return coefficient;
}

void TermControls::clear() const {
    clearBoxes({coefficient, exponent, numerator, denominator});
    termDenominator.clear();
}

// The X label is left out because a right click on it can be what removes the row, and then it is
// still delivering that signal.
void TermControls::retireBoxes() const {
    retire({coefficient, exponent, numerator, slash, denominator, dots});
}
