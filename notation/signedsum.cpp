/*
 * Writes a sum as one line of text, term by term. Signs travel apart from magnitudes: add picks
 * the sign or joiner by whether the text is still empty, and the static helpers work on the
 * coefficient's absolute value, so its sign is written once.
 */
#include "notation/signedsum.h"

#include "platform/numbers.h"

#include <cmath>

namespace {

const QString Minus = QStringLiteral("−");

} // namespace

void SignedSum::add(bool negative, const QString& magnitude) {
    if (text_.isEmpty()) {
        text_ = negative ? Minus + magnitude : magnitude;
    } else {
        text_ += (negative ? QStringLiteral(" − ") : QStringLiteral(" + ")) + magnitude;
    }
}

void SignedSum::addPower(double coefficient, double exponent) {
    if (coefficient != 0.0) {
        // Adding 3 with exponent 2 and then -1 with exponent 1 gives "3x^2 − x".
        add(coefficient < 0, powerMagnitude(coefficient, exponent));
    }
}

QString SignedSum::text() const {
    return text_.isEmpty() ? QStringLiteral("0") : text_;
}

QString SignedSum::number(double value) {
    // Replaces every hyphen, the one after an E too.
    return Numbers::floatToStr(value).replace(QLatin1Char('-'), Minus);
}

QString SignedSum::powerOfX(double exponent) {
    if (exponent == 1.0) {
        return QStringLiteral("x");
    }
    const QString power = number(exponent);
    return exponent < 0 ? QStringLiteral("x^(%1)").arg(power) : QStringLiteral("x^") + power;
}

QString SignedSum::powerMagnitude(double coefficient, double exponent) {
    // Must come before product, which drops a coefficient of 1 and would leave "x^0" for the
    // constant 1.
    if (exponent == 0.0) {
        return number(std::fabs(coefficient));
    }
    return product(coefficient, powerOfX(exponent));
}

QString SignedSum::product(double coefficient, const QString& factor) {
    const double magnitude = std::fabs(coefficient);
    if (magnitude == 1.0) {
        return factor;
    }
    const QString number = SignedSum::number(magnitude);
    // "1E-6x" would read as one number.
    const QString times = number.contains(QLatin1Char('E')) ? QStringLiteral("·") : QString();
    return number + times + factor;
}
