#pragma once

#include "platform/color.h"

// One of the two coordinate fields, numbered as the program's records number
// them: 1 the algebraic field, 2 the trigonometric one. The field a colour
// choice, a print or taking a graph back is for; None before any.
enum class FieldTarget { None = 0, Algebraic = 1, Trig = 2 };

// One field's colour of the next graph and its mark that the colour dialog
// chose it, as the field's workspace keeps them. The colour dialog writes
// through it without knowing the workspace.
struct GraphColorChoice {
    ColorRef& color;
    bool& chosen;
};
