#pragma once

#include "algebra/model/algebraicequation.h"
#include "algebra/model/algebraicworkspace.h"
#include "algebra/model/rootintervals.h"

#include <QString>
#include <QStringList>

#include <functional>

// The refinement of "Решить уравнение" without its dialogs: one line of the
// roots list per interval, by the first method that applies (the root of a
// straight line, the quadratic formula, bisection in the interval). Every
// listed root is a true root: where a method has none for a line (a negative
// discriminant, a constant equation that is not 0, a run of graph pixels with
// no root in it) the line stays empty, and where the interval's ends do not
// bracket a root of its run the run of pixels itself is searched.
namespace RootRefinement {

// The value of the equation at x as the refinement evaluates it.
using EquationValue = std::function<double(double)>;

// The lines of the roots list for the intervals, rounded to the places given.
QStringList rootTexts(const AlgebraicEquation& equation, const RootIntervals& intervals,
                      int precisionDigits);
// The same with every value of the equation taken from value.
QStringList rootTexts(const AlgebraicEquation& equation, const EquationValue& value,
                      const RootIntervals& intervals, int precisionDigits);

// A root as a line shows it: rounded to the places given, halves to even, in
// the general format; empty for a value that is no number.
QString rootText(double root, int precisionDigits);

// The graph whose roots this solve lists: the one the last plot drew, or 0
// (nothing drawn yet, or the last plot met a graph already on record, which
// keeps the roots it has).
int solvedRecord(const AlgebraicWorkspace& workspace);
// The solve found no interval: its graph is marked as having no roots.
void markNoRoots(AlgebraicWorkspace& workspace);
// The roots as the lines show them go with the graph; an empty line stores no
// number (NaN), which no reader can take for a root.
void recordRoots(AlgebraicWorkspace& workspace, const QStringList& texts);
// The lines of the roots list that the graph's solve left, from the roots on
// record: none when it found no interval, an empty line for a line without a root.
QStringList recordedTexts(const PlotRecord& record);

} // namespace RootRefinement
