#include "platform/numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

InputError::InputError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

namespace {

constexpr int SignificantDigits = 15;
constexpr int SmallestFixedExponent = -5; // 0.00001 is still written in fixed notation
// The largest double is a whole number of this many decimal digits.
constexpr int LargestWholeDigits = std::numeric_limits<double>::max_exponent10 + 1;
// "d." + the digits after the point + "e+308", with room to spare.
constexpr std::size_t ScientificBufferSize = LargestWholeDigits + 16;

QString notAnInteger(const QString& text) {
    return QStringLiteral("«%1» не является целым числом").arg(text);
}

// The digits of |value| rounded to 15 significant digits, without trailing
// zeros, and the decimal exponent of the first digit.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Scientific digits of a non-negative value, "d.ddd…e±x", with the given number
// of digits after the point. The C++ conversions read no locale and no rounding
// mode, so the digits are the same on every system.
std::string scientific(double value, int precision) {
    std::array<char, ScientificBufferSize> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, precision);
    return std::string(buffer.data(), result.ptr);
}

bool readsBack(const std::string& text) {
    double read = 0.0;
    return std::from_chars(text.data(), text.data() + text.size(), read).ec == std::errc();
}

Decimal toDecimal(double value) {
    std::string text = scientific(std::fabs(value), SignificantDigits - 1);
    if (!readsBack(text)) {
        // Next to the largest double the nearest 15 digits lie beyond it; the
        // digits towards zero keep the text a number that reads back. Such a
        // value is a whole number of LargestWholeDigits digits, all of them
        // exact, so cutting them is rounding towards zero.
        text = scientific(std::fabs(value), LargestWholeDigits - 1);
        const auto ePos = text.find('e');
        text.erase(SignificantDigits + 1, ePos - SignificantDigits - 1);
    }
    const auto ePos = text.find('e');
    Decimal decimal;
    for (std::size_t i = 0; i < ePos; ++i) {
        if (text[i] != '.') {
            decimal.digits += text[i];
        }
    }
    const char* exponent = text.data() + ePos + 1;
    if (*exponent == '+') {
        ++exponent;
    }
    std::from_chars(exponent, text.data() + text.size(), decimal.exponent);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    return decimal;
}

// The pattern of a real with the given decimal separator, built once per
// separator: the root texts of every solve are read back through it.
const QRegularExpression& realPattern(QChar separator) {
    static QChar builtFor;
    static QRegularExpression pattern;
    if (pattern.pattern().isEmpty() || builtFor != separator) {
        const QString escaped = QRegularExpression::escape(QString(separator));
        pattern.setPattern(
            QStringLiteral("^[+-]?([0-9]+(%1[0-9]*)?|%1[0-9]+)([eE][+-]?[0-9]+)?$").arg(escaped));
        builtFor = separator;
    }
    return pattern;
}

