/*
 * Reads a line by recursive descent into a tree of ParsedTerm. An equation is one or two sums, a
 * sum is signed terms, and a term may be a modulus or a function that holds a sum of its own. The
 * methods share one cursor, at_, and each leaves it just past what it read, so their order of
 * calls follows the order of the line. A refusal throws with the cursor's place, which is why
 * several methods move the cursor back to the start of the faulty part before refusing. Zero
 * constants are dropped once the whole line has been read.
 */
#include "notation/lineparser.h"

#include "notation/linerefusal.h"
#include "platform/numbers.h"

#include <algorithm>

namespace {

const QChar Equals = QLatin1Char('=');
const QChar Bar = QLatin1Char('|');
const QChar OpenBracket = QLatin1Char('(');
const QChar CloseBracket = QLatin1Char(')');
const QChar Caret = QLatin1Char('^');
const QChar Slash = QLatin1Char('/');
const QChar Squared = QChar(0x00B2);
const QChar Cubed = QChar(0x00B3);
const QChar MinusSign = QChar(0x2212);
const QChar EnDash = QChar(0x2013);
const QChar MiddleDot = QChar(0x00B7);
const QChar DotOperator = QChar(0x22C5);
const QChar TimesSign = QChar(0x00D7);
const QChar RussianX = QChar(0x0445);
const QChar RussianCapitalX = QChar(0x0425);

bool isMinus(QChar c) {
    return c == QLatin1Char('-') || c == MinusSign || c == EnDash;
}
bool isTimes(QChar c) {
    return c == QLatin1Char('*') || c == MiddleDot || c == DotOperator || c == TimesSign;
}
// Latin x, and the Russian "х" typed in the Russian layout.
bool isX(QChar c) {
    return c == QLatin1Char('x') || c == QLatin1Char('X') || c == RussianX || c == RussianCapitalX;
}
// ASCII digits only; QChar::isDigit would also take the digits of other scripts.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool isSeparator(QChar c) {
    return c == QLatin1Char(',') || c == QLatin1Char('.');
}
bool isLatinLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The function a word names, empty for a word that names none.
QString functionNamed(const QString& word) {
    // Case does not matter, and the tan and cot spellings turn into the names the rest of the
    // program uses: "Tan" gives "tg".
    const QString lower = word.toLower();
    if (lower == QLatin1String("sin") || lower == QLatin1String("cos") ||
        lower == QLatin1String("tg") || lower == QLatin1String("ctg")) {
        return lower;
    }
    if (lower == QLatin1String("tan")) {
        return QStringLiteral("tg");
    }
    if (lower == QLatin1String("cot")) {
        return QStringLiteral("ctg");
    }
    return {};
}

// Only a constant counts: "0", "0,00" and "0/3" are dropped, while "0x" is a Power and stays.
bool isZero(const ParsedTerm& term) {
    return term.kind == ParsedTerm::Kind::Constant && Numbers::strToFloat(term.magnitude) == 0.0;
}

// Works on the arguments and moduli inside the remaining terms too, so "sin(x + 0)" keeps x alone.
// A list may end up empty, as it does for "0 = 0".
void dropZeros(std::vector<ParsedTerm>& terms) {
    std::erase_if(terms, isZero);
    for (ParsedTerm& term : terms) {
        dropZeros(term.inner);
    }
}

bool isWhole(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit);
}

QString quoted(const QString& text) {
    return QStringLiteral("«%1»").arg(text);
}

} // namespace

// The parser refers to the line without copying it, so it lives no longer than this call.
ParsedLine LineParser::parse(const QString& line) {
    LineParser parser(line);
    ParsedLine read = parser.equation();
    dropZeros(read);
    return read;
}

