/*
 * Reads exact answers back from their written form and holds them against the equation and the
 * listed roots. Algebraic forms are parsed into Arb balls by a small descending reader: a
 * bracketed quotient holds a sum, a sum holds a whole number and a radical, and a single term is a
 * number or radical with an optional denominator. Multiples of π stay exact fractions and become
 * balls only when they are compared or put into the equation. General solutions are split into
 * families of a start and a step, whose roots in view are then matched with the list in both
 * directions. The readers return false or an empty result on text outside the notation, and the
 * public checks turn that into a failure.
 */
#include "fuzz/entries/exactformchecks.h"

#include "fuzz/entries/fuzzcheck.h"
#include "roots/certified/certifiedtrigroots.h"
#include "roots/exact/trigexactforms.h"

#include <QString>

#include <flint/fmpz.h>

namespace {

// Working precision in bits, used for the Arb operations here that round.
constexpr slong Precision = 320;
// The minus sign is U+2212; an ASCII hyphen is not accepted and makes the number unreadable. The
// signs between two parts carry their spaces, which tells them apart from a leading minus.
const QString Minus = QStringLiteral("\u2212");
const QString Plus = QStringLiteral(" + ");
const QString BothSigns = QStringLiteral("\u00b1");
const QString SpacedMinus = QStringLiteral(" \u2212 ");
const QString Pi = QStringLiteral("\u03c0");
const QString FamilyStart = QStringLiteral("x = ");
const QString Steps = QStringLiteral("k");
// The position of a character is its digit value, so the order must stay 0 to 9.
constexpr char16_t Superscripts[] = u"\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079";
constexpr int Radix = 10;
// The reach of the list, in π.
constexpr long ReachHalves = 7;
// Compared as the beginning of a reason, so further words may follow it.
constexpr char NoRootsReason[] = "Корней нет";

// Only ASCII digits count and an empty text is refused. The number readers rely on this, as
// wholeOf does not look at what fmpz_set_str returns.
bool isDigits(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

// Digits as a ball, exactly.
bool wholeOf(arb_t result, const QString& digits) {
    if (!isDigits(digits)) {
        return false;
    }
    fmpz_t number;
    fmpz_init(number);
    fmpz_set_str(number, digits.toLatin1().constData(), Radix);
    arb_set_fmpz(result, number);
    fmpz_clear(number);
    return true;
}

// The text is shortened only when the prefix was there; otherwise it stays as it was, so a caller
// can go on to try another reading.
bool takePrefix(QString& text, const QString& prefix) {
    if (!text.startsWith(prefix)) {
        return false;
    }
    text.remove(0, prefix.size());
    return true;
}

// [K]ⁿ√M: K times the n-th root of M.
bool radicalOf(arb_t result, const QString& text) {
    // The leftmost root sign decides the degree: ∛ or ∜ replaces √ only when it stands before it
    // or there is no √.
    const qsizetype sign = text.indexOf(QChar(u'\u221a'));
    qsizetype degreeAt = sign;
    ulong degree = 2;
    for (const auto& [symbol, n] : {std::pair{u'\u221b', 3UL}, std::pair{u'\u221c', 4UL}}) {
        if (const qsizetype at = text.indexOf(QChar(symbol)); at >= 0 && (sign < 0 || at < sign)) {
            degreeAt = at;
            degree = n;
        }
    }
    if (degreeAt < 0) {
        return false;
    }
    qsizetype outsideEnd = degreeAt;
    if (degree == 2) {
        // Superscript digits before √ raise the degree.
        QString raised;
        // Digits are read from the root sign leftwards and stop at the first character that is no
        // superscript. In "⁵√2" this gives degree 5 and leaves nothing outside; in "2√3" the plain
        // 2 stops it at once, so the degree stays 2 and the 2 is a factor.
        while (outsideEnd > 0) {
            const char16_t* digit = std::char_traits<char16_t>::find(
                Superscripts, Radix, text[outsideEnd - 1].unicode());
            if (digit == nullptr) {
                break;
            }
            raised.prepend(QChar(u'0' + static_cast<char16_t>(digit - Superscripts)));
            --outsideEnd;
        }
        if (!raised.isEmpty()) {
            // A degree too long for the type converts to 0 and is refused below, together with a
            // written degree of 0 or 1.
            degree = raised.toULong();
        }
    }
    ArbBall radicand;
    // Everything after the root sign must be digits, which is why callers cut off a denominator
    // first.
    if (degree < 2 || !wholeOf(radicand.get(), text.mid(degreeAt + 1))) {
        return false;
    }
    arb_root_ui(result, radicand.get(), degree, Precision);
    if (outsideEnd > 0) {
        ArbBall outside;
        if (!wholeOf(outside.get(), text.left(outsideEnd))) {
            return false;
        }
        arb_mul(result, result, outside.get(), Precision);
    }
    return true;
}

// [−](N or a radical)[/D].
bool termOf(arb_t result, QString text) {
    // The sign is taken off first and applied last, so it covers the whole quotient: "−3/4" is
    // read as 3, divided by 4 and then negated.
    const bool negative = takePrefix(text, Minus);
    QString denominator;
    if (const qsizetype slash = text.lastIndexOf(QLatin1Char('/')); slash >= 0) {
        denominator = text.mid(slash + 1);
        text.truncate(slash);
    }
    // The radical is tried first, and a text without a root sign falls through to the plain
    // number. A failed radical may already have written to the result, but wholeOf sets it afresh
    // when it succeeds.
    if (!radicalOf(result, text) && !wholeOf(result, text)) {
        return false;
    }
    if (!denominator.isEmpty()) {
        ArbBall below;
        if (!wholeOf(below.get(), denominator)) {
            return false;
        }
        arb_div(result, result, below.get(), Precision);
    }
    if (negative) {
        arb_neg(result, result);
    }
    return true;
}

// [−]N ± radical, or a term.
bool sumOf(arb_t result, const QString& text) {
    for (const QString& sign : {Plus, SpacedMinus}) {
        const qsizetype at = text.indexOf(sign);
        // A sign at the very start joins nothing, so it does not make a sum.
        if (at <= 0) {
            continue;
        }
        ArbBall radical;
        QString whole = text.left(at);
        // Here the leading minus belongs to the whole number alone: "−1 + √2" becomes -1 plus
        // 1.414…, about 0.414, not the negated sum.
        const bool negative = takePrefix(whole, Minus);
        if (!wholeOf(result, whole) || !radicalOf(radical.get(), text.mid(at + sign.size()))) {
            return false;
        }
        if (negative) {
            arb_neg(result, result);
        }
        if (sign == Plus) {
            arb_add(result, result, radical.get(), Precision);
        } else {
            arb_sub(result, result, radical.get(), Precision);
        }
        return true;
    }
    return termOf(result, text);
}

// An exact form as RadicalRoots and the fraction guesses write it: "−3/4",
// "2√3/3", "∛4/2", "⁵√2", "(1 − √5)/2", "−1 + √2".
bool formOf(arb_t result, const QString& text) {
    if (!text.startsWith(QLatin1Char('('))) {
        return sumOf(result, text);
    }
    // In "(1 − √5)/2" the bracket closes at index 7, so the sum is the six characters from index 1
    // and the denominator starts at index 9. The value is about -0.618.
    const qsizetype close = text.indexOf(QStringLiteral(")/"));
    ArbBall below;
    if (close < 0 || !sumOf(result, text.mid(1, close - 1)) ||
        !wholeOf(below.get(), text.mid(close + 2))) {
        return false;
    }
    arb_div(result, result, below.get(), Precision);
    return true;
}

// Tells whether the ball and the closed stretch share a point; touching ends count. The bounds are
// rounded outwards, so rounding can't make a ball that reaches the stretch seem to miss it.
bool meets(const arb_t x, const StretchChecks::Stretch& stretch) {
    arf_t lo;
    arf_t hi;
    arf_init(lo);
    arf_init(hi);
    arb_get_lbound_arf(lo, x, Precision);
    arb_get_ubound_arf(hi, x, Precision);
    const bool meeting = arf_cmp(lo, stretch.hi.get()) <= 0 && arf_cmp(stretch.lo.get(), hi) <= 0;
    arf_clear(lo);
    arf_clear(hi);
    return meeting;
}

// The result is a ball around the product, since π itself is known only to the working precision.
void timesPi(arb_t result, const Fraction& multiple) {
    arb_const_pi(result, Precision);
    ArbBall factor;
    arb_set_fmpq(factor.get(), multiple.get(), Precision);
    arb_mul(result, result, factor.get(), Precision);
}

// [−][N]π[k][/D] as a fraction of π; the k must be there exactly when asked for.
std::optional<Fraction> piMultipleOf(QString text, bool steps) {
    // Zero is written without π, and only a start may be zero, never a step.
    if (text == QStringLiteral("0") && !steps) {
        return Fraction();
    }
    const bool negative = takePrefix(text, Minus);
    const qsizetype pi = text.indexOf(Pi);
    if (pi < 0) {
        return std::nullopt;
    }
    QString after = text.mid(pi + Pi.size());
    // takePrefix must run in both cases: it removes the k if there is one, and its answer is
    // compared with what was asked. A missing k in a step and a stray k in a start are both
    // refused.
    if (steps != takePrefix(after, Steps)) {
        return std::nullopt;
    }
    long numerator = 1;
    long denominator = 1;
    bool read = true;
    if (pi > 0) {
        // Without digits before π the numerator stays 1, so "−3π/4" gives -3/4 and "π/4" gives
        // 1/4. A number too long for a long clears the flag and the text is refused.
        numerator = isDigits(text.left(pi)) ? text.left(pi).toLong(&read) : 0;
    }
    if (!after.isEmpty()) {
        read = read && takePrefix(after, QStringLiteral("/")) && isDigits(after);
        denominator = read ? after.toLong(&read) : 0;
    }
    // A zero denominator has to be stopped before the fraction is built.
    if (!read || numerator == 0 || denominator == 0) {
        return std::nullopt;
    }
    return Fraction(negative ? -numerator : numerator, denominator);
}

// Both parts are in units of π, so the roots start + k·step can be compared with the view without
// rounding.
struct Family {
    Fraction start;
    Fraction step;
};

// "x = x0 + Tk", or "x = ±x0 + Tk" for two families.
std::vector<Family> familiesOf(const std::string& written) {
    // An empty result means the text could not be read.
    QString text = QString::fromStdString(written);
    if (!takePrefix(text, FamilyStart)) {
        return {};
    }
    const bool mirrored = takePrefix(text, BothSigns);
    const qsizetype plus = text.indexOf(Plus);
    // "x = πk" has no plus and so starts at 0, with the whole text as the step.
    const auto start =
        plus < 0 ? std::optional<Fraction>(Fraction()) : piMultipleOf(text.left(plus), false);
    const auto step = piMultipleOf(plus < 0 ? text : text.mid(plus + Plus.size()), true);
    // The step must be positive, as rootsInView divides by it and counts upwards with it. A
    // mirrored start must be positive too, because ±0 would give the same family twice.
    if (!start || !step || step->sign() <= 0 || (mirrored && start->sign() <= 0)) {
        return {};
    }
    std::vector<Family> families{{*start, *step}};
    if (mirrored) {
        Fraction negative;
        fmpq_neg(negative.get(), start->get());
        // "x = ±π/3 + 2πk" gives starts -1/3 and 1/3, both with step 2.
        families.insert(families.begin(), Family{negative, *step});
    }
    return families;
}

// The families' roots in -3,5π … 3,5π, in π; nothing when there are more than a list holds.
std::optional<std::vector<Fraction>> rootsInView(const std::vector<Family>& families) {
    const Fraction reach(ReachHalves, 2);
    std::vector<Fraction> roots;
    for (const Family& family : families) {
        // The first k with start + k·step >= -reach.
        Fraction k;
        fmpq_neg(k.get(), reach.get());
        fmpq_sub(k.get(), k.get(), family.start.get());
        fmpq_div(k.get(), k.get(), family.step.get());
        fmpz_t first;
        fmpz_init(first);
        // Rounding up finds the first root inside the view. For start 1/3 and step 2, (-7/2 -
        // 1/3)/2 is about -1.92, so k is -1 and the roots are -5/3, 1/3 and 7/3; the next, 13/3,
        // is past 7/2.
        fmpz_cdiv_q(first, fmpq_numref(k.get()), fmpq_denref(k.get()));
        Fraction root;
        fmpq_mul_fmpz(root.get(), family.step.get(), first);
        fmpq_add(root.get(), root.get(), family.start.get());
        fmpz_clear(first);
        for (; root <= reach; fmpq_add(root.get(), root.get(), family.step.get())) {
            // Tested before adding, so exactly MaxRoots roots are still returned. A root shared by
            // two families is counted twice.
            if (roots.size() == static_cast<std::size_t>(CertifiedTrigRoots::MaxRoots)) {
                return std::nullopt;
            }
            roots.push_back(root);
        }
    }
    return roots;
}

// Compares only where the list is known to be complete; a full list or another verdict could lack
// roots without being wrong, so those cases pass unchecked.
void checkAgainstList(const std::vector<Family>& families, const StretchChecks::Listing& listing) {
    const auto inView = rootsInView(families);
    if (!inView || listing.full || listing.verdict != RootsVerdict::AllFound) {
        return;
    }
    ArbBall x;
    std::vector<bool> matched(listing.roots.size(), false);
    for (const Fraction& root : *inView) {
        timesPi(x.get(), root);
        bool listed = false;
        for (std::size_t k = 0; k < listing.roots.size(); ++k) {
            // The search does not stop at the first hit: every stretch the root meets is marked as
            // matched.
            if (meets(x.get(), listing.roots[k])) {
                listed = true;
                matched[k] = true;
            }
        }
        FuzzCheck::require(listed, "a root of the general solution in view is listed");
    }
    // The second direction catches families that are true but do not cover all the listed roots.
    for (const bool rootMatched : matched) {
        FuzzCheck::require(rootMatched, "a listed root belongs to the general solution");
    }
}

} // namespace

// The vectors run in parallel, so stretches must have an entry for each index of forms; only the
// size of listed is checked here.
void ExactFormChecks::algebraic(const ReferenceFunction& f,
                                const std::vector<std::optional<std::string>>& forms,
                                const std::vector<double>& listed,
                                const std::vector<StretchChecks::Stretch>& stretches,
                                const StretchChecks::Stretch& range) {
    FuzzCheck::require(forms.size() == listed.size(), "a form or none for each listed root");
    ArbBall value;
    for (std::size_t k = 0; k < forms.size(); ++k) {
        if (!forms[k]) {
            continue;
        }
        FuzzCheck::require(formOf(value.get(), QString::fromStdString(*forms[k])),
                           "an exact form is written in the answer's notation");
        FuzzCheck::require(meets(value.get(), stretches[k]),
                           "an exact form rounds to its root's text");
        FuzzCheck::require(meets(value.get(), range), "an exact form lies in the range");
        // The equation is evaluated over the ball of the form, and the form is rejected only if
        // the value there is clear of zero.
        FuzzCheck::require(!f.clearOfZero(value.get()), "an exact form is a root");
        for (std::size_t j = 0; j < listed.size(); ++j) {
            // Equal listed values would leave it open which of the roots the form belongs to.
            // Roots without a form may share a value, as this runs only for those that have one.
            FuzzCheck::require(j == k || listed[j] != listed[k],
                               "an exact form goes to a text no other root shows");
        }
    }
}

void ExactFormChecks::trig(const ReferenceFunction& f,
                           const std::vector<std::optional<Fraction>>& forms,
                           const std::vector<StretchChecks::Stretch>& stretches) {
    FuzzCheck::require(forms.size() == stretches.size(), "a form or none for each listed root");
    ArbBall value;
    for (std::size_t k = 0; k < forms.size(); ++k) {
        if (!forms[k]) {
            continue;
        }
        // The limit is tested on the fraction itself, before it is turned into a ball and its
        // denominator is lost.
        FuzzCheck::require(
            fmpz_cmp_si(fmpq_denref(forms[k]->get()), TrigExactForms::MaxDenominator) <= 0,
            "a multiple of π has a denominator that is tried");
        timesPi(value.get(), *forms[k]);
        FuzzCheck::require(meets(value.get(), stretches[k]),
                           "a multiple of π rounds to its root's caption");
        FuzzCheck::require(!f.clearOfZero(value.get()), "a multiple of π given is a root");
    }
}

void ExactFormChecks::general(const ReferenceFunction& f, const TrigGeneralSolution& solution,
                              const StretchChecks::Listing& listing) {
    // The two emptiness tests must differ, so both present and both absent are refused alike.
    FuzzCheck::require(solution.families.empty() != solution.reason.empty(),
                       "families or the reason why there are none");
    // Written lines are counted here, so a ± line counts once although it is read as two families.
    FuzzCheck::require(solution.families.size() <=
                           static_cast<std::size_t>(TrigGeneralSolution::MaxFamilies),
                       "no more families than are written");
    if (solution.families.empty()) {
        // Only a reason that begins with the no-roots words says something about the list; other
        // reasons leave it unchecked. Even then the list must be empty only if its verdict is that
        // all roots were found.
        const bool noRoots = solution.reason.rfind(NoRootsReason, 0) == 0;
        FuzzCheck::require(!noRoots || listing.verdict != RootsVerdict::AllFound ||
                               listing.roots.empty(),
                           "a period without roots lists none");
        return;
    }
    std::vector<Family> families;
    ArbBall x;
    for (const std::string& written : solution.families) {
        const std::vector<Family> read = familiesOf(written);
        FuzzCheck::require(!read.empty(), "a family is written as x = x0 + Tk or x = ±x0 + Tk");
        for (const Family& family : read) {
            // Turn 0 tests the start and turn 1 the root one step on, so a wrong step is noticed
            // as well: start 1/3 with step 2 tests π/3 and 7π/3.
            for (const int turn : {0, 1}) {
                Fraction root;
                fmpq_mul_si(root.get(), family.step.get(), turn);
                fmpq_add(root.get(), root.get(), family.start.get());
                timesPi(x.get(), root);
                FuzzCheck::require(!f.clearOfZero(x.get()), "a family's roots are roots");
            }
            families.push_back(family);
        }
    }
    // Runs after the loop because the listed roots must be covered by the families together, not
    // by a single one.
    checkAgainstList(families, listing);
}
