#include "trig/input/trigcommit.h"

#include "platform/boxinputerror.h"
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

double realIn(const QString& text, const TrigBox& box) {
    return readFrom(box, [&text] { return Numbers::strToFloat(text); });
}

double valueOr(const QString& text, double empty, const TrigBox& box) {
    return text.isEmpty() ? empty : realIn(text, box);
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

TrigCommit::Term TrigCommit::readTerm(const TrigTermTexts& texts, int number) {
    const auto boxOf = [number](TermPart part) { return TrigBox{number, part}; };
    Term term;
    term.modulusSign = signCode(texts);
    term.modulusJoined = texts.mark == MarkState::Joined ? TrigEquation::Joined : 0;
    if (texts.coefficient.isEmpty()) {
        return term;
    }
    term.given = true;
    term.coefficient = realIn(texts.coefficient, boxOf(TermPart::Coefficient));
    term.functionExponent =
        valueOr(texts.functionExponent, EmptyExponent, boxOf(TermPart::FunctionExponent));
    term.function = TrigFunctionName::code(texts.function);
    if (!texts.argument.isEmpty()) {
        term.items.emplace_back(
            realIn(texts.argument, boxOf(TermPart::Argument)),
            valueOr(texts.xExponent, EmptyExponent, boxOf(TermPart::XExponent)));
    }
    int position = 0;
    for (const TrigSubTermTexts& subTerm : texts.subTerms) {
        ++position;
        if (subTerm.coefficient.isEmpty()) {
            continue;
        }
        const auto subTermBox = [number, position](SubTermPart part) {
            return TrigBox{number, TermPart::Argument, position, part};
        };
        const double coefficient =
            realIn(subTerm.coefficient, subTermBox(SubTermPart::Coefficient));
        const double exponent =
            subTerm.kind == SubTermKind::FreeCoefficient
                ? FreeCoefficientExponent
                : valueOr(subTerm.exponent, EmptyExponent, subTermBox(SubTermPart::Exponent));
        term.items.emplace_back(coefficient, exponent);
    }
    return term;
}

TrigCommit TrigCommit::read(std::span<const TrigTermTexts> terms, const QString& freeTerm) {
    TrigCommit commit;
    int number = 0;
    for (const TrigTermTexts& texts : terms) {
        commit.terms_.push_back(readTerm(texts, ++number));
    }
    commit.freeTerm_ = valueOr(freeTerm, 0.0, TrigBox{});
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
    equation.ExponentsRounded = false;
}
