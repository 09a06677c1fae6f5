#pragma once

// How a term's coefficient is entered. Shown: the numerator box, "/" and the
// denominator box stand on the line; Collapsed: they are hidden behind "..."
// and keep their texts; Emptied: the fraction was closed with both boxes empty
// and the coefficient box is back. OK takes the fraction while it is Shown or
// Collapsed.
enum class FractionState { None, Shown, Collapsed, Emptied };
