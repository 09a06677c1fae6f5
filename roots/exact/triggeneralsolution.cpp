/*
 * Builds the general solution from the roots of a single period, all counted as multiples of π.
 * The period is found first, the equation is solved from −T/2 to T/2, and each root must then
 * receive an exact form; a failure at any of these stages returns a reason instead of families.
 * The exact roots are folded by the shortest step they repeat after, grouped by familiesOf and
 * turned into text by written. The searches in between are binary, so the lists must stay sorted
 * and reduced to the half-open period.
 */
#include "roots/exact/triggeneralsolution.h"

#include "roots/certified/certifiedtrigroots.h"
#include "roots/exact/exacttext.h"
#include "roots/exact/trigexactforms.h"
#include "roots/exact/trigperiod.h"

#include <algorithm>
#include <optional>

namespace {

// The places the period's roots are isolated to: only their enclosures count.
constexpr int Places = 15;

// r moved by whole periods into (-period/2; period/2].
Fraction intoPeriod(const Fraction& r, const Fraction& period) {
    // The number of whole periods to take off is ceil(r/period + 1/2) − 1; the ceiling less one,
    // not the floor, keeps the right end and moves the left one. With period 2, r = 3/2 gives
    // ceil(5/4) − 1 = 1 and the result −1/2, r = 1 stays 1, and r = −1 becomes 1.
    Fraction q;
    Fraction half;
    fmpq_div_2exp(half.get(), period.get(), 1);
    fmpq_add(q.get(), r.get(), half.get());
    fmpq_div(q.get(), q.get(), period.get());
    fmpz_t turns;
    fmpz_init(turns);
    fmpz_cdiv_q(turns, fmpq_numref(q.get()), fmpq_denref(q.get()));
    fmpz_sub_ui(turns, turns, 1);
    Fraction shift;
    fmpq_mul_fmpz(shift.get(), period.get(), turns);
    fmpz_clear(turns);
    Fraction result;
    fmpq_sub(result.get(), r.get(), shift.get());
    return result;
}

// Needs roots sorted and already within the period, as the moved root is sought by binary search.
// One direction is enough: a shift maps distinct roots to distinct roots, so a finite set mapped
// into itself is mapped onto itself. With period 2 and step 1, the roots 0 and 1 change places.
bool repeatsAfter(const std::vector<Fraction>& roots, const Fraction& step,
                  const Fraction& period) {
    return std::all_of(roots.begin(), roots.end(), [&](const Fraction& r) {
        Fraction moved;
        fmpq_add(moved.get(), r.get(), step.get());
        return std::binary_search(roots.begin(), roots.end(), intoPeriod(moved, period));
    });
}

// The roots start + step·k for all whole k, both numbers being multiples of π.
struct Family {
    Fraction start;
    Fraction step;
};

Fraction part(const Fraction& whole, long parts) {
    Fraction result;
    fmpq_div(result.get(), whole.get(), Fraction(parts, 1).get());
    return result;
}

// The starts a, a + s/n, …, a + (n − 1)s/n that together come round the step s
// are one family a + (s/n)k, so that cos 4x = 0 among the roots of
// sin 5x = sin 3x reads π/8 + πk/4, not π/8, 3π/8, 5π/8 and 7π/8 each + πk.
// The longest runs are taken first; what is left keeps the step s.
std::vector<Family> familiesOf(std::vector<Fraction> starts, const Fraction& step) {
    std::vector<Family> families;
    // The count is taken before any run is removed. Later values of parts may exceed what is left,
    // but they match nothing, since the members of a run are distinct.
    for (auto parts = static_cast<long>(starts.size()); parts > 1; --parts) {
        const Fraction shorter = part(step, parts);
        // No increment here: after a run is erased, the same index holds a start not yet tried, so
        // first moves on only when a run fails.
        for (std::size_t first = 0; first < starts.size();) {
            std::vector<std::size_t> run{first};
            Fraction next = starts[first];
            for (long j = 1; j < parts; ++j) {
                fmpq_add(next.get(), next.get(), shorter.get());
                const Fraction wanted = intoPeriod(next, step);
                const auto found = std::lower_bound(starts.begin(), starts.end(), wanted);
                // lower_bound gives the first start not less than the wanted one, which need not
                // equal it, so equality is tested apart.
                if (found == starts.end() || !(*found == wanted)) {
                    break;
                }
                run.push_back(static_cast<std::size_t>(found - starts.begin()));
            }
            if (run.size() != static_cast<std::size_t>(parts)) {
                ++first;
                continue;
            }
            // Must be recorded before the erasing below, which changes what starts[first] is. For
            // −3/8, −1/8, 1/8, 3/8 with step 1, the shorter step is 1/4 and −3/8 folds to 1/8,
            // giving π/8 + πk/4.
            families.push_back({intoPeriod(starts[first], shorter), shorter});
            // Sorting through reverse iterators puts the largest index first, so each erase leaves
            // the smaller indices still to come valid.
            std::sort(run.rbegin(), run.rend());
            for (const std::size_t taken : run) {
                starts.erase(starts.begin() + static_cast<std::ptrdiff_t>(taken));
            }
        }
    }
    for (Fraction& start : starts) {
        families.push_back({std::move(start), step});
    }
    std::sort(families.begin(), families.end(),
              [](const Family& a, const Family& b) { return a.start < b.start; });
    return families;
}

// A family and its mirror, −a + Tk and a + Tk, are written once as a student
// writes them: x = ±π/3 + 2πk, where the positive one stands.
std::vector<std::string> written(const std::vector<Family>& families) {
    const auto mirrorOf = [&families](const Family& family) {
        Fraction start;
        fmpq_neg(start.get(), family.start.get());
        return std::find_if(families.begin(), families.end(), [&](const Family& other) {
            return other.start == start && other.step == family.step;
        });
    };
    std::vector<std::string> texts;
    for (const Family& family : families) {
        const std::string text = ExactText::family(family.start, family.step);
        const auto mirror = mirrorOf(family);
        // Zero is its own mirror and has to be caught here, or it would be written with ±. A
        // negative start that has a mirror matches neither branch, because its positive partner
        // writes both: −1/3 and 1/3 with step 2 give one line.
        if (family.start.sign() == 0 || mirror == families.end()) {
            texts.push_back("x = " + text);
        } else if (family.start.sign() > 0) {
            texts.push_back("x = " + *ExactText::plusMinus(
                                         ExactText::family(mirror->start, mirror->step), text));
        }
    }
    return texts;
}

TrigGeneralSolution none(std::string reason) {
    return {{}, std::move(reason)};
}

} // namespace

