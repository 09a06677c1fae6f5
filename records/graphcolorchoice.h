#pragma once

#include "platform/color.h"

// One field's colour of the next graph and its mark that the colour dialog
// chose it, as the field's workspace keeps them. The colour dialog writes
// through it without knowing the workspace.
struct GraphColorChoice {
    ColorRef& color;
    bool& chosen;
};
