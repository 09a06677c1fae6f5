#pragma once

#include "roots/exact/exactnumber.h"

#include <string>

// A number that may be a root, written as the answer would write it. It is
// shown only once proven a root (ExactRootCheck).
struct ExactCandidate {
    ExactNumber value;
    std::string text;
};
