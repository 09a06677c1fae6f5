// One full algebraic solve (plot, search, certified roots; no dialogs) of the
// largest equation the dialog allows, and of school equations of up to five
// terms: the first should stay within a second, the others within a frame (16 ms).

#include "algebra/model/algebraicplot.h"
#include "algebra/model/rootrefinement.h"
#include "algebra/model/rootsearch.h"
#include "field/fieldrebuild.h"
#include "tests/algebra/model/equationcommit.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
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
    QList<RawTerm> committed;
    for (int k = 0; k < FixedSlots; ++k) {
        committed.append({terms[k].first, terms[k].second});
    }
    committed.append({Amplitude * Shift, FreeExp});
    for (int k = FixedSlots; k < OddPowers; ++k) {
        committed.append({terms[k].first, terms[k].second});
    }
    commitEquation(equation, committed, FixedSlots + 1);
}

struct Field {
    CoordinateField field{CoordinateField::AlgebraicWidth, CoordinateField::Height};
    AxisScale scale;
    ProgramSettings settings;
    UserScale userScale;
    void rebuild() { FieldRebuild::rebuildAlgebraic(field, scale, settings, userScale); }
};

// Plot, search and the certified roots in the list's order, as "Решить
// уравнение" runs them without dialogs.
std::size_t solve(AlgebraicWorkspace& workspace, Field& f, int digits) {
    AlgebraicPlot::plot(workspace, f.field, f.scale, std::nullopt);
    RootSearch::search(workspace, f.field, f.scale);
    const std::vector<double> roots = RootRefinement::listOrder(
        RootRefinement::certifiedRoots(workspace.Equation, RootRefinement::viewRange(f.scale),
                                       digits)
            .roots,
        workspace.Equation, workspace.Intervals, digits);
    RootRefinement::recordRoots(workspace, roots, RootsVerdict::AllFound);
    benchmark::DoNotOptimize(roots);
    return roots.size();
}

// The largest equation the dialog allows.
void FullSolve(benchmark::State& state) {
    Field f;
    std::size_t roots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.rebuild();
        auto workspace = std::make_unique<AlgebraicWorkspace>();
        commitTaylorSine(workspace->Equation);
        state.ResumeTiming();
        roots = solve(*workspace, f, Digits);
    }
    state.counters["roots"] = static_cast<double>(roots);
}

// School equations of up to five terms, at 15 places.
struct Typical {
    const char* name;
    std::vector<std::pair<double, double>> terms;
};

const std::vector<Typical>& typicalEquations() {
    static const std::vector<Typical> equations{
        {"x^2-2", {{1, 2}, {-2, AlgebraicEquation::FreeTermExponent}}},
        {"x^3-2", {{1, 3}, {-2, AlgebraicEquation::FreeTermExponent}}},
        {"(x-1)(x-1,01)(x+3)",
         {{1, 3}, {0.99, 2}, {-5.02, 1}, {3.03, AlgebraicEquation::FreeTermExponent}}},
        {"0,001x^3-0,004x", {{0.001, 3}, {-0.004, 1}}},
        {"x^0,5+x^-1-3", {{1, 0.5}, {1, -1}, {-3, AlgebraicEquation::FreeTermExponent}}},
        {"x^1,37-2x^0,5+0,1x-0,2",
         {{1, 1.37}, {-2, 0.5}, {0.1, 1}, {-0.2, AlgebraicEquation::FreeTermExponent}}},
    };
    return equations;
}

constexpr int TypicalDigits = 15;

void TypicalSolve(benchmark::State& state) {
    const Typical& typical = typicalEquations().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(typical.name);
    Field f;
    std::size_t roots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.rebuild();
        auto workspace = std::make_unique<AlgebraicWorkspace>();
        AlgebraicEquation& equation = workspace->Equation;
        int k = 0;
        for (const auto& [coefficient, exponent] : typical.terms) {
            ++k;
            equation.Coefficients.at(k) = coefficient;
            equation.Exponents.at(k) = exponent;
        }
        equation.FixedTermCount = k;
        equation.EquationGiven = true;
        equation.FreshEquation = true;
        state.ResumeTiming();
        roots = solve(*workspace, f, TypicalDigits);
    }
    state.counters["roots"] = static_cast<double>(roots);
}

} // namespace

BENCHMARK(FullSolve)->Unit(benchmark::kMicrosecond);
BENCHMARK(TypicalSolve)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
