#pragma once

// The width in pixels of the primary screen, against which the equation
// dialogs test every widening.
int primaryScreenWidth();
