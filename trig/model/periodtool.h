#pragma once

#include "field/coordinatefield.h"
#include "trig/model/trigworkspace.h"

#include <QString>

// How the period's OK ended: measured, or refused (in the order of the tests)
// for an empty box, a number not above zero, no roots, fewer roots than asked
// for, or a first number not below the second.
enum class PeriodOutcome { Measured, EmptyBox, BadNumbers, NoRoots, FewerRoots, WrongOrder };

// The period between two roots of the last solve, measured on the picture.
//
// The two numbers are positions in the roots list, so a run of the graph's
// colour on the axis row that gave no listed root is not counted. A root that
// its run holds alone is measured at the last column of that run, and only
// while the picture still has that run in the colour of the latest graph; a
// root that shares its run or lies in none is measured at its own column
// (the origin plus x·80/π rounded), while some pixel of the field still has
// that colour. After the field was cleared the roots asked for are not
// there, and the period says so instead of reusing columns of an earlier
// measurement.
namespace PeriodTool {

// Runs the tests in their order on the texts of the two boxes and, when they
// pass, writes both columns and their distance into the workspace's tool
// state. A text that is no whole number throws InputError after the test for
// empty boxes, before the others.
PeriodOutcome measure(const QString& first, const QString& second, TrigWorkspace& workspace,
                      const CoordinateField& field);

} // namespace PeriodTool
