/*
 * Plays a few presses of OK in the equation dialogs, with box texts taken from the fuzz input. A
 * flag picks the trigonometric or the algebraic dialog for each press. The texts are read into a
 * commit, which is then written to an equation record, checked and evaluated. The two records live
 * through the whole run, so a later commit writes over what an earlier one left. A refused commit
 * ends that press early and the next one goes on with the remaining input.
 */
#include "algebra/input/equationcommit.h"
#include "algebra/input/equationlayout.h"
#include "algebra/model/algebraicequation.h"
#include "fuzz/entries/algebraicchecks.h"
#include "fuzz/entries/fuzzcheck.h"
#include "fuzz/entries/fuzzentries.h"
#include "fuzz/entries/fuzzinput.h"
#include "fuzz/entries/trigchecks.h"
#include "platform/numbers.h"
#include "trig/input/trigcommit.h"
#include "trig/input/trigequationlayout.h"
#include "trig/input/trigfunctionname.h"
#include "trig/model/trigequation.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The run makes at least one commit, as this count is only the bound of a choice to which 1 is
// added.
constexpr int MostCommits = 4;
// FractionState: None, Shown, Collapsed, Emptied.
constexpr int FractionStates = 4;
// MarkState: Absent, Present, Joined.
constexpr int MarkStates = 3;
// SubTermKind: X, FreeCoefficient.
constexpr int SubTermKinds = 2;

// Without an exponent box the exponent keeps its default text and takes nothing from the input.
// One read per statement fixes the order in which the input is used, so the same bytes rebuild the
// same texts.
TermTexts termTexts(FuzzInput& input, bool hasExponent) {
    TermTexts texts;
    texts.fraction = static_cast<FractionState>(input.choice(FractionStates));
    texts.coefficient = input.text();
    if (hasExponent) {
        texts.exponent = input.text();
    }
    texts.numerator = input.text();
    texts.denominator = input.text();
    return texts;
}

// OK of the algebraic dialog with slots A to D and up to its rows; a text
// that is no number refuses the commit.
void commitAlgebraic(FuzzInput& input, AlgebraicEquation& equation) {
    // The texts are gathered in full before anything is parsed, so a refusal does not change how
    // much input this press uses for its boxes.
    std::array<TermTexts, EquationCommit::PowerSlotCount> powerSlots;
    for (TermTexts& slot : powerSlots) {
        slot = termTexts(input, true);
    }
    const TermTexts freeSlot = termTexts(input, false);
    std::vector<TermTexts> rows(static_cast<std::size_t>(input.choice(MaxRowCount + 1)));
    for (TermTexts& row : rows) {
        row = termTexts(input, true);
    }
    // Optional, because the commit is made inside the try block but used after it.
    std::optional<EquationCommit> commit;
    try {
        commit = EquationCommit::read(powerSlots, freeSlot, rows);
    } catch (const InputError&) {
        // Reading fails before writeTo is reached, so the record still holds the previous commit.
        return;
    }
    commit->writeTo(equation);
    FuzzCheck::require(equation.FixedTermCount <= FixedSlotCount &&
                           equation.ExtraTermCount <= static_cast<int>(rows.size()),
                       "a commit writes a term per slot at most");
    // The raw terms are checked before normalising, while they are still as the commit wrote them;
    // their indices start at 1.
    for (int i = 1; i <= equation.rawTermCount(); ++i) {
        FuzzCheck::require(std::isfinite(equation.Coefficients.at(i)) &&
                               std::isfinite(equation.Exponents.at(i)),
                           "a committed term is finite");
    }
    FuzzCheck::require(equation.TypedRaw.terms.size() ==
                           static_cast<std::size_t>(equation.rawTermCount()),
                       "the typed equation holds a term per raw term");
    // Evaluation needs the compact terms, so normalising has to come first.
    AlgebraicChecks::normalize(equation);
    AlgebraicChecks::evaluate(equation, input.real());
}

QString functionCaption(FuzzInput& input) {
    const std::array captions{TrigFunctionName::Sin, TrigFunctionName::Cos, TrigFunctionName::Tg,
                              TrigFunctionName::Ctg};
    // With four captions the choice is made among five: 0 to 3 take a known caption, 4 takes free
    // text from the input, so names that are no function are tried as well.
    const int pick = input.choice(static_cast<int>(captions.size()) + 1);
    return pick < static_cast<int>(captions.size()) ? captions.at(static_cast<std::size_t>(pick))
                                                    : input.text();
}

TrigTermTexts trigTermTexts(FuzzInput& input) {
    TrigTermTexts texts;
    texts.mark = static_cast<MarkState>(input.choice(MarkStates));
    texts.sign = input.text();
    texts.coefficient = input.text();
    texts.functionExponent = input.text();
    texts.function = functionCaption(input);
    texts.argument = input.text();
    texts.xExponent = input.text();
    // A term may have no sub-terms at all, and at most MaxSubTerms.
    texts.subTerms.resize(
        static_cast<std::size_t>(input.choice(TrigEquationLayout::MaxSubTerms + 1)));
    for (TrigSubTermTexts& subTerm : texts.subTerms) {
        subTerm.kind = static_cast<SubTermKind>(input.choice(SubTermKinds));
        subTerm.coefficient = input.text();
        // Only an x sub-term is given an exponent text; a free coefficient leaves it at its
        // default.
        if (subTerm.kind == SubTermKind::X) {
            subTerm.exponent = input.text();
        }
    }
    return texts;
}

// OK of the trigonometric dialog with its two terms and up to its added ones;
// a bad sign or a text that is no number refuses the commit.
void commitTrig(FuzzInput& input, TrigEquation& equation) {
    // The fixed terms are present in every line; only the number of added ones varies.
    std::vector<TrigTermTexts> terms(static_cast<std::size_t>(
        TrigEquationLayout::FixedTermCount + input.choice(TrigEquationLayout::MaxAddedTerms + 1)));
    for (TrigTermTexts& term : terms) {
        term = trigTermTexts(input);
    }
    const QString freeTerm = input.text();
    // Signs are examined before the numbers are read, and the line goes on to TrigCommit::read
    // only if no sign is bad. The reported term numbers start at 1, not 0.
    const std::vector<int> bad = TrigCommit::badSigns(terms);
    for (const int term : bad) {
        FuzzCheck::require(term >= 1 && term <= static_cast<int>(terms.size()),
                           "a bad sign names a term of the line");
    }
    if (!bad.empty()) {
        return;
    }
    std::optional<TrigCommit> commit;
    try {
        commit = TrigCommit::read(terms, freeTerm);
    } catch (const InputError&) {
        return;
    }
    // From here on the commit is accepted, so the record must match the line term for term,
    // including terms whose mark is absent.
    commit->writeTo(equation);
    FuzzCheck::require(equation.termCount() == static_cast<int>(terms.size()) &&
                           equation.EquationReady,
                       "a commit writes every term of the line");
    FuzzCheck::require(equation.Typed.terms.size() == terms.size(),
                       "the typed equation holds every term of the line");
    TrigChecks::evaluate(equation, input.real());
}

} // namespace

// Both records start out default-constructed, and a press touches only the one of its own kind.
// The result is 0 for refused commits too, since a refusal is an ordinary outcome here.
int kurvinelFuzzCommit(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    AlgebraicEquation algebraic;
    TrigEquation trig;
    const int commits = 1 + input.choice(MostCommits);
    for (int commit = 0; commit < commits; ++commit) {
        if (input.flag()) {
            commitTrig(input, trig);
        } else {
            commitAlgebraic(input, algebraic);
        }
    }
    return 0;
}
