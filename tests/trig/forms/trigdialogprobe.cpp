/*
 * Finds the controls and menu items of the trigonometric dialog from a term number and a role, so
 * that tests need not know object names. Terms 1 and 2 have names of their own, while those from 3
 * on are a stem followed by the term number. Each call searches afresh and keeps nothing, so its
 * answer reflects the dialog at that moment. A control that is not there comes back as null, and
 * the counting and listing methods use this to find where a run of names ends.
 */
#include "tests/trig/forms/trigdialogprobe.h"

#include "platform/widgets/gesturelabel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <array>

namespace {

constexpr int FixedTermCount = 2;
constexpr int MaxSubTerms = 50;

using PartNames = std::array<const char*, TermPartCount>;
// The value of a TermPart is the index into these three tables, so their entries must stay in the
// order of that enumeration.
constexpr PartNames FirstTermNames = {"EditA", "Label9", "Edit10",  "Label4",
                                      "Edit1", "Label2", "Edit100", "Label6"};
constexpr PartNames SecondTermNames = {"EditB", "Label3", "Edit20",  "Label5",
                                       "Edit2", "Label7", "Edit200", "Label8"};
constexpr PartNames AddedTermStems = {"EditKoef",     "LabelFunction", "EditPower",  "LabelOpen",
                                      "EditArgument", "LabelX",        "EditXPower", "LabelClose"};

QString numbered(const char* stem, int term) {
    return QString::fromLatin1(stem) + QString::number(term);
}
QString numbered(const char* stem, int term, int subTerm) {
    return numbered(stem, term) + QLatin1Char('_') + QString::number(subTerm);
}

} // namespace

QWidget* TrigDialogProbe::part(int term, TermPart part) const {
    const int index = static_cast<int>(part);
    if (term == 1) {
        return named(QString::fromLatin1(FirstTermNames.at(index)));
    }
    if (term == 2) {
        return named(QString::fromLatin1(SecondTermNames.at(index)));
    }
    // The coefficient of term 4, at index 0, is "EditKoef4".
    return named(numbered(AddedTermStems.at(index), term));
}

QLineEdit* TrigDialogProbe::box(int term, TermPart part) const {
    // Null both when the part is missing and when it is a control of another type, such as a
    // label.
    return qobject_cast<QLineEdit*>(this->part(term, part));
}

GestureLabel* TrigDialogProbe::label(int term, TermPart part) const {
    return qobject_cast<GestureLabel*>(this->part(term, part));
}

int TrigDialogProbe::addedTermCount() const {
    int count = 0;
    // Stops at the first missing number: with terms 3 and 4 present, the lookup of 5 fails and the
    // count is 2.
    while (part(FixedTermCount + count + 1, TermPart::Coefficient)) {
        ++count;
    }
    return count;
}

std::vector<TrigDialogProbe::SubTerm> TrigDialogProbe::subTerms(int term) const {
    std::vector<SubTerm> found;
    auto* freeBox = named<QLineEdit>(numbered("EditFree", term));
    for (int position = 1; position <= MaxSubTerms; ++position) {
        if (auto* coefficient = named<QLineEdit>(numbered("EditSubTerm", term, position))) {
            // A free coefficient has no number in its name, so its place shows as a gap in the
            // numbering. With EditSubTerm1_1, EditFree1 and EditSubTerm1_3, the list is X, free,
            // X.
            found.push_back({SubTermKind::X, coefficient,
                             named<GestureLabel>(numbered("LabelSubTermX", term, position)),
                             named<QLineEdit>(numbered("EditSubTermPower", term, position))});
        } else if (freeBox) {
            found.push_back({SubTermKind::FreeCoefficient, freeBox, nullptr, nullptr});
            // The free box fills one gap only; the next missing number ends the list.
            freeBox = nullptr;
        } else {
            break;
        }
    }
    return found;
}

GestureLabel* TrigDialogProbe::mark(int term) const {
    return named<GestureLabel>(numbered("LabelMark", term));
}

QLineEdit* TrigDialogProbe::sign(int term) const {
    return named<QLineEdit>(numbered("EditSign", term));
}

QMenu* TrigDialogProbe::functionMenu(int term) const {
    return named<QMenu>(term == 1   ? QStringLiteral("PopupMenu1")
                        : term == 2 ? QStringLiteral("PopupMenu2")
                                    : numbered("PopupFunction", term));
}

QMenu* TrigDialogProbe::kindMenu(int term) const {
    return named<QMenu>(term == 1   ? QStringLiteral("PopupMenu3")
                        : term == 2 ? QStringLiteral("PopupMenu4")
                                    : numbered("PopupKind", term));
}

QAction* TrigDialogProbe::functionMenuItem(int term, const QString& name) const {
    QMenu* menu = functionMenu(term);
    return menu ? menu->findChild<QAction*>(name) : nullptr;
}

QAction* TrigDialogProbe::kindMenuItem(int term, const QString& name) const {
    QMenu* menu = kindMenu(term);
    return menu ? menu->findChild<QAction*>(name) : nullptr;
}

QAction* TrigDialogProbe::functionItem(int term, int position) const {
    static const std::array<const char*, 3> stems = {"cos", "tg", "ctg"};
    // Added terms share the item names of term 3, so term 5 looks for "cos3" inside its own
    // PopupFunction5. A position outside 0 to 2 makes at() throw.
    return functionMenuItem(term, numbered(stems.at(position), std::min(term, 3)));
}

QAction* TrigDialogProbe::kindItem(int term, ArgumentKind kind) const {
    static const std::array<const char*, ArgumentKindCount> items = {
        "KindX", "KindFree", "KindExponential", "KindLogarithm"};
    // The kind's value is the index, so the names must keep the order of ArgumentKind.
    return kindMenuItem(term, QString::fromLatin1(items.at(static_cast<int>(kind))));
}
