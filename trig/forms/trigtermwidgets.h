#pragma once

#include "trig/input/trigbox.h"
#include "trig/input/trigtermtexts.h"

#include <QString>

#include <array>
#include <vector>

class GestureLabel;
class QAction;
class QLineEdit;
class QMenu;
class QWidget;
class TrigEquationLayout;

// The radio items of a term's argument-kind menu, by their position in it.
// Only the first two add anything to the argument; the other two stay inert.
enum class ArgumentKind { X, FreeCoefficient, Exponential, Logarithm };
constexpr int ArgumentKindCount = 4;

// The controls of one argument sub-term: an X sub-term has all three, the
// free coefficient only its wide box, kept as the coefficient.
struct TrigSubTermWidgets {
    SubTermKind kind = SubTermKind::X;
    QLineEdit* coefficient = nullptr;
    GestureLabel* xLabel = nullptr;
    QLineEdit* exponent = nullptr;
};

// The controls of one term of the trigonometric line, its two menus, its
// argument sub-terms in order and its modulus mark with the sign box while it
// has one. The fixed terms' controls keep the names of the form's design,
// the added terms' are numbered by their term ("EditKoef3"). The form
// connects their gestures.
struct TrigTermWidgets {
    static constexpr int FunctionItemCount = 3;

    // The object names of term number term's function menu and argument-kind menu.
    static QString functionMenuName(int term);
    static QString kindMenuName(int term);

    // Term number term's eight controls in area (still hidden when the dialog
    // is open) and its two menus on menuOwner.
    static TrigTermWidgets create(QWidget& area, QWidget& menuOwner, int term);
    // A new last sub-term of the argument, shown at once.
    TrigSubTermWidgets& addSubTerm(QWidget& area, int term, SubTermKind kind);
    // The mark "__" over the function, its sign box hidden.
    void addMark(QWidget& area, int term);

    // The kind checked in the argument-kind menu: what Ctrl + click adds.
    ArgumentKind checkedKind() const;
    void place(const TrigEquationLayout& layout, int term) const;
    // The boxes of the term, its sign box and its sub-terms' boxes.
    std::vector<QWidget*> boxes() const;
    void clear() const;
    // What the term's boxes hold, for the commit; the mark is the form's to tell.
    TrigTermTexts texts() const;
    // The term's box that the commit names.
    QLineEdit& box(const TrigBox& named) const;
    void showNow() const;

    // Retire the last sub-term, all of them, the mark, or the whole term.
    void retireLastSubTerm();
    void retireSubTerms();
    void retireMark();
    void retire();

    QLineEdit* coefficient = nullptr;
    GestureLabel* function = nullptr;
    QLineEdit* functionExponent = nullptr;
    GestureLabel* openBracket = nullptr;
    QLineEdit* argument = nullptr;
    GestureLabel* xLabel = nullptr;
    QLineEdit* xExponent = nullptr;
    GestureLabel* closeBracket = nullptr;

    // The three functions the label does not show, by position.
    QMenu* functionMenu = nullptr;
    std::array<QAction*, FunctionItemCount> functionItems{};
    // After the functions: "Знак модуля", checked while the term has a mark.
    QAction* modulusItem = nullptr;
    // Shared by the term's "X" labels and its free-coefficient box.
    QMenu* kindMenu = nullptr;
    std::array<QAction*, ArgumentKindCount> kindItems{};
    // After the kinds: "Удалить последнее слагаемое", enabled while there is one.
    QAction* lastSubTermItem = nullptr;

    std::vector<TrigSubTermWidgets> subTerms;

    GestureLabel* mark = nullptr;
    QLineEdit* sign = nullptr;
};
