// One full trigonometric solve (colour, plot, axis-row scan, certified roots;
// no dialogs) of school equations, which should take at most a frame (16 ms),
// and of the largest the dialog allows, which should stay within a second.

#include "field/fieldrebuild.h"
#include "tests/trig/model/trigterms.h"
#include "trig/model/trigsolve.h"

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
constexpr int LargestItems = 50;
constexpr double SmallItem = 0.0001;
constexpr int Places = 15;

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
    equation.Typed = TrigTerms::typedOf(equation);
}

struct Field {
    CoordinateField field{CoordinateField::TrigWidth, CoordinateField::Height};
    AxisScale scale;
    void rebuild() { FieldRebuild::rebuildTrig(field, scale); }
};

// Colour, plot, scan and the certified roots list, as "Решить уравнение"
// runs them without dialogs.
int solve(TrigWorkspace& workspace, Field& f, int places) {
    TrigSolve::begin(workspace, f.field, std::nullopt);
    const int roots = TrigSolve::drawAndFindRoots(workspace, f.field, f.scale, places);
    benchmark::DoNotOptimize(workspace.Roots);
    return roots;
}

template <typename Commit> void solveEach(benchmark::State& state, Commit commitEquation) {
    Field f;
    int roots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.rebuild();
        auto workspace = std::make_unique<TrigWorkspace>();
        commitEquation(workspace->Equation);
        state.ResumeTiming();
        roots = solve(*workspace, f, Places);
    }
    state.counters["roots"] = roots;
}

void FullSolve(benchmark::State& state) {
    solveEach(state, commit);
}

// The largest equation the dialog allows: 20 terms of 50 argument items
// each, sin(kx + small terms in x^0 .. x^3) and cos of the same.
void commitLargest(TrigEquation& equation) {
    equation.ExtraTermCount = TermCount - 2;
    for (int k = 1; k <= TermCount; ++k) {
        equation.resetTerm(k);
        equation.TermCoefficient.at(k) = 1.0 / k;
        equation.FunctionKind.at(k) = k % 2 == 0 ? TrigEquation::Cos : TrigEquation::Sin;
        equation.FunctionPower.at(k) = 1.0;
        equation.appendArgumentItem(k, static_cast<double>(k), 1.0);
        for (int j = 2; j <= LargestItems; ++j) {
            equation.appendArgumentItem(k, SmallItem / j, static_cast<double>(j % 4));
        }
    }
    equation.setFreeTerm(FreeTerm);
    equation.EquationReady = true;
    equation.Typed = TrigTerms::typedOf(equation);
}

void LargestSolve(benchmark::State& state) {
    solveEach(state, commitLargest);
}

// School equations of up to five terms.
void commitTypical(TrigEquation& equation, int which) {
    equation.ExtraTermCount = 0;
    put(equation, 1, 1.0, TrigEquation::Sin, {{1.0, 1.0}});
    put(equation, 2, 0.0, TrigEquation::Sin, {});
    switch (which) {
    case 0: // sin x − 0,5
        equation.setFreeTerm(-0.5);
        break;
    case 1: // sin² x − 0,0001
        equation.FunctionPower.at(1) = 2.0;
        equation.setFreeTerm(-0.0001);
        break;
    case 2: // tg x − 1
        equation.FunctionKind.at(1) = TrigEquation::Tg;
        equation.setFreeTerm(-1.0);
        break;
    case 3: // |sin x| − 0,5
        equation.ModulusSign.at(1) = TrigEquation::ModulusPlus;
        equation.setFreeTerm(-0.5);
        break;
    default: // sin x + 0,5 cos 2x − 0,3 tg(x/3) + ctg^3(x + 1) − 0,2
        equation.ExtraTermCount = 2;
        put(equation, 2, 0.5, TrigEquation::Cos, {{2.0, 1.0}});
        put(equation, 3, -0.3, TrigEquation::Tg, {{1.0 / 3, 1.0}});
        put(equation, 4, 1.0, TrigEquation::Ctg, {{1.0, 1.0}, {1.0, 0.0}});
        equation.FunctionPower.at(4) = 3.0;
        equation.setFreeTerm(-0.2);
        break;
    }
    equation.EquationReady = true;
    equation.Typed = TrigTerms::typedOf(equation);
}

void TypicalSolve(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    solveEach(state, [which](TrigEquation& equation) { commitTypical(equation, which); });
}

} // namespace

BENCHMARK(FullSolve)->Unit(benchmark::kMicrosecond);
BENCHMARK(LargestSolve)->Unit(benchmark::kMicrosecond);
BENCHMARK(TypicalSolve)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
