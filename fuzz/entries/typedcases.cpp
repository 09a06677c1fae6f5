/*
 * Turns fuzz input into texts such as a user could type into the equation dialogs, then commits
 * them as an equation. A number or exponent box draws a kind first and then a text of that kind,
 * so everyday values, extremes and the input's own text mix within one case. algebraic and trig
 * fill a whole set of boxes this way and hand it to the commit code. They return false when the
 * texts are refused, and the equation is meant for use only after true.
 */
#include "fuzz/entries/typedcases.h"

#include "algebra/input/equationcommit.h"
#include "algebra/input/equationlayout.h"
#include "platform/numbers.h"
#include "trig/input/trigcommit.h"
#include "trig/input/trigequationlayout.h"
#include "trig/input/trigfunctionname.h"

#include <array>
#include <optional>
#include <vector>

namespace {

// Number kinds: the input's own text, a digit, hundredths, a decimal of up
// to six places, exponent form, an edge case.
enum NumberKind { OwnText, Digit, Hundredths, Decimal, ExponentForm, Edge, NumberKinds };
// Exponent kinds: the input's own text, a small whole number, a half, hundredths, an edge case.
enum ExponentKind {
    OwnExponent,
    SmallWhole,
    Half,
    ExponentHundredths,
    ExponentEdge,
    // Stands last because it serves as the count for input.choice. A new kind goes before it and
    // needs its own case in exponentText, or it falls through to the edge texts.
    ExponentKinds
};

constexpr int DigitReach = 9;
constexpr int DecimalPlaces = 6;
constexpr int PowerReach = 30;
constexpr int LeastSmallWhole = -3;
constexpr int SmallWholes = 13;
// The halves run from 10·(-3) + 5 = -25, written -2,5, to 10·4 + 5 = 45, written 4,5.
constexpr int LeastHalf = -3;
constexpr int Halves = 8;
constexpr int HundredthsReach = 300;
constexpr int Hundred = 100;
constexpr int MostSubTerms = 3;
constexpr int MostRows = 3;
// FractionState: None, Shown, Collapsed, Emptied.
constexpr int FractionStates = 4;
// MarkState: Absent, Present, Joined.
constexpr int MarkStates = 3;
// SubTermKind: X, FreeCoefficient.
constexpr int SubTermKinds = 2;

const std::array NumberEdges{
    "0",
    "1",
    "-1",
    "0,5",
    "2147483647",
    "-2147483648",
    "1000000",
    "1E300",
    "-1E-300",
    "1,7976931348623157E308",
    "4,94065645841247E-324",
    "123456789012345",
    "0,333333333333333",
    "3,14159265358979",
    "1E-15",
    "99999,9999999999",
};
const std::array ExponentEdges{"1000000", "64",    "65",    "70",   "100",   "1E300",
                               "-1E300",  "0,001", "2,001", "0,33", "0,285", "1E-20"};
const std::array SegmentEdges{"-3,5p", "3,5p", "p", "-π", "0", "1E5", " 2 ", "-1/0", "+7/2", ""};
const std::array SignTexts{"", "+", "-"};

QString digitText(FuzzInput& input) {
    return QString::number(input.choice(2 * DigitReach + 1) - DigitReach);
}

// whole / 10^places as a decimal with the comma.
QString decimalText(long long whole, int places) {
    const bool negative = whole < 0;
    QString digits = QString::number(negative ? -whole : whole);
    if (places > 0) {
        // Padding to places + 1 digits leaves a digit before the comma: -5 with 2 places goes from
        // 5 to 005, then 0,05, and ends as -0,05.
        digits = digits.rightJustified(places + 1, QLatin1Char('0'));
        digits.insert(digits.size() - places, QLatin1Char(','));
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

// Builds an unsigned number, highest byte first, and shifts it down by half its span: two bytes
// give 0 … 65535 and so -32768 … 32767. bytes must be 1 to 7, since 0 makes the shift count
// negative and 8 can overflow long long.
QString signedWhole(FuzzInput& input, int bytes) {
    long long value = 0;
    for (int k = 0; k < bytes; ++k) {
        value = value * 256 + input.choice(256);
    }
    const long long half = 1LL << (8 * bytes - 1);
    return QString::number(value - half);
}

// N follows the array, so an added edge text joins the draw by itself. The texts are decoded as
// UTF-8 because one of them holds π.
template <std::size_t N> QString edgeOf(FuzzInput& input, const std::array<const char*, N>& edges) {
    return QString::fromUtf8(edges.at(static_cast<std::size_t>(input.choice(static_cast<int>(N)))));
}

QString exponentText(FuzzInput& input) {
    switch (input.choice(ExponentKinds)) {
    case OwnExponent:
        return input.text();
    case SmallWhole:
        return QString::number(LeastSmallWhole + input.choice(SmallWholes));
    case Half:
        return decimalText(10LL * (LeastHalf + input.choice(Halves)) + 5, 1);
    case ExponentHundredths:
        return decimalText(input.choice(2 * HundredthsReach + 1) - HundredthsReach, 2);
    default:
        return edgeOf(input, ExponentEdges);
    }
}

// A whole number for a fraction's box: the input's own text, a digit or two bytes' worth.
QString wholeText(FuzzInput& input) {
    constexpr int Kinds = 3;
    switch (input.choice(Kinds)) {
    case 0:
        return input.text();
    case 1:
        return digitText(input);
    default:
        return signedWhole(input, 2);
    }
}

// A fraction is read only while its coefficient box is empty.
TermTexts termTexts(FuzzInput& input, bool hasExponent) {
    TermTexts texts;
    texts.fraction = static_cast<FractionState>(input.choice(FractionStates));
    const bool fraction =
        texts.fraction == FractionState::Shown || texts.fraction == FractionState::Collapsed;
    // Without a shown or collapsed fraction the coefficient is drawn at once and no flag is used
    // up. With one, the flag decides, so a fraction occurs both alone and beside a drawn
    // coefficient.
    if (!fraction || input.flag()) {
        texts.coefficient = TypedCases::number(input);
    }
    if (hasExponent) {
        texts.exponent = exponentText(input);
    }
    // An emptied fraction counts as none here, so its numerator and denominator stay unset.
    if (fraction) {
        texts.numerator = wholeText(input);
        texts.denominator = wholeText(input);
    }
    return texts;
}

QString functionCaption(FuzzInput& input) {
    const std::array captions{TrigFunctionName::Sin, TrigFunctionName::Cos, TrigFunctionName::Tg,
                              TrigFunctionName::Ctg};
    return captions.at(static_cast<std::size_t>(input.choice(static_cast<int>(captions.size()))));
}

TrigTermTexts trigTermTexts(FuzzInput& input) {
    TrigTermTexts texts;
    texts.mark = static_cast<MarkState>(input.choice(MarkStates));
    // The 3 must match the size of SignTexts. The sign is drawn whatever the mark is, so the two
    // can disagree, and trig turns away what badSigns reports.
    texts.sign = QString::fromUtf8(SignTexts.at(static_cast<std::size_t>(input.choice(3))));
    texts.coefficient = TypedCases::number(input);
    texts.functionExponent = exponentText(input);
    texts.function = functionCaption(input);
    texts.argument = TypedCases::number(input);
    texts.xExponent = exponentText(input);
    texts.subTerms.resize(static_cast<std::size_t>(input.choice(MostSubTerms + 1)));
    for (TrigSubTermTexts& subTerm : texts.subTerms) {
        subTerm.kind = static_cast<SubTermKind>(input.choice(SubTermKinds));
        subTerm.coefficient = TypedCases::number(input);
        if (subTerm.kind == SubTermKind::X) {
            subTerm.exponent = exponentText(input);
        }
    }
    return texts;
}

} // namespace

QString TypedCases::number(FuzzInput& input) {
    switch (input.choice(NumberKinds)) {
    case OwnText:
        return input.text();
    case Digit:
        return digitText(input);
    case Hundredths:
        return decimalText(input.choice(2 * Hundred * Hundred + 1) - Hundred * Hundred, 2);
    case Decimal: {
        // Four bytes span the 32-bit int range, and the comma then moves in by 0 to 6 places:
        // 1234567 with 6 places becomes 1,234567.
        const QString whole = signedWhole(input, 4);
        return decimalText(whole.toLongLong(), input.choice(DecimalPlaces + 1));
    }
    case ExponentForm:
        return digitText(input) + QLatin1Char('E') +
               QString::number(input.choice(2 * PowerReach + 1) - PowerReach);
    default:
        return edgeOf(input, NumberEdges);
    }
}

QString TypedCases::segmentEnd(FuzzInput& input, bool inPi) {
    constexpr int Kinds = 5;
    // The flag is drawn only when inPi holds, and before the kind is known. Only the digit and
    // decimal kinds append the suffix.
    const QString pi = inPi && input.flag() ? QStringLiteral("p") : QString();
    switch (input.choice(Kinds)) {
    case 0:
        return input.text();
    case 1:
        return digitText(input) + pi;
    case 2:
        return decimalText(input.choice(2 * Hundred + 1) - Hundred, 1) + pi;
    case 3:
        // The denominator here is 1 to 12; a 0 below the stroke can still come from the edge text
        // -1/0.
        return digitText(input) + QLatin1Char('/') + QString::number(1 + input.choice(12));
    default:
        return edgeOf(input, SegmentEdges);
    }
}

bool TypedCases::algebraic(FuzzInput& input, AlgebraicEquation& equation) {
    std::array<TermTexts, EquationCommit::PowerSlotCount> powerSlots;
    for (TermTexts& slot : powerSlots) {
        if (input.flag()) {
            slot = termTexts(input, true);
        }
    }
    const TermTexts freeSlot = input.flag() ? termTexts(input, false) : TermTexts{};
    // Mostly a few rows; now and then as many as the dialog holds.
    const int rows = input.flag() ? input.choice(MaxRowCount + 1) : input.choice(MostRows + 1);
    std::vector<TermTexts> rowTexts(static_cast<std::size_t>(rows));
    for (TermTexts& row : rowTexts) {
        row = termTexts(input, true);
    }
    try {
        // read finishes before writeTo begins, so an InputError from read leaves equation as it
        // was passed in.
        EquationCommit::read(powerSlots, freeSlot, rowTexts).writeTo(equation);
    } catch (const InputError&) {
        return false;
    }
    // Reached only after a successful commit, so true also means that Normalize has run.
    equation.Normalize();
    return true;
}

bool TypedCases::trig(FuzzInput& input, TrigEquation& equation) {
    // These come on top of the fixed terms: 0 to 3 more, or up to MaxAddedTerms when the flag is
    // set.
    const int added = input.flag() ? input.choice(TrigEquationLayout::MaxAddedTerms + 1)
                                   : input.choice(MostRows + 1);
    std::vector<TrigTermTexts> terms(
        static_cast<std::size_t>(TrigEquationLayout::FixedTermCount + added));
    for (TrigTermTexts& term : terms) {
        term = trigTermTexts(input);
    }
    const QString freeTerm = number(input);
    // Bad signs come back as a list instead of an exception, so they are tested apart, before read
    // gets the terms.
    if (!TrigCommit::badSigns(terms).empty()) {
        return false;
    }
    try {
        TrigCommit::read(terms, freeTerm).writeTo(equation);
    } catch (const InputError&) {
        return false;
    }
    return true;
}