// The real the text writes with this decimal separator; none for a text
// that is no such real or for a value beyond doubles.
std::optional<double> realOf(const QString& text, QChar separator) {
    if (!realPattern(separator).match(text).hasMatch()) {
        return std::nullopt;
    }
    QString plain = text;
    plain.replace(separator, QLatin1Char('.'));
    const std::string ascii = plain.toStdString();
    const char* begin = ascii.data() + (ascii.front() == '+' ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(begin, ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The separator of the other usual convention: a point where the program
// writes a comma, a comma where it writes a point.
QChar otherSeparator(QChar separator) {
    return separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

// "запятой", "точкой": the separator as the hint names it.
QString separatorName(QChar separator) {
    if (separator == QLatin1Char(',')) {
        return QStringLiteral("запятой");
    }
    if (separator == QLatin1Char('.')) {
        return QStringLiteral("точкой");
    }
    return QStringLiteral("знаком «%1»").arg(separator);
}

// A real typed with the other convention's separator gets a hint with the
// text as it should be typed.
QString notAReal(const QString& text) {
    const QString message = QStringLiteral("«%1» не является числом").arg(text);
    const QChar separator = Numbers::decimalSeparator();
    QString corrected = text;
    corrected.replace(otherSeparator(separator), separator);
    if (corrected == text || !realOf(corrected, separator)) {
        return message;
    }
    return message + QStringLiteral(". Дробную часть отделяйте %1: %2")
                         .arg(separatorName(separator), corrected);
}

} // namespace

QChar Numbers::decimalSeparator() {
    const QString separator = QLocale().decimalPoint();
    return separator.isEmpty() ? QLatin1Char('.') : separator.front();
}

int Numbers::strToInt(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    if (!pattern.match(text).hasMatch()) {
        throw InputError(notAnInteger(text));
    }
    const std::string ascii = text.toStdString();
    const char* begin = ascii.data() + (ascii.front() == '+' ? 1 : 0);
    int value = 0;
    const auto [end, error] = std::from_chars(begin, ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size()) {
        throw InputError(notAnInteger(text));
    }
    return value;
}

double Numbers::strToFloat(const QString& text) {
    if (const std::optional<double> value = realOf(text, decimalSeparator())) {
        return *value;
    }
    throw InputError(notAReal(text));
}

DecimalNumber Numbers::strToDecimal(const QString& text) {
    const QChar separator = decimalSeparator();
    if (!realOf(text, separator)) {
        throw InputError(notAReal(text));
    }
    const std::string ascii = text.toStdString();
    const std::size_t ePos = ascii.find_first_of("eE");
    const std::string mantissa = ascii.substr(0, ePos);
    DecimalNumber number;
    number.negative = mantissa.front() == '-';
    std::string digits;
    long fractionDigits = 0;
    bool afterSeparator = false;
    for (const char c : mantissa) {
        if (c >= '0' && c <= '9') {
            digits += c;
            fractionDigits += afterSeparator ? 1 : 0;
        } else if (c != '+' && c != '-') {
            afterSeparator = true;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        // Zero, whatever its exponent says.
        return DecimalNumber{number.negative, "0", 0};
    }
    number.digits = digits.substr(first);
    long exponent = 0;
    if (ePos != std::string::npos) {
        const char* begin = ascii.data() + ePos + 1;
        begin += *begin == '+' ? 1 : 0;
        // The text's value is a finite double, so its exponent fits.
        const auto [end, error] = std::from_chars(begin, ascii.data() + ascii.size(), exponent);
        if (error != std::errc() || end != ascii.data() + ascii.size()) {
            throw InputError(notAReal(text));
        }
    }
    number.exponent = exponent - fractionDigits;
    return number;
}

QString Numbers::floatToStr(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    }
    if (value == 0.0) {
        return QStringLiteral("0");
    }
    const Decimal decimal = toDecimal(value);
    const QString separator(decimalSeparator());
    const QString digits = QString::fromStdString(decimal.digits);
    QString text = value < 0 ? QStringLiteral("-") : QString();
    if (decimal.exponent >= SmallestFixedExponent && decimal.exponent < SignificantDigits) {
        if (decimal.exponent < 0) {
            text += QStringLiteral("0") + separator +
                    QString(-decimal.exponent - 1, QLatin1Char('0')) + digits;
        } else if (digits.size() <= decimal.exponent + 1) {
            text += digits + QString(decimal.exponent + 1 - digits.size(), QLatin1Char('0'));
        } else {
            text +=
                digits.left(decimal.exponent + 1) + separator + digits.mid(decimal.exponent + 1);
        }
        return text;
    }
    text += digits.left(1);
    if (digits.size() > 1) {
        text += separator + digits.mid(1);
    }
    return text + QStringLiteral("E") + QString::number(decimal.exponent);
}

double Numbers::roundHalfEven(double value) {
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return rounded;
}

double Numbers::roundToPlaces(double value, int places) {
    return roundToUnits(value, places) * std::pow(10.0, -places);
}

double Numbers::roundToUnits(double value, int places) {
    return roundHalfEven(value / std::pow(10.0, -places));
}
