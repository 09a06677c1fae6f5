/*
 * Replays a parsed line on the dialog as clicks and typed text. The line's groups are first
 * flattened into one list of terms, which check measures without touching the dialog and fill then
 * carries out. No count is stored: the present terms and sub-terms are found by looking up their
 * boxes by spoken name, so each gesture must take effect before the next count. A line has to pass
 * check before it reaches fill.
 */
#include "trig/forms/triglinefill.h"

#include "equationdialog/linewidgets.h"
#include "equationdialog/model/screenwidthlimit.h"
#include "notation/linerefusal.h"
#include "platform/screen.h"
#include "platform/widgets/gesture.h"
#include "trig/forms/tformtrig.h"
#include "trig/forms/trigtermwidgets.h"
#include "trig/input/trigequationlayout.h"
#include "trig/input/trigfunctionname.h"
#include "trig/input/trigspokennames.h"
#include "trig/model/trigequation.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

namespace {

constexpr int FirstTerm = 1;
const QString FreeKind = QStringLiteral("KindFree");
const QString XKind = QStringLiteral("KindX");

// The line's function terms in order, each with the mark it takes.
struct PlacedTerm {
    // Points into the line's own groups, so the TrigLine must outlive the list.
    const LineFunction* function = nullptr;
    bool marked = false;
    bool joined = false;
    LineGroup::Modulus modulus = LineGroup::Modulus::None;
};

std::vector<PlacedTerm> placedTerms(const TrigLine& line) {
    std::vector<PlacedTerm> placed;
    for (const LineGroup& group : line.groups) {
        bool first = true;
        for (const LineFunction& function : group.terms) {
            // A modulus group of sin and cos gives sin marked but not joined and cos marked and
            // joined; the terms of a group without a modulus get neither.
            const bool marked = group.modulus != LineGroup::Modulus::None;
            placed.push_back({&function, marked, marked && !first, group.modulus});
            first = false;
        }
    }
    return placed;
}

// The summands that go into sub-terms: all but a first power of x, which the
// term's own boxes hold.
int subTermsOf(const LineFunction& function) {
    const auto count = static_cast<int>(function.argument.size());
    // Only the front summand can use the term's own boxes. The argument 3x, 2x^2, 5 needs 2
    // sub-terms, while 5, 3x needs 2 as well, because its x does not come first.
    return !function.argument.empty() && function.argument.front().hasX ? count - 1 : count;
}

} // namespace

QLineEdit* TrigLineFill::box(const QString& spokenName) const {
    return spokenBox(dialog_, spokenName);
}

int TrigLineFill::termCount() const {
    int terms = 0;
    // Counting stops at the first missing coefficient box, so terms must be numbered without gaps.
    while (terms < TrigEquation::MaxTerms && box(TrigSpokenNames::coefficient(terms + 1))) {
        ++terms;
    }
    return terms;
}

int TrigLineFill::subTermCount(int term) const {
    // The free coefficient's box has no number but still takes up a position. With sub-terms x,
    // free, x the numbered boxes are 1 and 3, so the loop must go on past the gap to reach a count
    // of 3.
    int count = box(TrigSpokenNames::freeCoefficient(term)) ? 1 : 0;
    for (int subTerm = 1; subTerm <= TrigEquationLayout::MaxSubTerms; ++subTerm) {
        if (box(TrigSpokenNames::subTermCoefficient(term, subTerm))) {
            ++count;
        }
    }
    return count;
}

void TrigLineFill::check(const TrigLine& line) const {
    const std::vector<PlacedTerm> placed = placedTerms(line);
    // The list counts from 0, so the element at MaxTerms is the first term too many, and the
    // refusal points at it.
    if (static_cast<int>(placed.size()) > TrigEquation::MaxTerms) {
        throw LineRefusal(QStringLiteral("членов больше, чем вмещает диалог (%1)")
                              .arg(QString::number(TrigEquation::MaxTerms)),
                          placed.at(TrigEquation::MaxTerms).function->position);
    }
    // If 3 terms are needed and 2 are shown, growth starts at one TermWidthTested. Terms that
    // would be removed give no width back.
    const int terms = std::max(TrigEquationLayout::FixedTermCount, static_cast<int>(placed.size()));
    int growth = std::max(0, terms - termCount()) * TrigEquationLayout::TermWidthTested;
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const LineFunction& function = *placed[index].function;
        const int subTerms = subTermsOf(function);
        if (subTerms > TrigEquationLayout::MaxSubTerms) {
            throw LineRefusal(QStringLiteral("в аргументе больше слагаемых, чем вмещает диалог"),
                              function.position);
        }
        const int term = static_cast<int>(index) + 1;
        // A term still to be added has no sub-terms yet. The difference may be negative: going
        // from 3 sub-terms to 1 takes off two pitches, which can offset growth in another term.
        const int before = term <= termCount() ? subTermCount(term) : 0;
        growth += (subTerms - before) * TrigEquationLayout::SubTermPitch;
    }
    // A line that needs no extra width is accepted without asking about the screen. The refusal
    // names position 1 because the width belongs to the whole line, not to one term.
    if (growth > 0 && !ScreenWidthLimit(TrigEquationLayout::ScreenMargin)
                           .allows(primaryScreenWidth(), dialog_.frameGeometry().width(), growth)) {
        throw LineRefusal(QStringLiteral("уравнение не помещается в диалог на этом экране"), 1);
    }
}

