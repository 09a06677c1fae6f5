#pragma once

#include "notation/parsedterm.h"

#include <QString>

// Reads a line in the one-line notation and what people type: blanks
// anywhere; "-", "−" or "–" for the minus; "*", "·" or nothing between a
// number and x or a function; "x^2", "x²", "x³", "x^(−1)"; a decimal comma or
// point; "1/3x^2" as a fraction coefficient; "= 0" optional, the terms right
// of "=" taken to the left; "sin x", "sin(x)", "sin^2(3x − 1)", "sin(x)^2",
// "tg" or "tan", "ctg" or "cot"; "|…|" and "−|…|" around terms. Throws
// LineRefusal at the first place that is none of these.
class LineParser {
public:
    static ParsedLine parse(const QString& line);

private:
    enum class Context { Side, Modulus, Argument };

    explicit LineParser(const QString& line) : line_(line) {}

    ParsedLine equation();
    std::vector<ParsedTerm> sum(Context context);
    ParsedTerm term(Context context, bool negative, int position);
    ParsedTerm modulus(Context context, bool negative, int position);
    void function(ParsedTerm& term, Context context);
    QString power();
    QString signedNumber();
    QString number();
    QString wholeNumber();
    QString word();

    void skipBlanks();
    QChar peek() const;
    bool atEnd() const { return at_ >= line_.size(); }
    int place() const { return static_cast<int>(at_) + 1; }
    bool takeSign(bool& negative);
    bool endsSum() const;
    // Steps over the closing mark of what opened at place `opening`; the line's
    // end before it is refused at the opening with `unclosed`.
    void takeClosing(int opening, QChar closing, const QString& unclosed);
    [[noreturn]] void refuse(const QString& what) const;
    [[noreturn]] void refuseHere() const;

    const QString& line_;
    qsizetype at_ = 0;
};