ParsedLine LineParser::equation() {
    ParsedLine terms = sum(Context::Side);
    skipBlanks();
    if (peek() == Equals) {
        ++at_;
        for (ParsedTerm& term : sum(Context::Side)) {
            // Moving a term to the left turns its own sign only: "x = 4" gives x and −4, and the
            // terms inside a modulus keep their signs.
            term.negative = !term.negative;
            terms.push_back(std::move(term));
        }
        skipBlanks();
        if (peek() == Equals) {
            refuse(QStringLiteral("второй знак «=»"));
        }
    }
    // A sum also stops at a "|" or ")" that closes nothing, and at any sign it cannot read; what
    // is left over is refused here.
    if (!atEnd()) {
        refuseHere();
    }
    return terms;
}

// Reads at least one term, so an empty side, modulus or argument is refused by term. It returns at
// the first place where no sign follows and leaves it to the caller to judge what stands there.
std::vector<ParsedTerm> LineParser::sum(Context context) {
    std::vector<ParsedTerm> terms;
    skipBlanks();
    // The place is taken before the sign, so a signed term begins at its sign: in "3x − 1" the
    // second term has place 4.
    int start = place();
    bool negative = false;
    takeSign(negative);
    while (true) {
        skipBlanks();
        terms.push_back(term(context, negative, start));
        skipBlanks();
        start = place();
        negative = false;
        // One sign is taken per term. In "x − −1" the second minus reaches term, which refuses it
        // as an unknown sign.
        if (!takeSign(negative)) {
            return terms;
        }
    }
}

// Reads an optional number or fraction, an optional multiplication sign, then x, a function or
// nothing. "1/3x^2" gives magnitude "1", denominator "3" and exponent "2". The magnitude stays
// empty where no number was written, as in "x"; the sign is kept apart in negative.
ParsedTerm LineParser::term(Context context, bool negative, int position) {
    if (peek() == Bar) {
        return modulus(context, negative, position);
    }
    if (endsSum()) {
        refuse(QStringLiteral("ожидался член уравнения"));
    }
    ParsedTerm read;
    read.negative = negative;
    read.position = position;
    const int numberPlace = place();
    if (isDigit(peek()) || isSeparator(peek())) {
        read.magnitude = number();
        skipBlanks();
        if (peek() == Slash) {
            if (!isWhole(read.magnitude)) {
                // The cursor has already passed the number, so it goes back: "1,5/2" is refused at
                // the "1" and not at the slash.
                at_ = numberPlace - 1;
                refuse(QStringLiteral("перед «/» ожидалось целое число"));
            }
            ++at_;
            skipBlanks();
            read.fraction = true;
            read.denominator = wholeNumber();
            skipBlanks();
        }
    }
    if (isTimes(peek())) {
        const QString times = peek();
        ++at_;
        skipBlanks();
        // Numbers are not multiplied with each other, so "2*3" is refused at the "3".
        if (!isX(peek()) && !isLatinLetter(peek())) {
            refuse(QStringLiteral("после %1 ожидался x или функция").arg(quoted(times)));
        }
    }
    // This test must come before the one for letters: x is a Latin letter too and would otherwise
    // be read as the start of a function's name.
    if (isX(peek())) {
        ++at_;
        read.kind = ParsedTerm::Kind::Power;
        read.exponent = power();
        return read;
    }
    if (isLatinLetter(peek())) {
        function(read, context);
        return read;
    }
    if (read.magnitude.isEmpty()) {
        refuseHere();
    }
    read.kind = ParsedTerm::Kind::Constant;
    skipBlanks();
    if (peek() == Caret || peek() == Squared || peek() == Cubed) {
        refuse(QStringLiteral("у числа нет показателя степени"));
    }
    return read;
}

