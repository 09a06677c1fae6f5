#pragma once

// How the first steps of a trigonometric solve ended: refused for want of a
// committed equation, for a colour already used on the field, for a field
// that holds as many graphs as it keeps, or ready to ask for the precision
// and draw.
enum class TrigSolveStart { NoEquation, ColorUsed, HistoryFull, Ready };
