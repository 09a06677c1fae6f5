#include "algebra/input/equationcommit.h"

#include "algebra/model/algebraicequation.h"
#include "platform/boxinputerror.h"
#include "platform/numbers.h"

#include <optional>

namespace {

constexpr double EmptyExponent = 1.0;
constexpr double EmptyFreeTerm = 0.0;
constexpr int EmptyDenominator = 1;

bool takesFraction(FractionState state) {
    return state == FractionState::Shown || state == FractionState::Collapsed;
}

double realIn(const QString& text, int position, TermBox::Kind kind) {
    return readFrom(TermBox{position, kind}, [&text] { return Numbers::strToFloat(text); });
}

// Numerator over denominator as a double; the denominator is 1 when its box
// is empty. A zero denominator is the denominator box's fault.
double fractionValue(const TermTexts& texts, int position) {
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
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

// The coefficient box when it has text, otherwise the fraction while it is
// Shown or Collapsed and its numerator has text; nothing else gives a coefficient.
std::optional<double> readCoefficient(const TermTexts& texts, int position) {
    if (!texts.coefficient.isEmpty()) {
        return realIn(texts.coefficient, position, TermBox::Kind::Coefficient);
    }
    if (takesFraction(texts.fraction) && !texts.numerator.isEmpty()) {
        return fractionValue(texts, position);
    }
    return std::nullopt;
}

std::optional<EquationCommit::RawTerm> readPowerTerm(const TermTexts& texts, int position) {
    const std::optional<double> coefficient = readCoefficient(texts, position);
    if (!coefficient) {
        return std::nullopt;
    }
    const double exponent = texts.exponent.isEmpty()
                                ? EmptyExponent
                                : realIn(texts.exponent, position, TermBox::Kind::Exponent);
    return EquationCommit::RawTerm{*coefficient, exponent};
}

// An empty plain slot D still gives the free term 0; a fraction with an empty
// numerator gives nothing.
std::optional<EquationCommit::RawTerm> readFreeTerm(const TermTexts& texts, int position) {
    if (texts.coefficient.isEmpty() && !takesFraction(texts.fraction)) {
        return EquationCommit::RawTerm{EmptyFreeTerm, AlgebraicEquation::FreeTermExponent};
    }
    const std::optional<double> coefficient = readCoefficient(texts, position);
    if (!coefficient) {
        return std::nullopt;
    }
    return EquationCommit::RawTerm{*coefficient, AlgebraicEquation::FreeTermExponent};
}

} // namespace

EquationCommit EquationCommit::read(const std::array<TermTexts, PowerSlotCount>& powerSlots,
                                    const TermTexts& freeSlot, std::span<const TermTexts> rows) {
    EquationCommit commit;
    int position = 0;
    for (const TermTexts& slot : powerSlots) {
        if (const auto term = readPowerTerm(slot, ++position)) {
            commit.fixed_.push_back(*term);
        }
    }
    // Slot D is read before the rows although it stands after them on the line.
    const int slotD = PowerSlotCount + static_cast<int>(rows.size()) + 1;
    if (const auto term = readFreeTerm(freeSlot, slotD)) {
        commit.fixed_.push_back(*term);
    }
    for (const TermTexts& row : rows) {
        if (const auto term = readPowerTerm(row, ++position)) {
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
    equation.FreshEquation = true;
}
