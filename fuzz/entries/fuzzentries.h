#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz targets. Each takes one input of any bytes and returns 0; a
// failure is a crash, a sanitizer finding or a broken demand (an abort). The
// same functions run under libFuzzer and in the replay of the stored corpus.

// The whole input as a text through StrToInt and StrToFloat, its first bytes
// as a real through FloatToStr and the rounding, each under a locale with a
// decimal comma, one with a point and one with a separator outside ASCII.
int kurvinelFuzzNumbers(const std::uint8_t* data, std::size_t size);

// Raw algebraic terms within the record's capacities: the normalisation, the
// shape, the evaluation and the powers at random x, and the refinement of
// roots in random intervals of the axis row.
int kurvinelFuzzAlgebra(const std::uint8_t* data, std::size_t size);

// A trigonometric record within its capacities, evaluated at random x.
int kurvinelFuzzTrigValue(const std::uint8_t* data, std::size_t size);

// Box texts committed into the algebraic or the trigonometric record, a few
// OKs in a row, each record evaluated after its commit.
int kurvinelFuzzCommit(const std::uint8_t* data, std::size_t size);

// The whole input as a line typed into either input dialog's line dialog:
// refused with a reason and a place inside the line, or read as an equation
// whose written line reads back and writes the same again.
int kurvinelFuzzLine(const std::uint8_t* data, std::size_t size);

// An equation of either tab typed into its dialog and committed, solved by
// the certified isolation in the view and at the places the solvers use,
// and now and then on a segment and with the exact forms, the general
// solution and the segment of the window "Ответ": the roots left to right,
// each text the rounding at the asked places, each a root and none left out
// where the equation, evaluated apart, changes sign, the verdict true to the
// list, and every exact form a root that rounds to its text.
int kurvinelFuzzSolve(const std::uint8_t* data, std::size_t size);
