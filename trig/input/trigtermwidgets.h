#pragma once

#include "trig/input/argumentkind.h"
#include "trig/input/subtermkind.h"

#include <array>
#include <vector>

class GestureLabel;
class QAction;
class QLineEdit;
class QMenu;

// The controls of one argument sub-term: an X sub-term has all three, the
// free coefficient only its wide box, kept as the coefficient.
struct TrigSubTermWidgets {
    SubTermKind kind = SubTermKind::X;
    QLineEdit* coefficient = nullptr;
    GestureLabel* xLabel = nullptr;
    QLineEdit* exponent = nullptr;
};

// The controls of one term of the equation line, its two menus, its argument
// sub-terms in order and its modulus mark with the sign box while it has one.
struct TrigTermWidgets {
    static constexpr int FunctionItemCount = 3;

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
