#include "algebra/model/algebraicequation.h"
#include "algebra/model/rootintervals.h"
#include "fuzz/entries/algebraicchecks.h"
#include "fuzz/entries/fuzzentries.h"
#include "fuzz/entries/fuzzinput.h"

#include <cmath>
#include <limits>

namespace {

// Slots A, B, C and D of the dialog; the extra rows fill the rest of the record.
constexpr int MostFixedTerms = 4;
constexpr int MostPoints = 4;
constexpr int MostPowers = 4;
// The columns of a field as wide as a screen, and the widest tick spacing.
constexpr int FieldColumns = 2000;
constexpr int MostTickSpacing = 100;
constexpr int MostPrecisionDigits = 15;
// The scale dialog takes a whole positive number of units per tick.
constexpr int MostScaleX = std::numeric_limits<int>::max();

void fillRawTerms(FuzzInput& input, AlgebraicEquation& equation) {
    equation.FixedTermCount = input.choice(MostFixedTerms + 1);
    equation.ExtraTermCount =
        input.choice(AlgebraicEquation::ExponentCapacity - equation.FixedTermCount + 1);
    for (int i = 1; i <= equation.rawTermCount(); ++i) {
        equation.Coefficients.at(i) = input.real();
        equation.Exponents.at(i) = input.real();
    }
    equation.FreshEquation = input.flag();
    equation.FreeTerm = input.real();
}

// Intervals as the search of the axis row leaves them: runs of columns in the
// field, each between the ticks around it in x units.
void fillIntervals(FuzzInput& input, RootIntervals& intervals) {
    intervals.OriginColumn = input.choice(FieldColumns);
    intervals.TickSpacingX = 1 + input.choice(MostTickSpacing);
    intervals.ScaleX = 1 + input.choice(MostScaleX);
    intervals.IntervalCount = input.choice(RootIntervals::Capacity + 1);
    for (int k = 1; k <= intervals.IntervalCount; ++k) {
        const int first = input.choice(FieldColumns);
        const int last = first + input.choice(FieldColumns - first);
        intervals.RunFirst.at(k) = first;
        intervals.RunLast.at(k) = last;
        const double tick = std::floor(static_cast<double>(first - intervals.OriginColumn) /
                                       intervals.TickSpacingX);
        intervals.LeftEnds.at(k) = std::llround(tick * intervals.ScaleX);
        intervals.RightEnds.at(k) =
            std::llround((input.flag() ? tick : tick + 1) * intervals.ScaleX);
    }
}

} // namespace

int kurvinelFuzzAlgebra(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    AlgebraicEquation equation;
    fillRawTerms(input, equation);
    AlgebraicChecks::normalize(equation);
    const int points = 1 + input.choice(MostPoints);
    for (int point = 0; point < points; ++point) {
        AlgebraicChecks::evaluate(equation, input.real());
    }
    const int powers = input.choice(MostPowers + 1);
    for (int power = 0; power < powers; ++power) {
        AlgebraicChecks::power(input.real(), input.real());
    }
    RootIntervals intervals;
    fillIntervals(input, intervals);
    AlgebraicChecks::refine(equation, intervals, 1 + input.choice(MostPrecisionDigits));
    return 0;
}
