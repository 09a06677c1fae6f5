#pragma once

#include "platform/widgets/modalrunner.h"
#include "roots/certified/certifiedtrigroot.h"
#include "roots/certified/trigsum.h"
#include "roots/forms/answersheet.h"

#include <QString>

#include <vector>

// The window "Ответ" of the trigonometric tab: the roots its list shows, each
// an exact multiple of π where one is proven (TrigExactForms), the general
// solution or why there is none (TrigGeneralSolution), and the roots on a
// segment whose ends count in π, found by the certified isolation there.
// Where the solve rounded a fractional exponent, the equation solved is not
// the one typed: the sheet says so and gives no exact form. The sheet's work
// runs where it is called; its segment runs off the user-interface thread.
struct TrigAnswer {
    TrigSum equation;
    QString equationText;
    std::vector<CertifiedTrigRoot> roots;
    int places = 0;
    // Whether the list holds every root.
    RootsVerdict verdict = RootsVerdict::AllFound;
    bool exponentsRounded = false;

    // The sheet's segment runs as the runner's busy work.
    AnswerSheet sheet(ModalRunner& runner) const;
    SegmentAnswer segment(const QString& from, const QString& to) const;
};