void TrigLineFill::fill(const TrigLine& line) {
    const std::vector<PlacedTerm> placed = placedTerms(line);
    const int terms = std::max(TrigEquationLayout::FixedTermCount, static_cast<int>(placed.size()));
    // Old marks go first, so that none stays on a term that is reused for the new line.
    removeMarks();
    // The target is at least FixedTermCount, so only added terms are removed, the last one first.
    while (termCount() > terms) {
        dialog_.functionLabelMouseDown(termCount(),
                                       MouseGesture::press(Qt::LeftButton, Qt::ControlModifier));
    }
    // Ends only if every click adds a term. termCount never exceeds MaxTerms, so a longer line
    // that skipped check would keep this loop running forever.
    while (termCount() < terms) {
        dialog_.N5Click();
    }
    for (int term = 1; term <= terms; ++term) {
        const auto index = static_cast<std::size_t>(term - 1);
        // Fixed terms beyond the end of the line are passed null and come out blank.
        putTerm(term, index < placed.size() ? placed[index].function : nullptr);
    }
    // Marks are set from left to right, so the first mark of a group exists before the next term
    // joins it.
    for (int term = 1; term <= static_cast<int>(placed.size()); ++term) {
        const PlacedTerm& at = placed.at(static_cast<std::size_t>(term - 1));
        if (at.marked) {
            mark(term, at.joined, at.modulus);
        }
    }
    box(QStringLiteral("Свободный коэффициент"))->setText(line.freeTerm);
}

// From the last term to the first, so that no removal unjoins a mark still to be removed.
void TrigLineFill::removeMarks() {
    for (int term = termCount(); term >= FirstTerm; --term) {
        // The sign box is created together with the mark, so a term without one has nothing to
        // remove.
        if (!box(TrigSpokenNames::sign(term))) {
            continue;
        }
        dialog_.markMouseDown(term, MouseGesture::press(Qt::RightButton));
    }
}

// The term's boxes hold the function term, or nothing when function is null.
void TrigLineFill::putTerm(int term, const LineFunction* function) {
    box(TrigSpokenNames::coefficient(term))->setText(function ? function->coefficient : QString());
    box(TrigSpokenNames::functionExponent(term))->setText(function ? function->power : QString());
    // A blank term keeps whatever function its label shows; only its boxes are emptied.
    if (function) {
        chooseFunction(term, function->function);
    }
    putArgument(term, function ? function->argument : std::vector<LinePower>());
}

void TrigLineFill::chooseFunction(int term, const QString& name) {
    auto* menu = dialog_.findChild<QMenu*>(TrigTermWidgets::functionMenuName(term));
    // The function items come first in the menu; the separator and the modulus item after them are
    // left out of the search.
    const QList<QAction*> items = menu->actions().first(TrigTermWidgets::FunctionItemCount);
    // The menu offers the three functions the label does not show.
    const auto item = std::find_if(items.begin(), items.end(), [&name](const QAction* action) {
        return TrigFunctionName::withoutAccelerator(action->text()) == name;
    });
    // No match means that the label already shows this function, so nothing is clicked.
    if (item != items.end()) {
        (*item)->trigger();
    }
}

void TrigLineFill::putArgument(int term, const std::vector<LinePower>& argument) {
    // Every old sub-term goes, even one of a fitting kind, so that the new ones are numbered from
    // 1.
    while (subTermCount(term) > 0) {
        dialog_.LastSubTermItemClick(term);
    }
    auto summand = argument.begin();
    QString coefficient;
    QString exponent;
    // For 2x^3, 5, 4x the own boxes take 2 and 3, then 5 becomes free sub-term 1 and 4x becomes
    // sub-term 2. If the first summand has no x, the own boxes are emptied.
    if (summand != argument.end() && summand->hasX) {
        coefficient = summand->coefficient;
        exponent = summand->exponent;
        ++summand;
    }
    box(TrigSpokenNames::argument(term))->setText(coefficient);
    box(TrigSpokenNames::argumentExponent(term))->setText(exponent);
    auto* kinds = dialog_.findChild<QMenu*>(TrigTermWidgets::kindMenuName(term));
    for (int subTerm = 1; summand != argument.end(); ++summand, ++subTerm) {
        const QString kind = summand->hasX ? XKind : FreeKind;
        // The kind is chosen before the click, because the click adds a sub-term of the chosen
        // kind.
        kinds->findChild<QAction*>(kind)->trigger();
        dialog_.xLabelMouseDown(term, MouseGesture::press(Qt::LeftButton, Qt::ControlModifier));
        if (summand->hasX) {
            box(TrigSpokenNames::subTermCoefficient(term, subTerm))->setText(summand->coefficient);
            box(TrigSpokenNames::subTermExponent(term, subTerm))->setText(summand->exponent);
        } else {
            box(TrigSpokenNames::freeCoefficient(term))->setText(summand->coefficient);
        }
    }
}

// A mark by Alt + click on the function, joined by a double click; the first
// mark of a modulus shows its sign box and takes "-" for a minus.
void TrigLineFill::mark(int term, bool joined, LineGroup::Modulus modulus) {
    dialog_.functionLabelMouseDown(term, MouseGesture::press(Qt::LeftButton, Qt::AltModifier));
    // The term needs its own mark before it can be joined. A joined mark takes no sign, since the
    // first mark of the group holds it.
    if (joined) {
        dialog_.markDoubleClick(term);
        return;
    }
    if (modulus == LineGroup::Modulus::Minus) {
        dialog_.Label11Click(term);
        box(TrigSpokenNames::sign(term))->setText(QStringLiteral("-"));
    }
}
