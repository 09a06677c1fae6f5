#pragma once

#include "platform/numbers.h"

#include <QStringList>

#include <vector>

// The texts the program's number format writes for the numbers, in order.
inline QStringList rootTexts(const std::vector<double>& numbers) {
    QStringList texts;
    for (const double number : numbers) {
        texts << Numbers::floatToStr(number);
    }
    return texts;
}
