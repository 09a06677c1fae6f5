#pragma once

#include "algebra/input/termbox.h"
#include "algebra/input/termtexts.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

struct AlgebraicEquation;

// The raw terms that OK turns the dialog into. Reading converts every box
// before anything is written, so that a text which is no number of its kind,
// or a zero denominator, leaves AlgebraicEquation exactly as it was.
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
    // The terms as read: those of the fixed slots, then those of the rows.
    EquationCommit(std::vector<RawTerm> fixed, std::vector<RawTerm> extra)
        : fixed_(std::move(fixed)), extra_(std::move(extra)) {}

    const std::vector<RawTerm>& fixedTerms() const { return fixed_; }
    const std::vector<RawTerm>& extraTerms() const { return extra_; }

    // The terms of the fixed slots first, those of the rows after them; sets
    // EquationGiven and FreshEquation.
    void writeTo(AlgebraicEquation& equation) const;

private:
    EquationCommit() = default;

    std::vector<RawTerm> fixed_;
    std::vector<RawTerm> extra_;
};
