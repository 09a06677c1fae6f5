/*
 * Turns the texts of the trigonometric line into a TrigEquation in two phases. badSigns reports
 * the marks whose sign text is unusable; read converts the boxes into a TrigCommit held apart from
 * the record, so a conversion that throws leaves the record untouched. writeTo then fills the
 * record's doubles and finishes with typedSum, which builds the exact equation from the values
 * read and from what the record has just stored.
 */
#include "trig/input/trigcommit.h"

#include "platform/boxinputerror.h"
#include "trig/input/trigequationlayout.h"
#include "trig/input/trigfunctionname.h"
#include "trig/model/trigequation.h"
#include "trig/model/trigequationsum.h"
#include "trig/model/trigpower.h"

namespace {

constexpr double EmptyExponent = 1.0;
constexpr int EmptyFreeTerm = 0;
// A free coefficient in an argument is a constant: c · x^0.
constexpr double FreeCoefficientExponent = 0.0;

const QString Plus = QStringLiteral("+");
const QString Minus = QStringLiteral("-");

TypedNumber realIn(const QString& text, const TrigBox& box) {
    return readFrom(box, [&text] { return TypedNumber::ofText(text); });
}

// An exponent: the plot takes its double alone and the exact equation the
// double as drawn.
double exponentOr(const QString& text, double empty, const TrigBox& box) {
    return text.isEmpty() ? empty : realIn(text, box).value;
}

// Only an exact "-" gives ModulusMinus. An empty box counts as plus, and so would any other text,
// so badSigns has to be consulted first.
int signCode(const TrigTermTexts& texts) {
    if (texts.mark == MarkState::Absent) {
        return TrigEquation::NoModulus;
    }
    return texts.sign == Minus ? TrigEquation::ModulusMinus : TrigEquation::ModulusPlus;
}

} // namespace

std::vector<int> TrigCommit::badSigns(std::span<const TrigTermTexts> terms) {
    std::vector<int> bad;
    for (std::size_t index = 0; index < terms.size(); ++index) {
        const TrigTermTexts& texts = terms[index];
        if (texts.mark != MarkState::Absent && !texts.sign.isEmpty() && texts.sign != Plus &&
            texts.sign != Minus) {
            bad.push_back(static_cast<int>(index) + 1);
        }
    }
    return bad;
}

TrigCommit::Term TrigCommit::readTerm(const TrigTermTexts& texts, int number) {
    const auto boxOf = [number](TermPart part) { return TrigBox{number, part}; };
    Term term;
    term.modulusSign = signCode(texts);
    term.modulusJoined = texts.mark == MarkState::Joined ? TrigEquation::Joined : 0;
    // The mark is already taken over at this point, because an empty term can still belong to a
    // modulus run. Its other boxes stay unread, so bad text in them raises no error.
    if (texts.coefficient.isEmpty()) {
        return term;
    }
    term.given = true;
    term.coefficient = realIn(texts.coefficient, boxOf(TermPart::Coefficient));
    term.functionExponent =
        exponentOr(texts.functionExponent, EmptyExponent, boxOf(TermPart::FunctionExponent));
    term.function = TrigFunctionName::code(texts.function);
    // An empty argument box adds no item, and its exponent box is then not read either.
    if (!texts.argument.isEmpty()) {
        term.items.emplace_back(
            realIn(texts.argument, boxOf(TermPart::Argument)),
            exponentOr(texts.xExponent, EmptyExponent, boxOf(TermPart::XExponent)));
    }
    int position = 0;
    for (const TrigSubTermTexts& subTerm : texts.subTerms) {
        // Counted before the skip, so an error names the sub-term's place on the line: with an
        // empty first sub-term, a bad second one is reported as 2 although it would be the first
        // item.
        ++position;
        if (subTerm.coefficient.isEmpty()) {
            continue;
        }
        const auto subTermBox = [number, position](SubTermPart part) {
            return TrigBox{number, TermPart::Argument, position, part};
        };
        TypedNumber coefficient = realIn(subTerm.coefficient, subTermBox(SubTermPart::Coefficient));
        const double exponent =
            subTerm.kind == SubTermKind::FreeCoefficient
                ? FreeCoefficientExponent
                : exponentOr(subTerm.exponent, EmptyExponent, subTermBox(SubTermPart::Exponent));
        term.items.emplace_back(std::move(coefficient), exponent);
    }
    return term;
}

TrigCommit TrigCommit::read(std::span<const TrigTermTexts> terms, const QString& freeTerm) {
    TrigCommit commit;
    int number = 0;
    for (const TrigTermTexts& texts : terms) {
        commit.terms_.push_back(readTerm(texts, ++number));
    }
    commit.freeTerm_ =
        freeTerm.isEmpty() ? TypedNumber::whole(EmptyFreeTerm) : realIn(freeTerm, TrigBox{});
    return commit;
}

void TrigCommit::writeTo(TrigEquation& equation) const {
    // Must come first, since setFreeTerm finds its slot through termCount(): five terms give a
    // count of 3, and the free term goes to slot 6.
    equation.ExtraTermCount = static_cast<int>(terms_.size()) - TrigEquationLayout::FixedTermCount;
    for (std::size_t index = 0; index < terms_.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        const Term& term = terms_[index];
        // The reset zeroes the sign, joined state and coefficient, so the marks are written after
        // it and a term not given keeps coefficient 0.
        equation.resetTerm(number);
        equation.ModulusSign.at(number) = term.modulusSign;
        equation.ModulusJoined.at(number) = term.modulusJoined;
        if (!term.given) {
            continue;
        }
        equation.TermCoefficient.at(number) = term.coefficient.value;
        equation.FunctionPower.at(number) = term.functionExponent;
        equation.FunctionKind.at(number) = term.function;
        for (const auto& [coefficient, exponent] : term.items) {
            equation.appendArgumentItem(number, coefficient.value, exponent);
        }
    }
    equation.setFreeTerm(freeTerm_.value);
    equation.EquationReady = true;
    equation.ExponentsRounded = false;
    // Comes after the loop because typedSum reads the record's argument counts and modulus marks.
    equation.Typed = typedSum(equation);
}

TrigSum TrigCommit::typedSum(const TrigEquation& equation) const {
    TrigSum sum;
    int number = 0;
    for (const Term& term : terms_) {
        // A term not given still gets its entry, which keeps the position in the sum equal to the
        // term number less one.
        TrigSum::Term& typed = sum.terms.emplace_back();
        ++number;
        if (!term.given) {
            continue;
        }
        typed.coefficient = term.coefficient.exact;
        typed.function = TrigEquationSum::functionOf(term.function);
        typed.power = drawnExponent(term.functionExponent);
        // The items the record holds, no more.
        const auto stored = static_cast<std::size_t>(equation.ArgumentCount.at(number));
        // appendArgumentItem refuses items beyond ArgumentSlots, so the stored ones are the first
        // of term.items and the exact sum stops where the record does.
        for (std::size_t item = 0; item < stored; ++item) {
            const auto& [coefficient, exponent] = term.items.at(item);
            typed.argument.push_back({coefficient.exact, drawnExponent(exponent)});
        }
    }
    sum.moduli = TrigEquationSum::moduliOf(equation);
    sum.freeTerm = freeTerm_.exact;
    return sum;
}
