#pragma once

// The width in pixels of the primary screen, against which the equation
// dialogs test every widening.
int primaryScreenWidth();
// The height in pixels of the primary screen, which the roots dialogs keep within.
int primaryScreenHeight();
