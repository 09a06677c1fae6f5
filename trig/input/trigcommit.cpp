#include "trig/input/trigcommit.h"

#include "platform/numbers.h"
#include "trig/input/trigfunctionname.h"
#include "trig/model/trigequation.h"

namespace {

// The two fixed terms come before the added ones.
constexpr int FixedTermCount = 2;
constexpr double EmptyExponent = 1.0;
// A free coefficient in an argument is a constant: c · x^0.
constexpr double FreeCoefficientExponent = 0.0;

const QString Plus = QStringLiteral("+");
const QString Minus = QStringLiteral("-");

double valueOr(const QString& text, double empty) {
    return text.isEmpty() ? empty : Numbers::strToFloat(text);
}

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

TrigCommit::Term TrigCommit::readTerm(const TrigTermTexts& texts) {
    Term term;
    term.modulusSign = signCode(texts);
    term.modulusJoined = texts.mark == MarkState::Joined ? TrigEquation::Joined : 0;
    if (texts.coefficient.isEmpty()) {
        return term;
    }
    term.given = true;
    term.coefficient = Numbers::strToFloat(texts.coefficient);
    term.functionExponent = valueOr(texts.functionExponent, EmptyExponent);
    term.function = TrigFunctionName::code(texts.function);
    if (!texts.argument.isEmpty()) {
        term.items.emplace_back(Numbers::strToFloat(texts.argument),
                                valueOr(texts.xExponent, EmptyExponent));
    }
    for (const TrigSubTermTexts& subTerm : texts.subTerms) {
        if (subTerm.coefficient.isEmpty()) {
            continue;
        }
        const double coefficient = Numbers::strToFloat(subTerm.coefficient);
        const double exponent = subTerm.kind == SubTermKind::FreeCoefficient
                                    ? FreeCoefficientExponent
                                    : valueOr(subTerm.exponent, EmptyExponent);
        term.items.emplace_back(coefficient, exponent);
    }
    return term;
}

TrigCommit TrigCommit::read(std::span<const TrigTermTexts> terms, const QString& freeTerm) {
    TrigCommit commit;
    for (const TrigTermTexts& texts : terms) {
        commit.terms_.push_back(readTerm(texts));
    }
    commit.freeTerm_ = valueOr(freeTerm, 0.0);
    return commit;
}

void TrigCommit::writeTo(TrigEquation& equation) const {
    equation.ExtraTermCount = static_cast<int>(terms_.size()) - FixedTermCount;
    for (std::size_t index = 0; index < terms_.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        const Term& term = terms_[index];
        equation.resetTerm(number);
        equation.ModulusSign.at(number) = term.modulusSign;
        equation.ModulusJoined.at(number) = term.modulusJoined;
        if (!term.given) {
            continue;
        }
        equation.TermCoefficient.at(number) = term.coefficient;
        equation.FunctionPower.at(number) = term.functionExponent;
        equation.FunctionKind.at(number) = term.function;
        for (const auto& [coefficient, exponent] : term.items) {
            equation.appendArgumentItem(number, coefficient, exponent);
        }
    }
    equation.setFreeTerm(freeTerm_);
    equation.EquationReady = true;
}
