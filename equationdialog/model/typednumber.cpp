/*
 * Parses the same text twice, so the fraction escapes the double's rounding: one tenth stays 1/10.
 */
#include "equationdialog/model/typednumber.h"

#include "platform/numbers.h"

TypedNumber TypedNumber::ofText(const QString& text) {
    return {Numbers::strToFloat(text), Fraction::ofDecimal(Numbers::strToDecimal(text))};
}
