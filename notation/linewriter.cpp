/*
 * Writes an equation's box texts as one line ending in "= 0". Terms are collected in a Sum, which
 * sets the signs between them, so the helpers split each coefficient into its sign and its
 * magnitude. A function's argument and the inside of a modulus are built in a Sum of their own and
 * then added to the outer one as a single term.
 */
#include "notation/linewriter.h"

namespace {

const QString Minus = QStringLiteral("−");
const QChar Hyphen = QLatin1Char('-');
const QString One = QStringLiteral("1");

// A box text as written: the minus sign in place of the hyphen.
QString written(QString text) {
    // Replaces the hyphen of an exponent as well: "1E-6" becomes "1E−6".
    return text.replace(Hyphen, Minus);
}

bool isNegative(const QString& text) {
    return text.startsWith(Hyphen);
}

// Takes off the leading sign only: "-1E-6" gives "1E−6".
QString magnitude(const QString& text) {
    return written(isNegative(text) ? text.mid(1) : text);
}

// A sum in one line, terms joined by their signs.
class Sum {
public:
    // The first term carries its minus without a blank and no plus at all; later ones are set off
    // by blanks, as in "−x^2 + 3x − 1".
    void add(bool negative, const QString& term) {
        if (text_.isEmpty()) {
            text_ = negative ? Minus + term : term;
        } else {
            text_ += (negative ? QStringLiteral(" − ") : QStringLiteral(" + ")) + term;
        }
    }
    bool isEmpty() const { return text_.isEmpty(); }
    // Without terms the text is "0", which gives "sin(0)" for an empty argument and "0 = 0" for an
    // empty equation.
    QString text() const { return text_.isEmpty() ? QStringLiteral("0") : text_; }

private:
    QString text_;
};

// "^2", "^0,5", "^(−1)"; nothing for the first power.
QString powerText(const QString& power) {
    if (power.isEmpty() || power == One) {
        return {};
    }
    return isNegative(power) ? QStringLiteral("^(%1)").arg(written(power))
                             : QStringLiteral("^") + written(power);
}

// |c| before a factor, left out when it is 1; "1E−6·x" would otherwise read as one number.
QString product(const QString& coefficient, const QString& factor) {
    if (coefficient == One) {
        return factor;
    }
    const QString times = coefficient.contains(QLatin1Char('E')) ? QStringLiteral("·") : QString();
    return coefficient + times + factor;
}

void addPower(Sum& sum, const LinePower& term) {
    const QString coefficient =
        term.fraction ? magnitude(term.numerator) + QLatin1Char('/') + term.denominator
                      : magnitude(term.coefficient);
    const bool negative = isNegative(term.fraction ? term.numerator : term.coefficient);
    // A constant does not go through product, which would leave out a 1.
    if (!term.hasX) {
        sum.add(negative, coefficient);
        return;
    }
    const QString x = QStringLiteral("x") + powerText(term.exponent);
    // A fraction skips product too, so it is written straight before x: "1/3x^2".
    sum.add(negative, term.fraction ? coefficient + x : product(coefficient, x));
}

void addFunction(Sum& sum, const LineFunction& term) {
    Sum argument;
    for (const LinePower& item : term.argument) {
        addPower(argument, item);
    }
    const QString function =
        term.function + powerText(term.power) + QStringLiteral("(%1)").arg(argument.text());
    // The sign goes to the sum and not before the function's text, so a coefficient of "-1" gives
    // "− sin(x)" after another term.
    sum.add(isNegative(term.coefficient), product(magnitude(term.coefficient), function));
}

} // namespace

QString LineWriter::algebraic(const AlgebraicLine& line) {
    Sum sum;
    for (const LinePower& term : line.terms) {
        addPower(sum, term);
    }
    return sum.text() + QStringLiteral(" = 0");
}

QString LineWriter::trig(const TrigLine& line) {
    Sum sum;
    for (const LineGroup& group : line.groups) {
        if (group.modulus == LineGroup::Modulus::None) {
            for (const LineFunction& term : group.terms) {
                addFunction(sum, term);
            }
            continue;
        }
        Sum inner;
        for (const LineFunction& term : group.terms) {
            addFunction(inner, term);
        }
        // A modulus without terms is left out. The test has to be isEmpty, because text() would
        // give "0" and the line would hold "|0|".
        if (!inner.isEmpty()) {
            sum.add(group.modulus == LineGroup::Modulus::Minus,
                    QStringLiteral("|%1|").arg(inner.text()));
        }
    }
    // The free term is written last, wherever it stood in the line it was read from.
    if (!line.freeTerm.isEmpty()) {
        sum.add(isNegative(line.freeTerm), magnitude(line.freeTerm));
    }
    return sum.text() + QStringLiteral(" = 0");
}
