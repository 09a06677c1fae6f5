#pragma once

// The algebraic field's scale as the scale dialog stored it; until it has
// stored a value the defaults (1 unit per X tick, 10 per Y tick) hold.
struct UserScale {
    int UserScaleX = 1;
    bool UserScaleXSet = false;
    int UserScaleY = 10;
    bool UserScaleYSet = false;
};
