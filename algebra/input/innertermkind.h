#pragma once

// The items of a denominator's KindMenu, in menu order: what the next Ctrl +
// click on the denominator adds. The exponential and the logarithm add nothing.
enum class InnerTermKind { XPower, FreeCoefficient, Exponential, Logarithm };
constexpr int InnerTermKindCount = 4;
