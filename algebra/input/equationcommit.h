#pragma once

#include "algebra/input/termbox.h"
#include "algebra/input/termtexts.h"
#include "roots/certified/powersum.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

struct AlgebraicEquation;

// The raw terms that OK turns the dialog into, and beside them the equation
// exactly as typed, which the certified solve reads. Reading converts every
// box before anything is written, so that a text which is no number of its
// kind, or a zero denominator, leaves AlgebraicEquation exactly as it was.
class EquationCommit {
public:
    // Slots A, B and C, which carry X and an exponent.
    static constexpr int PowerSlotCount = 3;

    struct RawTerm {
        double coefficient = 0.0;
        double exponent = 0.0;
    };

    // Reads slots A, B and C, then slot D (the free coefficient), then the extra
    // rows in line order. Throws BoxInputError<TermBox> at the first box that
    // fails, naming it.
    static EquationCommit read(const std::array<TermTexts, PowerSlotCount>& powerSlots,
                               const TermTexts& freeSlot, std::span<const TermTexts> rows);
    // The terms as read: those of the fixed slots, then those of the rows,
    // and the typed equation with its terms in the same order.
    EquationCommit(std::vector<RawTerm> fixed, std::vector<RawTerm> extra, PowerSum typed)
        : fixed_(std::move(fixed)), extra_(std::move(extra)), typed_(std::move(typed)) {}

    const std::vector<RawTerm>& fixedTerms() const { return fixed_; }
    const std::vector<RawTerm>& extraTerms() const { return extra_; }
    // The terms in the order of the raw ones, each number the rational its
    // text writes (a fraction's numerator over its denominator); a free
    // coefficient has exponent 0.
    const PowerSum& typed() const { return typed_; }

    // The terms of the fixed slots first, those of the rows after them, and
    // the typed equation (TypedRaw); sets EquationGiven and FreshEquation.
    void writeTo(AlgebraicEquation& equation) const;

private:
    EquationCommit() = default;

    // A term as read goes to the raw terms given and to the typed equation.
    void take(std::vector<RawTerm>& terms, RawTerm raw, PowerSum::Term exact);

    std::vector<RawTerm> fixed_;
    std::vector<RawTerm> extra_;
    PowerSum typed_;
};
