#pragma once

#include <vector>

class QWidget;

// The keyboard's way through an equation dialog: Tab visits the boxes of the
// equation line from left to right, then those of each further line (the
// second line of denominators) from left to right, then the dialog's other
// controls in the order given. Boxes are ordered by where they stand, so the
// dialogs call this after every change of their layout, and boxes created at
// run time take their places among the others. Missing controls (null) are
// passed over; hidden ones keep their place and Tab skips them.
void orderTabChain(std::vector<std::vector<QWidget*>> lines, const std::vector<QWidget*>& rest);
