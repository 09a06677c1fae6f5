/*
 * Fills a trigonometric record straight from fuzz numbers, without going through texts, then
 * evaluates it at one to four points. The counts are drawn within the record's capacities and its
 * reals are finite, while the codes may be ones that name nothing.
 */
#include "fuzz/entries/fuzzentries.h"
#include "fuzz/entries/fuzzinput.h"
#include "fuzz/entries/trigchecks.h"
#include "trig/model/trigequation.h"

#include <array>

namespace {

constexpr int MostPoints = 4;
// Function codes 1 to 4 and a code on each side that names no function.
constexpr int FunctionCodes = TrigEquation::Ctg + 2;
constexpr std::array ModulusSigns{TrigEquation::NoModulus, TrigEquation::ModulusMinus,
                                  TrigEquation::ModulusPlus, 1};
constexpr std::array JoinedStates{0, TrigEquation::Joined, 1};

template <typename Codes> int oneOf(FuzzInput& input, const Codes& codes) {
    return codes.at(static_cast<std::size_t>(input.choice(static_cast<int>(codes.size()))));
}

// Every number a writer can put there is finite: the commit reads them from texts.
void fillTerm(FuzzInput& input, TrigEquation& equation, int term) {
    equation.TermCoefficient.at(term) = input.finiteReal();
    equation.FunctionKind.at(term) = input.choice(FunctionCodes);
    equation.FunctionPower.at(term) = input.finiteReal();
    equation.ModulusSign.at(term) = oneOf(input, ModulusSigns);
    equation.ModulusJoined.at(term) = oneOf(input, JoinedStates);
    const int items = input.choice(TrigEquation::ArgumentSlots + 1);
    for (int item = 1; item <= items; ++item) {
        // Drawn before the call because the order in which arguments are evaluated is not fixed;
        // two reads inside it could swap coefficient and exponent between compilers.
        const double coefficient = input.finiteReal();
        equation.appendArgumentItem(term, coefficient, input.finiteReal());
    }
}

} // namespace

int kurvinelFuzzTrigValue(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    TrigEquation equation;
    equation.ExtraTermCount = input.choice(TrigEquation::MaxExtraTerms + 1);
    for (int term = 1; term <= equation.termCount(); ++term) {
        fillTerm(input, equation, term);
    }
    equation.setFreeTerm(input.finiteReal());
    equation.EquationReady = true;
    const int points = 1 + input.choice(MostPoints);
    for (int point = 0; point < points; ++point) {
        // The points share one record, and an evaluation may round its exponents, so later points
        // start from what earlier ones settled. x itself may be NaN or infinite.
        TrigChecks::evaluate(equation, input.real());
    }
    return 0;
}