TrigGeneralSolution TrigGeneralSolution::of(const TrigSum& equation) {
    const TrigPeriod period = TrigPeriod::of(equation);
    if (!period.piMultiple) {
        return none(period.reason);
    }
    const Fraction& full = *period.piMultiple;
    Fraction half;
    fmpq_div_2exp(half.get(), full.get(), 1);
    Fraction from;
    fmpq_neg(from.get(), half.get());
    const CertifiedTrigRoots::Found isolated =
        CertifiedTrigRoots::solve(equation, Places, from, half);
    // The verdict is examined before the roots are used: families built from an incomplete list
    // would leave out solutions.
    if (isolated.verdict == RootsVerdict::Identity) {
        return none("Общее решение не записано: равенство верно при любом x из области "
                    "определения.");
    }
    if (isolated.verdict == RootsVerdict::SomeUnsettled) {
        return none("Общее решение не записано: не все корни периода удалось найти.");
    }
    const std::vector<CertifiedTrigRoot>& found = isolated.roots;
    // The limit counts roots on the period, not the families they would merge into, and is applied
    // before the exact forms are sought.
    if (found.size() > static_cast<std::size_t>(MaxFamilies)) {
        return none("Общее решение не записано: на периоде " + ExactText::piMultiple(full) +
                    " больше " + ExactText::rational(Fraction(MaxFamilies, 1)) + " корней.");
    }
    if (found.empty()) {
        return none("Корней нет: их нет на целом периоде " + ExactText::piMultiple(full) + ".");
    }
    std::vector<Fraction> roots;
    for (const std::optional<Fraction>& form : TrigExactForms::of(equation, found)) {
        // A single root without a form gives up the whole answer, since leaving it out would
        // present a partial solution as the general one.
        if (!form) {
            return none("Общее решение не записано: не у всех корней периода доказана точная "
                        "форма.");
        }
        // −T/2 and T/2 are the same root one period apart, so the left end is dropped. For sin x =
        // 0 with period 2, the forms −1, 0, 1 leave 0 and 1.
        if (!(*form == from)) {
            roots.push_back(*form);
        }
    }
    std::sort(roots.begin(), roots.end());
    // The least part of the period that the roots repeat after.
    Fraction step = full;
    // Parts are tried from the largest down, so the first that fits gives the shortest step. Their
    // number must divide the count of roots, because a repeating set splits into groups of exactly
    // that many.
    for (std::size_t parts = roots.size(); parts > 1; --parts) {
        if (roots.size() % parts != 0) {
            continue;
        }
        const Fraction candidate = part(full, static_cast<long>(parts));
        if (repeatsAfter(roots, candidate, full)) {
            step = candidate;
            break;
        }
    }
    std::vector<Fraction> starts;
    for (const Fraction& r : roots) {
        starts.push_back(intoPeriod(r, step));
    }
    // Roots a whole step apart have now folded onto the same start: with step 1, both 0 and 1
    // become 0. std::unique drops only neighbouring duplicates, so the sort comes first, and
    // familiesOf needs the order as well.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return {written(familiesOf(std::move(starts), step)), {}};
}
