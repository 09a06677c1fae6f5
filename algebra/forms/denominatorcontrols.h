#pragma once

#include "algebra/forms/innertermcontrols.h"
#include "algebra/input/layoutterm.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

struct MouseGesture;
class EquationLayout;
class GestureLabel;
class QAction;
class QLineEdit;
class QMenu;
class QWidget;

// The controls of the denominator hanging under a term of the algebraic
// line: the bar "|", the inner terms in the order added, and the KindMenu
// with its four items in InnerTermKind order. Without a denominator there are
// none. Its controls are named after the term they were hung under ("A.Bar",
// "Row2.X1"); the form is told of every gesture on them.
class DenominatorControls {
public:
    // What the form does on a gesture: a press on the bar, on an inner X
    // label or on the free coefficient box, and a kind chosen in the KindMenu.
    struct Handlers {
        std::function<void(const MouseGesture&)> barPressed;
        std::function<void(const MouseGesture&)> xLabelPressed;
        std::function<void(const MouseGesture&)> freeBoxPressed;
        std::function<void(InnerTermKind)> kindChosen;
    };

    DenominatorControls() = default;
    // Hangs the bar in area and the KindMenu on menuOwner; inner terms follow.
    DenominatorControls(QWidget& area, QWidget& menuOwner, const QString& termName,
                        Handlers handlers);

    // The next inner term, an X-power term or the free coefficient, its boxes
    // named for a screen reader under the term at position.
    void addInnerTerm(bool freeCoefficient, int position, int slotD);
    // The KindMenu checks the kind the next Ctrl + click adds; its free
    // coefficient item is offered while the denominator may take one.
    void showKinds(InnerTermKind next, bool freeCoefficientOffered);
    // Moves every control to its place under the term at position.
    void place(const EquationLayout& layout, int position) const;
    // Retires every control and the KindMenu; no denominator is left.
    void retire();
    void clear() const;
    // The inner terms' boxes in the order added.
    std::vector<QWidget*> boxes() const;
    // The first box of the inner term added last: its coefficient box or the
    // free coefficient's box.
    QLineEdit* newestBox() const;

private:
    QWidget* area_ = nullptr;
    QString termName_;
    Handlers handlers_;
    GestureLabel* bar_ = nullptr;
    std::vector<InnerTermControls> innerTerms_;
    QMenu* kindMenu_ = nullptr;
    std::array<QAction*, InnerTermKindCount> kinds_{};
};
