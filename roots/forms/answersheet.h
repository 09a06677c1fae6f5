#pragma once

#include "roots/certified/rootsverdict.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One root as the window "Ответ" writes it: its exact form where one is
// proven, else its decimal as the roots list shows it.
struct AnswerRoot {
    QString decimal;
    // Empty where no form is proven.
    QString exact;

    // "x = −19π/6", or "x ≈ −3,167π" for a decimal.
    QString line() const;
};

// The roots on a segment asked in the window, or why there are none.
struct SegmentAnswer {
    std::vector<AnswerRoot> roots;
    // A refusal of the ends typed, or the word that the segment holds no root.
    QString message;
};

// What the window "Ответ" shows for the graph on top of one tab.
struct AnswerSheet {
    // The equation in one line, as the roots dialog copies it.
    QString equation;
    // Where the equation solved differs from the one typed; no exact form then.
    QString warning;
    std::vector<AnswerRoot> roots;
    // What the solve could not settle, or that the equation is an identity;
    // empty when every root is listed.
    QString rootsNote;
    // The roots in one line as the answer is written, "Ответ: x = ±√2";
    // empty where there is none to write.
    QString summary;
    // The trigonometric tab's general solution: its families, or the reason
    // there are none; neither on the algebraic tab.
    QStringList families;
    QString noFamilies;
    // How the segment's ends count ("в долях π" on the trigonometric tab).
    QString segmentHint;
    // The roots on the segment between the two ends as typed.
    std::function<SegmentAnswer(const QString& from, const QString& to)> segment;

    // The note of a solve's verdict: the roots dialogs' words, or nothing.
    static QString noteOf(RootsVerdict verdict);
};
