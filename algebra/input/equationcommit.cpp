#include "algebra/input/equationcommit.h"

#include "algebra/model/algebraicequation.h"
#include "equationdialog/model/typednumber.h"
#include "platform/boxinputerror.h"
#include "platform/numbers.h"

#include <optional>
#include <utility>

namespace {

constexpr int EmptyExponent = 1;
constexpr int EmptyFreeTerm = 0;
constexpr int EmptyDenominator = 1;

bool takesFraction(FractionState state) {
    return state == FractionState::Shown || state == FractionState::Collapsed;
}

TypedNumber realIn(const QString& text, int position, TermBox::Kind kind) {
    return readFrom(TermBox{position, kind}, [&text] { return TypedNumber::ofText(text); });
}

// Numerator over denominator; the denominator is 1 when its box is empty. A
// zero denominator is the denominator box's fault.
TypedNumber fractionValue(const TermTexts& texts, int position) {
    const int numerator = readFrom(TermBox{position, TermBox::Kind::Numerator},
                                   [&texts] { return Numbers::strToInt(texts.numerator); });
    const int denominator = readFrom(TermBox{position, TermBox::Kind::Denominator}, [&] {
        const int read =
            texts.denominator.isEmpty() ? EmptyDenominator : Numbers::strToInt(texts.denominator);
        if (read == 0) {
            throw InputError(numerator == 0
                                 ? QStringLiteral("Недопустимая операция с плавающей точкой")
                                 : QStringLiteral("Деление на ноль"));
        }
        return read;
    });
    return {static_cast<double>(numerator) / static_cast<double>(denominator),
            Fraction(numerator, denominator)};
}

// The coefficient box when it has text, otherwise the fraction while it is
// Shown or Collapsed and its numerator has text; nothing else gives a coefficient.
std::optional<TypedNumber> readCoefficient(const TermTexts& texts, int position) {
    if (!texts.coefficient.isEmpty()) {
        return realIn(texts.coefficient, position, TermBox::Kind::Coefficient);
    }
    if (takesFraction(texts.fraction) && !texts.numerator.isEmpty()) {
        return fractionValue(texts, position);
    }
    return std::nullopt;
}

TypedNumber freeTermExponent() {
    return {AlgebraicEquation::FreeTermExponent, Fraction()};
}

// A term as read: its doubles and its exact numbers.
struct ReadTerm {
    EquationCommit::RawTerm raw;
    PowerSum::Term exact;
};

// A term of the two numbers; an exponent that marks a free coefficient, also
// when typed into an exponent box, makes it a constant.
ReadTerm termOf(TypedNumber coefficient, TypedNumber exponent) {
    if (exponent.value == AlgebraicEquation::FreeTermExponent) {
        exponent.exact = Fraction();
    }
    return {{coefficient.value, exponent.value},
            {std::move(coefficient.exact), std::move(exponent.exact)}};
}

std::optional<ReadTerm> readPowerTerm(const TermTexts& texts, int position) {
    std::optional<TypedNumber> coefficient = readCoefficient(texts, position);
    if (!coefficient) {
        return std::nullopt;
    }
    TypedNumber exponent = texts.exponent.isEmpty()
                               ? TypedNumber::whole(EmptyExponent)
                               : realIn(texts.exponent, position, TermBox::Kind::Exponent);
    return termOf(std::move(*coefficient), std::move(exponent));
}

// An empty plain slot D still gives the free term 0; a fraction with an empty
// numerator gives nothing.
std::optional<ReadTerm> readFreeTerm(const TermTexts& texts, int position) {
    if (texts.coefficient.isEmpty() && !takesFraction(texts.fraction)) {
        return termOf(TypedNumber::whole(EmptyFreeTerm), freeTermExponent());
    }
    std::optional<TypedNumber> coefficient = readCoefficient(texts, position);
    if (!coefficient) {
        return std::nullopt;
    }
    return termOf(std::move(*coefficient), freeTermExponent());
}

} // namespace

EquationCommit EquationCommit::read(const std::array<TermTexts, PowerSlotCount>& powerSlots,
                                    const TermTexts& freeSlot, std::span<const TermTexts> rows) {
    EquationCommit commit;
    int position = 0;
    for (const TermTexts& slot : powerSlots) {
        if (auto term = readPowerTerm(slot, ++position)) {
            commit.take(commit.fixed_, term->raw, std::move(term->exact));
        }
    }
    // Slot D is read before the rows although it stands after them on the line.
    const int slotD = PowerSlotCount + static_cast<int>(rows.size()) + 1;
    if (auto term = readFreeTerm(freeSlot, slotD)) {
        commit.take(commit.fixed_, term->raw, std::move(term->exact));
    }
    for (const TermTexts& row : rows) {
        if (auto term = readPowerTerm(row, ++position)) {
            commit.take(commit.extra_, term->raw, std::move(term->exact));
        }
    }
    return commit;
}

void EquationCommit::take(std::vector<RawTerm>& terms, RawTerm raw, PowerSum::Term exact) {
    terms.push_back(raw);
    typed_.terms.push_back(std::move(exact));
}

void EquationCommit::writeTo(AlgebraicEquation& equation) const {
    equation.EquationGiven = true;
    int index = 0;
    for (const RawTerm& term : fixed_) {
        ++index;
        equation.Coefficients.at(index) = term.coefficient;
        equation.Exponents.at(index) = term.exponent;
    }
    for (const RawTerm& term : extra_) {
        ++index;
        equation.Coefficients.at(index) = term.coefficient;
        equation.Exponents.at(index) = term.exponent;
    }
    equation.FixedTermCount = static_cast<int>(fixed_.size());
    equation.ExtraTermCount = static_cast<int>(extra_.size());
    equation.TypedRaw = typed_;
    equation.FreshEquation = true;
}