ParsedTerm LineParser::modulus(Context context, bool negative, int position) {
    // A modulus may stand only directly in a side of the equation. Since "|" looks the same
    // opening and closing, a bar where a term should begin counts as an opening one.
    if (context != Context::Side) {
        refuse(context == Context::Modulus ? QStringLiteral("модуль внутри модуля")
                                           : QStringLiteral("модуль в аргументе функции"));
    }
    const int opening = place();
    ++at_;
    ParsedTerm read;
    read.kind = ParsedTerm::Kind::Modulus;
    read.negative = negative;
    read.position = position;
    read.inner = sum(Context::Modulus);
    takeClosing(opening, Bar, QStringLiteral("модуль «|» не закрыт"));
    skipBlanks();
    if (peek() == Caret || peek() == Squared || peek() == Cubed) {
        refuse(QStringLiteral("у модуля нет показателя степени"));
    }
    return read;
}

void LineParser::function(ParsedTerm& term, Context context) {
    const int start = place();
    const QString name = word();
    term.function = functionNamed(name);
    if (term.function.isEmpty()) {
        // An unknown word is refused before the context is looked at, so inside an argument it is
        // still reported as unknown.
        at_ = start - 1;
        refuse(QStringLiteral("непонятное слово %1").arg(quoted(name)));
    }
    if (context == Context::Argument) {
        at_ = start - 1;
        refuse(QStringLiteral("функция %1 в аргументе функции").arg(quoted(name)));
    }
    term.kind = ParsedTerm::Kind::Function;
    // Takes a power written before the argument, as in "sin^2(x)"; the one after the bracket is
    // read further down.
    term.power = power();
    skipBlanks();
    if (peek() != OpenBracket) {
        // "sin x", "sin 2x": the argument is the one term after the name.
        if (endsSum() || peek() == QLatin1Char('+') || isMinus(peek())) {
            refuse(QStringLiteral("после %1 ожидался аргумент").arg(quoted(name)));
        }
        // Without a bracket one term is taken, so "sin 2x + 1" is sin(2x) plus 1. The parameter
        // hides the method of the same name, hence this->.
        term.inner.push_back(this->term(Context::Argument, false, place()));
        return;
    }
    const int opening = place();
    ++at_;
    term.inner = sum(Context::Argument);
    takeClosing(opening, CloseBracket, QStringLiteral("скобка «(» не закрыта"));
    const int powerPlace = place();
    // "sin(x)^2" ends up the same as "sin^2(x)"; a power in both places is refused.
    const QString after = power();
    if (!after.isEmpty()) {
        if (!term.power.isEmpty()) {
            at_ = powerPlace - 1;
            refuse(QStringLiteral("второй показатель степени у %1").arg(quoted(name)));
        }
        term.power = after;
    }
}

// "^2", "^−1", "^(−1)", "^0,5", "²", "³"; empty where no power follows.
QString LineParser::power() {
    skipBlanks();
    if (peek() == Squared || peek() == Cubed) {
        const QChar superscript = peek();
        ++at_;
        return superscript == Squared ? QStringLiteral("2") : QStringLiteral("3");
    }
    if (peek() != Caret) {
        return {};
    }
    ++at_;
    skipBlanks();
    if (peek() != OpenBracket) {
        return signedNumber();
    }
    const int opening = place();
    ++at_;
    skipBlanks();
    const QString exponent = signedNumber();
    takeClosing(opening, CloseBracket, QStringLiteral("скобка «(» не закрыта"));
    return exponent;
}

// Another sign before the end of the line is refused where it stands: "sin(x = 0" is refused at
// the "=", place 7.
void LineParser::takeClosing(int opening, QChar closing, const QString& unclosed) {
    skipBlanks();
    if (peek() != closing) {
        if (atEnd()) {
            at_ = opening - 1;
            refuse(unclosed);
        }
        refuseHere();
    }
    ++at_;
}

// Whichever minus was typed, the text gets a plain hyphen: "−1" gives "-1".
QString LineParser::signedNumber() {
    bool negative = false;
    takeSign(negative);
    skipBlanks();
    if (!isDigit(peek()) && !isSeparator(peek())) {
        refuse(QStringLiteral("после «^» ожидалось число"));
    }
    const QString magnitude = number();
    return negative ? QLatin1Char('-') + magnitude : magnitude;
}

