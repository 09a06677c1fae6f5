// One full algebraic solve (plot, search, refinement; no dialogs) beside the
// Evaluate calls alone that it makes. The solve should cost at most three
// times those calls: everything but the evaluations is pixel work.

#include "algebra/model/algebraicplot.h"
#include "algebra/model/rootrefinement.h"
#include "algebra/model/rootsearch.h"
#include "field/fieldrebuild.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// 8·(sin x + 0,2) by its Taylor series to x³⁵: 18 terms in x and the free
// term, as the input dialog commits them (three fixed slots, the free term,
// 15 rows). Seven roots lie on the default field, each between two ticks.
constexpr int OddPowers = 18;
constexpr double Amplitude = 8.0;
constexpr double Shift = 0.2;
constexpr int FixedSlots = 3;
constexpr int Digits = 5;

void commitTaylorSine(AlgebraicEquation& equation) {
    std::vector<std::pair<double, double>> terms;
    double factorial = 1.0;
    for (int k = 0; k < OddPowers; ++k) {
        const int power = 2 * k + 1;
        factorial *= power * (power == 1 ? 1 : power - 1);
        terms.emplace_back((k % 2 == 0 ? Amplitude : -Amplitude) / factorial, power);
    }
    int index = 0;
    auto put = [&](double coefficient, double exponent) {
        ++index;
        equation.coefficient(index) = coefficient;
        equation.exponent(index) = exponent;
    };
    for (int k = 0; k < FixedSlots; ++k) {
        put(terms[k].first, terms[k].second);
    }
    put(Amplitude * Shift, AlgebraicEquation::FreeTermExponent);
    for (int k = FixedSlots; k < OddPowers; ++k) {
        put(terms[k].first, terms[k].second);
    }
    equation.FixedTermCount = FixedSlots + 1;
    equation.ExtraTermCount = OddPowers - FixedSlots;
    equation.EquationGiven = true;
    equation.FreshEquation = true;
}

struct Field {
    CoordinateField field{CoordinateField::AlgebraicWidth, CoordinateField::Height};
    AxisScale scale;
    ProgramSettings settings;
    UserScale userScale;
    void rebuild() { FieldRebuild::rebuildAlgebraic(field, scale, settings, userScale); }
};

// The x of every Evaluate call of one solve, in order: the plot's columns,
// then what the refinement asks for.
std::vector<double> solveCalls(Field& f) {
    f.rebuild();
    AlgebraicWorkspace workspace;
    commitTaylorSine(workspace.Equation);
    AlgebraicPlot::plot(workspace, f.field, f.scale, std::nullopt);
    std::vector<double> calls;
    const int reach = (f.scale.TickCountX - 1) * f.scale.TickSpacingX;
    for (int p = -reach; p <= reach; ++p) {
        calls.push_back(static_cast<double>(p) / f.scale.TickSpacingX * f.scale.ScaleX);
    }
    RootSearch::search(workspace, f.field, f.scale);
    const AlgebraicEquation& equation = workspace.Equation;
    RootRefinement::rootTexts(
        equation,
        [&](double x) {
            calls.push_back(x);
            return equation.Evaluate(x);
        },
        workspace.Intervals, Digits);
    return calls;
}

void FullSolve(benchmark::State& state) {
    Field f;
    int roots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.rebuild();
        auto workspace = std::make_unique<AlgebraicWorkspace>();
        commitTaylorSine(workspace->Equation);
        state.ResumeTiming();

        AlgebraicPlot::plot(*workspace, f.field, f.scale, std::nullopt);
        RootSearch::search(*workspace, f.field, f.scale);
        const QStringList texts =
            RootRefinement::rootTexts(workspace->Equation, workspace->Intervals, Digits);
        RootRefinement::recordRoots(*workspace, texts);
        roots = static_cast<int>(texts.size());
        benchmark::DoNotOptimize(texts);
    }
    state.counters["roots"] = roots;
}

void EvaluateCallsAlone(benchmark::State& state) {
    Field f;
    const std::vector<double> calls = solveCalls(f);
    AlgebraicWorkspace workspace;
    commitTaylorSine(workspace.Equation);
    workspace.Equation.Normalize();
    for (auto _ : state) {
        double sum = 0.0;
        for (double x : calls) {
            sum += workspace.Equation.Evaluate(x);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["calls"] = static_cast<double>(calls.size());
}

} // namespace

BENCHMARK(FullSolve)->Unit(benchmark::kMicrosecond);
BENCHMARK(EvaluateCallsAlone)->Unit(benchmark::kMicrosecond);
