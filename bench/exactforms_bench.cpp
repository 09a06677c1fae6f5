// The exact forms of the window "Ответ" (every one proven with Calcium) for
// textbook equations: the forms of a listed roots list and the general
// solution, which should open the window within a blink (0,1 s), and the
// largest lists (100 trigonometric roots), which should stay within a second.

#include "roots/certified/certifiedalgebraicroots.h"
#include "roots/certified/certifiedtrigroots.h"
#include "roots/exact/algebraicexactforms.h"
#include "roots/exact/trigexactforms.h"
#include "roots/exact/triggeneralsolution.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int Places = 3;
constexpr long ViewEnd = 11;

using Function = TrigSum::Function;

TrigSum::Term trigTerm(long c, Function function, long power = 1, long k = 1) {
    return {Fraction(c), function, Fraction(power), {{Fraction(k), Fraction(1)}}};
}

// Σ c·x^e + free term, whole numbers.
PowerSum powerSum(std::vector<std::pair<long, long>> terms, long freeTerm) {
    PowerSum sum;
    for (const auto& [c, e] : terms) {
        sum.terms.push_back({Fraction(c), Fraction(e)});
    }
    sum.freeTerm = Fraction(freeTerm);
    return sum;
}

// 2sin² x − 3sin x + 1 = 0.
TrigSum exam() {
    return {{trigTerm(2, Function::Sin, 2), trigTerm(-3, Function::Sin)}, {}, Fraction(1)};
}

void algebraicForms(benchmark::State& state, PowerSum equation) {
    const std::vector<double> listed =
        CertifiedAlgebraicRoots::solve(equation, -ViewEnd, ViewEnd, Places).roots;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            AlgebraicExactForms::of(equation, listed, Places, -ViewEnd, ViewEnd));
    }
}

void trigForms(benchmark::State& state, TrigSum equation) {
    const auto listed = CertifiedTrigRoots::solve(equation, Places).roots;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TrigExactForms::of(equation, listed));
    }
    state.counters["roots"] = static_cast<double>(listed.size());
}

void generalSolution(benchmark::State& state, TrigSum equation) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TrigGeneralSolution::of(equation));
    }
}

} // namespace

BENCHMARK_CAPTURE(algebraicForms, x2_minus_x_minus_1, powerSum({{1, 2}, {-1, 1}}, -1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(algebraicForms, quintic_without_radicals, powerSum({{1, 5}, {-1, 1}}, -1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(trigForms, exam, exam())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(trigForms, sin_14x_equals_half,
                  TrigSum{{trigTerm(1, Function::Sin, 1, 14)}, {}, Fraction(-1, 2)})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generalSolution, exam, exam())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generalSolution, cos_2x_minus_cos_x,
                  TrigSum{{trigTerm(1, Function::Cos, 1, 2), trigTerm(-1, Function::Cos)},
                          {},
                          Fraction()})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