// Digits with a decimal comma or point and an exponent, as the box takes
// them: the locale's separator, "E" for the exponent.
QString LineParser::number() {
    const int start = place();
    QString text;
    while (isDigit(peek())) {
        text += peek();
        ++at_;
    }
    if (isSeparator(peek())) {
        text += Numbers::decimalSeparator();
        ++at_;
        while (isDigit(peek())) {
            text += peek();
            ++at_;
        }
    }
    // A part may be missing on one side of the separator, as in ",5" or "5,", but a separator with
    // no digit at all is refused.
    if (text == Numbers::decimalSeparator()) {
        at_ = start - 1;
        refuseHere();
    }
    // An exponent only where digits follow the "E", so "2e" stays no number.
    if ((peek() == QLatin1Char('E') || peek() == QLatin1Char('e')) && at_ + 1 < line_.size()) {
        // Looks ahead with an index of its own and moves the cursor only once a digit is found:
        // "2E−3" gives "2E-3". The size test above keeps the first access within the line.
        qsizetype digits = at_ + 1;
        QString exponent = QStringLiteral("E");
        if (line_[digits] == QLatin1Char('+') || isMinus(line_[digits])) {
            exponent += line_[digits] == QLatin1Char('+') ? QLatin1Char('+') : QLatin1Char('-');
            ++digits;
        }
        if (digits < line_.size() && isDigit(line_[digits])) {
            at_ = digits;
            while (isDigit(peek())) {
                exponent += peek();
                ++at_;
            }
            text += exponent;
        }
    }
    try {
        // The value is not used; the conversion is made here so that a text it rejects is refused
        // with its place.
        Numbers::strToFloat(text);
    } catch (const InputError&) {
        // Taken before the cursor goes back, since place() still marks the end of the number.
        const QString written = line_.mid(start - 1, place() - start);
        at_ = start - 1;
        refuse(QStringLiteral("число %1 не читается").arg(quoted(written)));
    }
    return text;
}

QString LineParser::wholeNumber() {
    const int start = place();
    QString text;
    while (isDigit(peek())) {
        text += peek();
        ++at_;
    }
    // The separator test keeps "1/2,5" from being read as 1/2 with something odd after it.
    if (text.isEmpty() || isSeparator(peek())) {
        at_ = start - 1;
        refuse(QStringLiteral("после «/» ожидалось целое число"));
    }
    try {
        Numbers::strToInt(text);
    } catch (const InputError&) {
        at_ = start - 1;
        refuse(QStringLiteral("число %1 слишком велико").arg(quoted(text)));
    }
    return text;
}

// Takes all the Latin letters in a row, so "sinx" is one unknown word, while a Russian "х" after
// "sin" ends the word and is read as its argument.
QString LineParser::word() {
    QString text;
    while (isLatinLetter(peek())) {
        text += peek();
        ++at_;
    }
    return text;
}

void LineParser::skipBlanks() {
    while (!atEnd() && line_[at_].isSpace()) {
        ++at_;
    }
}

// Past the end this gives the null character, which matches none of the signs tested for, so
// callers need not check for the end first.
QChar LineParser::peek() const {
    return atEnd() ? QChar() : line_[at_];
}

// Turns the flag instead of setting it, so callers start it at false. The result tells whether a
// sign stood there, plus or minus.
bool LineParser::takeSign(bool& negative) {
    if (peek() == QLatin1Char('+')) {
        ++at_;
        return true;
    }
    if (isMinus(peek())) {
        negative = !negative;
        ++at_;
        return true;
    }
    return false;
}

bool LineParser::endsSum() const {
    return atEnd() || peek() == Equals || peek() == Bar || peek() == CloseBracket;
}

void LineParser::refuse(const QString& what) const {
    throw LineRefusal(what, place());
}

void LineParser::refuseHere() const {
    if (atEnd()) {
        refuse(QStringLiteral("ожидался член уравнения"));
    }
    refuse(QStringLiteral("непонятный знак %1").arg(quoted(peek())));
}
