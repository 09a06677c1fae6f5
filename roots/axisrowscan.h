#pragma once

#include "platform/canvas.h"
#include "platform/color.h"
#include "roots/colorrun.h"

#include <QImage>

#include <vector>

// Reading the graph back from the picture: the runs of a graph's colour on the
// pixel row of the x axis. A run ends at column c when c has the colour and
// c + 1 has not; the column after the last one of the range is read for that
// test, so a run that goes on past the range has no end in it and is not
// reported. A run's first column is counted from the start of the range.
namespace AxisRowScan {

std::vector<ColorRun> runs(const QImage& image, int row, int fromColumn, int toColumn,
                           ColorRef color);
std::vector<ColorRun> runs(const Canvas& canvas, int row, int fromColumn, int toColumn,
                           ColorRef color);

} // namespace AxisRowScan
