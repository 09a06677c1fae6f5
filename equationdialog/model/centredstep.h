#pragma once

// One change of an equation dialog's width, as the dialog carries it out: the
// window grows by width, its left edge moves by left and the controls kept in
// the middle of the dialog move by centred, so that it stays where it was.
struct CentredStep {
    int width = 0;
    int left = 0;
    int centred = 0;
};
