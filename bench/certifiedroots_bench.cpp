// The certified solve of both tabs (every root in the view, every digit
// proven) at 15 places: typical school equations of up to five terms, which
// should take less than a frame (16 ms), and the largest equations the
// dialogs allow (19 algebraic terms; 20 trigonometric terms of 50 argument
// sub-terms each) and those whose roots crowd beyond any list (the list's
// first 100 then), which should stay within a second.

#include "roots/certified/certifiedalgebraicroots.h"
#include "roots/certified/certifiedtrigroots.h"
#include "tests/support/typedliteral.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int Places = 15;
constexpr long ViewEnd = 11;
constexpr int LargestAlgebraicTerms = 19;
constexpr int LargestTrigTerms = 20;
constexpr int LargestSubTerms = 50;

using Function = TrigSum::Function;

// Every number as the user types it: its text in the general format.
using Literal = LiteralTerm;

PowerSum powerSum(const std::vector<Literal>& terms, double freeTerm) {
    return typedPowerSum(terms, freeTerm);
}

TrigSum::Term trigTerm(double c, Function function, double power,
                       const std::vector<Literal>& argument) {
    return typedTrigTerm(c, function, power, argument);
}

TrigSum::Term trigTerm(double c, Function function, double power, double k) {
    return trigTerm(c, function, power, {{k, 1.0}});
}

TrigSum trigSum(std::vector<TrigSum::Term> terms, double freeTerm,
                std::vector<TrigSum::Modulus> moduli = {}) {
    return {std::move(terms), std::move(moduli), typed(freeTerm)};
}

// 8·(sin x + 0,2) by its Taylor series to x^35: 18 terms in x and the free term.
PowerSum taylorSine() {
    std::vector<Literal> terms;
    double factorial = 1.0;
    for (int k = 0; k < LargestAlgebraicTerms - 1; ++k) {
        const int power = 2 * k + 1;
        factorial *= power * (power == 1 ? 1 : power - 1);
        terms.push_back({(k % 2 == 0 ? 8.0 : -8.0) / factorial, static_cast<double>(power)});
    }
    return powerSum(terms, 1.6);
}

// 18 terms with fractional exponents k·0,173 (x >= 0, by balls) and a free term.
PowerSum fractionalPowers() {
    std::vector<Literal> terms;
    for (int k = 1; k < LargestAlgebraicTerms; ++k) {
        terms.push_back({(k % 2 == 0 ? 1.0 : -1.0) * (1.0 + k / 10.0), k * 0.173});
    }
    return powerSum(terms, 0.3);
}

// 18 terms with whole exponents up to 340, beyond an exact polynomial's reach.
PowerSum highPowers() {
    std::vector<Literal> terms;
    for (int k = 1; k < LargestAlgebraicTerms; ++k) {
        terms.push_back({(k % 3 == 0 ? -1.0 : 0.5) / k, 20.0 * k - (k % 2)});
    }
    return powerSum(terms, -0.1);
}

// 20 terms of every function kind, each argument 50 sub-terms: the argument
// items a·x^e cycle through the exponents 1 to cubicDegree, so the argument
// is x (in 50 parts) or a cubic.
TrigSum largestTrigSum(int cubicDegree) {
    constexpr Function Kinds[] = {Function::Sin, Function::Cos, Function::Tg, Function::Ctg};
    std::vector<TrigSum::Term> terms;
    for (int i = 0; i < LargestTrigTerms; ++i) {
        std::vector<Literal> argument;
        for (int j = 0; j < LargestSubTerms; ++j) {
            const int exponent = 1 + j % cubicDegree;
            argument.push_back({(0.02 + 0.001 * i) / exponent, static_cast<double>(exponent)});
        }
        terms.push_back(trigTerm((i % 2 == 0 ? 1.0 : -0.5) / (1 + i), Kinds[i % 4],
                                 i % 5 == 4 ? 2.0 : 1.0, argument));
    }
    return trigSum(terms, 0.1, {{2, 3, true}});
}

// The equation of the pixel solve's benchmark: sin x + 0,3 cos(2x − 0,5)
//   − |0,2 sin 3x + 0,1 cos(x + 1)| + Σ_{k=5..20} 0,01 sin(kx + 0,001x² + k/10) + 0,1.
TrigSum pixelSolveEquation() {
    TrigSum sum = trigSum(
        {trigTerm(1, Function::Sin, 1, 1), trigTerm(0.3, Function::Cos, 1, {{2, 1}, {-0.5, 0}}),
         trigTerm(0.2, Function::Sin, 1, 3), trigTerm(0.1, Function::Cos, 1, {{1, 1}, {1, 0}})},
        0.1, {{2, 3, true}});
    for (int k = 5; k <= LargestTrigTerms; ++k) {
        sum.terms.push_back(
            trigTerm(0.01, Function::Sin, 1, {{double(k), 1}, {0.001, 2}, {k / 10.0, 0}}));
    }
    return sum;
}

// The counters: how many roots were listed, and whether all were found.
template <typename Found> void count(benchmark::State& state, const Found& found) {
    state.counters["roots"] = static_cast<double>(found.roots.size());
    state.counters["allFound"] = found.verdict == RootsVerdict::AllFound ? 1 : 0;
}

