#pragma once

// What a certified solve can say beside the roots it lists.
enum class RootsVerdict {
    // The listed roots are every root in the range.
    AllFound,
    // Some stretch of the range could not be settled within the work
    // allowed: the listed roots are proven, others may lie there.
    SomeUnsettled,
    // The left-hand side is 0 wherever it has a value in the range.
    Identity,
};
