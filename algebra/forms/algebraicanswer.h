#pragma once

#include "platform/widgets/modalrunner.h"
#include "roots/certified/powersum.h"
#include "roots/forms/answersheet.h"

#include <QString>

#include <vector>

// The window "Ответ" of the algebraic tab: the roots its list shows, each in
// exact form where one is proven (AlgebraicExactForms), and the roots on a
// segment of plain numbers, found by the certified isolation there. The
// sheet's work runs where it is called; its segment runs off the
// user-interface thread (CertifiedWork).
struct AlgebraicAnswer {
    PowerSum equation;
    QString equationText;
    // The roots as listed, in the list's order, rounded to the places.
    std::vector<double> roots;
    int places = 0;
    // Whether the list holds every root.
    RootsVerdict verdict = RootsVerdict::AllFound;
    // The range the list covers.
    Fraction left;
    Fraction right;

    // The sheet's segment runs as the runner's busy work.
    AnswerSheet sheet(ModalRunner& runner) const;
    SegmentAnswer segment(const QString& from, const QString& to) const;
};
