#pragma once

#include "algebra/forms/innertermcontrols.h"
#include "algebra/input/innertermkind.h"

#include <array>
#include <vector>

class GestureLabel;
class QAction;
class QMenu;

// The controls of the denominator hanging under a term: the bar "|", the
// inner terms in the order added, and the KindMenu with its four items in
// InnerTermKind order. Without a denominator all are empty.
struct DenominatorControls {
    GestureLabel* bar = nullptr;
    std::vector<InnerTermControls> innerTerms;
    QMenu* kindMenu = nullptr;
    std::array<QAction*, InnerTermKindCount> kinds{};
};
