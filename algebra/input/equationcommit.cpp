#include "algebra/input/equationcommit.h"

#include "algebra/model/algebraicequation.h"
#include "platform/numbers.h"

#include <optional>

namespace {

constexpr double EmptyExponent = 1.0;
constexpr double EmptyFreeTerm = 0.0;
constexpr int EmptyDenominator = 1;

bool takesFraction(FractionState state) {
    return state == FractionState::Shown || state == FractionState::Collapsed;
}

// Numerator over denominator as a double; the denominator is 1 when its box is empty.
double fractionValue(const TermTexts& texts) {
    const int numerator = Numbers::strToInt(texts.numerator);
    const int denominator =
        texts.denominator.isEmpty() ? EmptyDenominator : Numbers::strToInt(texts.denominator);
    if (denominator == 0) {
        throw InputError(numerator == 0 ? QStringLiteral("Недопустимая операция с плавающей точкой")
                                        : QStringLiteral("Деление на ноль"));
    }
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

// The coefficient box when it has text, otherwise the fraction while it is
// Shown or Collapsed and its numerator has text; nothing else gives a coefficient.
std::optional<double> readCoefficient(const TermTexts& texts) {
    if (!texts.coefficient.isEmpty()) {
        return Numbers::strToFloat(texts.coefficient);
    }
    if (takesFraction(texts.fraction) && !texts.numerator.isEmpty()) {
        return fractionValue(texts);
    }
    return std::nullopt;
}

std::optional<EquationCommit::RawTerm> readPowerTerm(const TermTexts& texts) {
    const std::optional<double> coefficient = readCoefficient(texts);
    if (!coefficient) {
        return std::nullopt;
    }
    const double exponent =
        texts.exponent.isEmpty() ? EmptyExponent : Numbers::strToFloat(texts.exponent);
    return EquationCommit::RawTerm{*coefficient, exponent};
}

// An empty plain slot D still gives the free term 0; a fraction with an empty
// numerator gives nothing.
std::optional<EquationCommit::RawTerm> readFreeTerm(const TermTexts& texts) {
    if (texts.coefficient.isEmpty() && !takesFraction(texts.fraction)) {
        return EquationCommit::RawTerm{EmptyFreeTerm, AlgebraicEquation::FreeTermExponent};
    }
    const std::optional<double> coefficient = readCoefficient(texts);
    if (!coefficient) {
        return std::nullopt;
    }
    return EquationCommit::RawTerm{*coefficient, AlgebraicEquation::FreeTermExponent};
}

} // namespace

EquationCommit EquationCommit::read(const std::array<TermTexts, PowerSlotCount>& powerSlots,
                                    const TermTexts& freeSlot, std::span<const TermTexts> rows) {
    EquationCommit commit;
    for (const TermTexts& slot : powerSlots) {
        if (const auto term = readPowerTerm(slot)) {
            commit.fixed_.push_back(*term);
        }
    }
    if (const auto term = readFreeTerm(freeSlot)) {
        commit.fixed_.push_back(*term);
    }
    for (const TermTexts& row : rows) {
        if (const auto term = readPowerTerm(row)) {
            commit.extra_.push_back(*term);
        }
    }
    return commit;
}

void EquationCommit::writeTo(AlgebraicEquation& equation) const {
    equation.EquationGiven = true;
    int index = 0;
    for (const RawTerm& term : fixed_) {
        ++index;
        equation.coefficient(index) = term.coefficient;
        equation.exponent(index) = term.exponent;
    }
    for (const RawTerm& term : extra_) {
        ++index;
        equation.coefficient(index) = term.coefficient;
        equation.exponent(index) = term.exponent;
    }
    equation.FixedTermCount = static_cast<int>(fixed_.size());
    equation.ExtraTermCount = static_cast<int>(extra_.size());
    equation.FreshEquation = true;
}
