#pragma once

#include <QString>

// A sum written out in one line, as the printed equation shows it: terms
// joined by " + " and " − " (the minus sign, not a hyphen), a leading minus
// written close, "0" for a sum without terms. Numbers are in the program's
// format with the locale's decimal separator.
class SignedSum {
public:
    // Adds a term: its sign, and the text of its magnitude.
    void add(bool negative, const QString& magnitude);
    // Adds c·x^e: the coefficient's 1 is left out before x, x^1 is "x",
    // x^0 is the constant alone; a coefficient of 0 adds nothing.
    void addPower(double coefficient, double exponent);
    bool isEmpty() const { return text_.isEmpty(); }
    QString text() const;

    // A number with the minus sign instead of the hyphen.
    static QString number(double value);
    // "x", "x^2", "x^0,5", "x^(−1)".
    static QString powerOfX(double exponent);
    // c·x^e without its sign: "3x^2", "x", "0,5x", "1E-6·x"; e = 0 gives |c|.
    static QString powerMagnitude(double coefficient, double exponent);
    // |c| before a factor, left out when it is 1: "2sin(x)", "sin(x)".
    static QString product(double coefficient, const QString& factor);

private:
    QString text_;
};
