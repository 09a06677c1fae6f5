// A line that runs far out of the field costs no more than its visible part:
// compare a short line with lines to rows and columns around ±2·10⁹.
#include "platform/canvas.h"

#include <benchmark/benchmark.h>

namespace {

void drawLine(benchmark::State& state, int x2, int y2) {
    QImage image(638, 579, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(image);
    for (auto _ : state) {
        canvas.moveTo(319, 289);
        canvas.lineTo(x2, y2);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ShortLine(benchmark::State& state) {
    drawLine(state, 330, 579);
}
void BM_LineToFarRow(benchmark::State& state) {
    drawLine(state, 330, 2000000000);
}
void BM_LineToFarNegativeRow(benchmark::State& state) {
    drawLine(state, 330, -2000000000);
}
void BM_LineToFarColumn(benchmark::State& state) {
    drawLine(state, 2000000000, 300);
}

} // namespace

BENCHMARK(BM_ShortLine);
BENCHMARK(BM_LineToFarRow);
BENCHMARK(BM_LineToFarNegativeRow);
BENCHMARK(BM_LineToFarColumn);

BENCHMARK_MAIN();