void algebraic(benchmark::State& state, const PowerSum& sum) {
    CertifiedAlgebraicRoots::Found found;
    for (auto _ : state) {
        found = CertifiedAlgebraicRoots::solve(sum, Fraction(-ViewEnd), Fraction(ViewEnd), Places);
        benchmark::DoNotOptimize(found.roots.data());
    }
    count(state, found);
}

void trig(benchmark::State& state, const TrigSum& sum) {
    CertifiedTrigRoots::Found found;
    for (auto _ : state) {
        found = CertifiedTrigRoots::solve(sum, Places);
        benchmark::DoNotOptimize(found.roots.data());
    }
    count(state, found);
}

void registerAll() {
    const std::vector<std::pair<std::string, PowerSum>> algebraicCases = {
        {"typical/x^2 - 2", powerSum({{1, 2}}, -2)},
        {"typical/(x - 1)(x - 1,01)(x + 3)", powerSum({{1, 3}, {0.99, 2}, {-5.02, 1}}, 3.03)},
        {"typical/2x^4 - 3x^2 + 0,5x - 0,1", powerSum({{2, 4}, {-3, 2}, {0.5, 1}}, -0.1)},
        {"typical/x^0,5 + x^1,5 - 3", powerSum({{1, 0.5}, {1, 1.5}}, -3)},
        {"typical/x^0,123 - 0,5x + 0,1 (by balls)", powerSum({{1, 0.123}, {-0.5, 1}}, 0.1)},
        {"typical/1/x + x - 2,5", powerSum({{1, -1}, {1, 1}}, -2.5)},
        {"typical/x^1,37 - 2x^0,5 + 0,1x - 0,2", powerSum({{1, 1.37}, {-2, 0.5}, {0.1, 1}}, -0.2)},
        {"largest/Taylor sine to x^35 (the pixel solve's equation)", taylorSine()},
        {"largest/18 fractional powers (by balls)", fractionalPowers()},
        {"largest/18 powers up to x^340 (by balls)", highPowers()},
        {"multiple/(x^0,37 - 1)^3 written out (by balls)",
         powerSum({{1, 1.11}, {-3, 0.74}, {3, 0.37}}, -1)},
    };
    for (const auto& [name, sum] : algebraicCases) {
        benchmark::RegisterBenchmark(("Algebraic/" + name).c_str(), algebraic, sum)
            ->Unit(benchmark::kMillisecond);
    }
    const std::vector<std::pair<std::string, TrigSum>> trigCases = {
        {"typical/sin x - 0,5", trigSum({trigTerm(1, Function::Sin, 1, 1)}, -0.5)},
        {"typical/2 sin^2 x - 1", trigSum({trigTerm(2, Function::Sin, 2, 1)}, -1)},
        {"typical/tg x - 100", trigSum({trigTerm(1, Function::Tg, 1, 1)}, -100)},
        {"typical/|sin x| - 0,5",
         trigSum({trigTerm(1, Function::Sin, 1, 1)}, -0.5, {{0, 0, false}})},
        {"typical/sin 2x + cos 3x - 0,2",
         trigSum({trigTerm(1, Function::Sin, 1, 2), trigTerm(1, Function::Cos, 1, 3)}, -0.2)},
        {"typical/sin x - 1 (touching)", trigSum({trigTerm(1, Function::Sin, 1, 1)}, -1)},
        {"largest/the pixel solve's equation (20 terms)", pixelSolveEquation()},
        {"largest/20 terms, arguments x in 50 sub-terms", largestTrigSum(1)},
        {"largest/20 terms, cubic arguments of 50 sub-terms", largestTrigSum(3)},
        {"multiple/sin 2x - 2 sin x",
         trigSum({trigTerm(1, Function::Sin, 1, 2), trigTerm(-2, Function::Sin, 1, 1)}, 0)},
        {"multiple/sin 3x - 3 sin x",
         trigSum({trigTerm(1, Function::Sin, 1, 3), trigTerm(-3, Function::Sin, 1, 1)}, 0)},
        {"multiple/(sin x - 0,5)^3 written out",
         trigSum({trigTerm(1, Function::Sin, 3, 1), trigTerm(-1.5, Function::Sin, 2, 1),
                  trigTerm(0.75, Function::Sin, 1, 1)},
                 -0.125)},
        {"multiple/sin^2 x - 2E-27", trigSum({trigTerm(1, Function::Sin, 2, 1)}, -2e-27)},
        {"multiple/tg x - 1E13", trigSum({trigTerm(1, Function::Tg, 1, 1)}, -1e13)},
        {"multiple/sin(x^50) (unsettled)",
         trigSum({trigTerm(1, Function::Sin, 1, {{1.0, 50.0}})}, 0)},
        {"dense/tg^2(2131034112x^3 - 100x + 2147483,647) (the first 100)",
         trigSum({trigTerm(1, Function::Tg, 2,
                           {{2131034112.0, 3.0}, {-100.0, 1.0}, {2147483.647, 0.0}})},
                 0)},
        {"dense/c ctg(c/x + 3c), c = 123456789012345 (the first 100)",
         trigSum({trigTerm(123456789012345.0, Function::Ctg, 1,
                           {{123456789012345.0, -1.0}, {3 * 123456789012345.0, 0.0}})},
                 0)},
    };
    for (const auto& [name, sum] : trigCases) {
        benchmark::RegisterBenchmark(("Trig/" + name).c_str(), trig, sum)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
