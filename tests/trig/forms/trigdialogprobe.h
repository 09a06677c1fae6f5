#pragma once

#include "tests/support/controls.h"
#include "trig/forms/tformtrig.h"
#include "trig/forms/trigtermwidgets.h"
#include "trig/input/termpart.h"
#include "trig/input/trigtermtexts.h"

#include <QString>

#include <vector>

class GestureLabel;
class QAction;
class QLineEdit;
class QMenu;
class QWidget;

// Finds the controls of the trigonometric input dialog by their names, as a
// user finds them on the screen: the fixed terms' controls by the form's
// names, the added terms' and every sub-term's and mark's by their term.
class TrigDialogProbe {
public:
    struct SubTerm {
        SubTermKind kind = SubTermKind::X;
        QLineEdit* coefficient = nullptr;
        GestureLabel* xLabel = nullptr;
        QLineEdit* exponent = nullptr;
    };

    explicit TrigDialogProbe(TFormTrig& form) : form_(form) {}

    // The control of the term, or nullptr when the term has no such control.
    QWidget* part(int term, TermPart part) const;
    QLineEdit* box(int term, TermPart part) const;
    GestureLabel* label(int term, TermPart part) const;
    int addedTermCount() const;
    int termCount() const { return addedTermCount() + 2; }
    // The term's argument sub-terms in their order.
    std::vector<SubTerm> subTerms(int term) const;
    GestureLabel* mark(int term) const;
    QLineEdit* sign(int term) const;
    QMenu* functionMenu(int term) const;
    QMenu* kindMenu(int term) const;
    QAction* functionItem(int term, int position) const;
    QAction* kindItem(int term, ArgumentKind kind) const;
    // An item of the term's menu by its name, or nullptr.
    QAction* functionMenuItem(int term, const QString& name) const;
    QAction* kindMenuItem(int term, const QString& name) const;

    template <typename Control = QWidget> Control* named(const QString& name) const {
        return Controls::find<Control>(form_, name);
    }

private:
    TFormTrig& form_;
};
