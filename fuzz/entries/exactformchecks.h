#pragma once

#include "fuzz/entries/referencefunction.h"
#include "fuzz/entries/stretchchecks.h"
#include "roots/certified/certifiedtrigroot.h"
#include "roots/exact/triggeneralsolution.h"

#include <optional>
#include <string>
#include <vector>

// What the window "Ответ" may attach to the roots it lists: an exact form
// only where it stands for a root, read back here from its text (or its
// fraction of π) and held against the equation evaluated apart.
namespace ExactFormChecks {

// The forms AlgebraicExactForms gives the listed roots (in the list's order,
// with their stretches): each written in the answer's notation, in the
// range, within its root's stretch, a root of the equation, and given only
// to a root whose text no other listed root shows.
void algebraic(const ReferenceFunction& f, const std::vector<std::optional<std::string>>& forms,
               const std::vector<double>& listed,
               const std::vector<StretchChecks::Stretch>& stretches,
               const StretchChecks::Stretch& range);

// The multiples of π TrigExactForms gives the listed roots: each of a
// denominator it tries, within its root's stretch, a root of the equation.
void trig(const ReferenceFunction& f, const std::vector<std::optional<Fraction>>& forms,
          const std::vector<StretchChecks::Stretch>& stretches);

// The general solution: families or a reason, never both; each family's
// start and the next root after it roots of the equation; and where the
// list of -3,5π … 3,5π holds every root and is not full, the families' roots
// there are the listed ones, and a period without roots lists none.
void general(const ReferenceFunction& f, const TrigGeneralSolution& solution,
             const StretchChecks::Listing& listing);

} // namespace ExactFormChecks
