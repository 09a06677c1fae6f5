#pragma once

#include "algebra/model/algebraicequation.h"
#include "algebra/model/algebraicworkspace.h"
#include "algebra/model/plotrecord.h"
#include "algebra/model/rootintervals.h"
#include "records/axisscale.h"
#include "roots/certified/certifiedalgebraicroots.h"

#include <QString>
#include <QStringList>

#include <vector>

// The refinement of "Решить уравнение" without its dialogs: the roots list
// holds every real root of the equation as typed (AlgebraicEquation::Typed)
// that lies in the x range the field shows, each once, each the exact root
// rounded to the asked places, found by certified isolation. The pixel
// search's runs decide only the order of the list.
namespace RootRefinement {

// The list holds as many roots as the graph's record keeps.
constexpr int ListCapacity = PlotRecord::RootCapacity;

// The stretch of x the field shows at its scale and the plot draws: from the
// leftmost tick to the rightmost, ±(TickCountX − 1)·ScaleX.
struct ViewRange {
    double left = 0.0;
    double right = 0.0;
};
ViewRange viewRange(const AxisScale& scale);

// Every root of the equation as typed in the range, left to right, rounded to
// the places (as the doubles whose texts are those roundings), and whether
// they are all or the equation is an identity.
CertifiedAlgebraicRoots::Found certifiedRoots(const AlgebraicEquation& equation, ViewRange view,
                                              int places);

// The certified roots in the order of the list, at most ListCapacity: the
// order of the runs from left to right and increasing x within a run, roots
// in no run where they lie, which is left to right; but a quadratic whose two
// roots lie in two runs lists the root with +√D first. A rounded root counts
// as lying in a run up to half a unit of its last place beyond the run.
std::vector<double> listOrder(std::vector<double> roots, const AlgebraicEquation& equation,
                              const RootIntervals& intervals, int places);

// A root as its line shows it, in the general format; the root is already rounded.
QString rootText(double root);
QStringList rootTexts(const std::vector<double>& roots);

// The graph whose roots this solve lists: the one the last plot drew, or 0
// (nothing drawn yet, or the last plot met a graph already on record, which
// keeps the roots it has).
int solvedRecord(const AlgebraicWorkspace& workspace);
// The solve found no root: its graph is marked as having none, with the
// verdict of the solve.
void markNoRoots(AlgebraicWorkspace& workspace, RootsVerdict verdict);
// The listed roots go with the graph, with the verdict of the solve.
void recordRoots(AlgebraicWorkspace& workspace, const std::vector<double>& roots,
                 RootsVerdict verdict);
// The lines of the roots list that the graph's solve left, from the roots on
// record: none when it found no root.
QStringList recordedTexts(const PlotRecord& record);

} // namespace RootRefinement
