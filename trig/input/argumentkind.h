#pragma once

// The radio items of a term's argument-kind menu, by their position in it.
// Only the first two add anything to the argument; the other two stay inert.
enum class ArgumentKind { X, FreeCoefficient, Exponential, Logarithm };
constexpr int ArgumentKindCount = 4;
