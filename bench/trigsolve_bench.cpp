// One full trigonometric solve (colour, plot, axis-row scan, refinement; no
// dialogs) beside the TrigValue calls alone that it makes. The solve should
// cost at most three times those calls: everything but the evaluations is
// pixel work.

#include "field/fieldrebuild.h"
#include "trig/model/trigaxisscan.h"
#include "trig/model/trigplot.h"
#include "trig/model/trigrefinement.h"
#include "trig/model/trigsolve.h"
#include "trig/model/trigvalue.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int TermCount = 20;
// Terms 3 and 4 form the modulus group.
constexpr int GroupStart = 3;
constexpr int FirstRipple = 5;
constexpr double RippleCoefficient = 0.01;
constexpr double RippleSquare = 0.001;
constexpr double FreeTerm = 0.1;

void put(TrigEquation& equation, int term, double coefficient, int kind,
         std::initializer_list<std::pair<double, double>> argument) {
    equation.resetTerm(term);
    equation.TermCoefficient.at(term) = coefficient;
    equation.FunctionKind.at(term) = kind;
    equation.FunctionPower.at(term) = 1.0;
    for (const auto& [c, e] : argument) {
        equation.appendArgumentItem(term, c, e);
    }
}

// sin x + 0,3 cos(2x - 0,5) - |0,2 sin 3x + 0,1 cos(x + 1)|
//   + the sum over k = 5..20 of 0,01 sin(kx + 0,001x^2 + k/10) + 0,1 = 0,
// as the input dialog commits it: 20 terms, three argument items in most.
void commit(TrigEquation& equation) {
    equation.ExtraTermCount = TermCount - 2;
    put(equation, 1, 1.0, TrigEquation::Sin, {{1.0, 1.0}});
    put(equation, 2, 0.3, TrigEquation::Cos, {{2.0, 1.0}, {-0.5, 0.0}});
    put(equation, GroupStart, 0.2, TrigEquation::Sin, {{3.0, 1.0}});
    put(equation, GroupStart + 1, 0.1, TrigEquation::Cos, {{1.0, 1.0}, {1.0, 0.0}});
    equation.ModulusSign.at(GroupStart) = TrigEquation::ModulusMinus;
    equation.ModulusSign.at(GroupStart + 1) = TrigEquation::ModulusPlus;
    equation.ModulusJoined.at(GroupStart + 1) = TrigEquation::Joined;
    for (int k = FirstRipple; k <= TermCount; ++k) {
        put(equation, k, RippleCoefficient, TrigEquation::Sin,
            {{static_cast<double>(k), 1.0}, {RippleSquare, 2.0}, {k / 10.0, 0.0}});
    }
    equation.setFreeTerm(FreeTerm);
    equation.EquationReady = true;
}

struct Field {
    CoordinateField field{CoordinateField::TrigWidth, CoordinateField::Height};
    AxisScale scale;
    void rebuild() { FieldRebuild::rebuildTrig(field, scale); }
};

// The x of every TrigValue call of one solve, in order: the plot's columns,
// then what the refinement asks for.
std::vector<double> solveCalls(Field& f) {
    f.rebuild();
    auto workspace = std::make_unique<TrigWorkspace>();
    commit(workspace->Equation);
    TrigSolve::begin(*workspace, f.field, std::nullopt);
    workspace->PlotHistory.append(workspace->TrigGraphColor);
    std::vector<double> calls;
    const int reach = f.scale.TickCountX * f.scale.TickSpacingX;
    for (int p = -reach; p <= reach; ++p) {
        calls.push_back(TrigPlot::xOfOffset(p, f.scale));
    }
    TrigPlot::draw(workspace->Equation, f.field, f.scale);
    TrigAxisScan::scan(f.field, f.scale, workspace->TrigGraphColor, workspace->Brackets);
    TrigEquation& equation = workspace->Equation;
    TrigRefinement::refineAll(
        [&](double x) {
            calls.push_back(x);
            return TrigValue(equation, x);
        },
        f.field, f.scale, workspace->Brackets, workspace->Roots);
    return calls;
}

void FullSolve(benchmark::State& state) {
    Field f;
    int roots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.rebuild();
        auto workspace = std::make_unique<TrigWorkspace>();
        commit(workspace->Equation);
        state.ResumeTiming();

        TrigSolve::begin(*workspace, f.field, std::nullopt);
        roots = TrigSolve::drawAndFindRoots(*workspace, f.field, f.scale, 0);
        benchmark::DoNotOptimize(workspace->Roots);
    }
    state.counters["roots"] = roots;
}

void TrigValueCallsAlone(benchmark::State& state) {
    Field f;
    const std::vector<double> calls = solveCalls(f);
    auto workspace = std::make_unique<TrigWorkspace>();
    commit(workspace->Equation);
    for (auto _ : state) {
        double sum = 0.0;
        for (double x : calls) {
            sum += TrigValue(workspace->Equation, x).Value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["calls"] = static_cast<double>(calls.size());
}

} // namespace

BENCHMARK(FullSolve)->Unit(benchmark::kMicrosecond);
BENCHMARK(TrigValueCallsAlone)->Unit(benchmark::kMicrosecond);
