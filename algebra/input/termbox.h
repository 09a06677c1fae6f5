#pragma once

// One box of a term of the algebraic line, as the commit names the box whose
// text it refused: the term's TermPosition (A 1, B 2, C 3, the extra rows
// after C, D last) and which of the term's boxes.
struct TermBox {
    enum class Kind { Coefficient, Exponent, Numerator, Denominator };

    int position = 0;
    Kind kind = Kind::Coefficient;

    bool operator==(const TermBox&) const = default;
};
