#pragma once

#include "platform/decimalnumber.h"

#include <QString>

#include <stdexcept>

// A text that is no number of the expected kind, or an arithmetic fault in a
// user's numbers. The handler wrapper shows message() in the standard error box.
class InputError : public std::runtime_error {
public:
    explicit InputError(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

// Conversions of the user's texts and of reals to text, with the decimal
// separator of the program's locale (a comma in Russian). That separator is
// the only thing the locale decides: the digits never depend on the C
// library's locale or rounding mode.
namespace Numbers {

// A whole 32-bit number: optional sign and decimal digits, nothing else.
int strToInt(const QString& text);
// A real: optional sign, digits with the locale's decimal separator, optional
// exponent. Blanks, other separators and empty text are errors; the error
// for a real written with the other separator ("1.5" in Russian) says which
// separator to use.
double strToFloat(const QString& text);
// The same texts as strToFloat, refused alike, read exactly: 0,1 is one tenth.
DecimalNumber strToDecimal(const QString& text);
// The general format with up to 15 significant digits: fixed notation from
// 0.00001 up to 15 digits before the point, otherwise like 1E-6 or 1,5E20.
QString floatToStr(double value);

// The nearest integer, halves to the even one.
double roundHalfEven(double value);
// The nearest multiple of 10^-places, halves to the even multiple.
double roundToPlaces(double value, int places);
// How many 10^-places that multiple is: roundToPlaces is it times 10^-places.
double roundToUnits(double value, int places);

// The decimal separator of the program's locale (QLocale).
QChar decimalSeparator();

} // namespace Numbers
