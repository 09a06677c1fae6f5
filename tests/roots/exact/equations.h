#pragma once

#include "roots/certified/powersum.h"
#include "roots/certified/trigsum.h"

#include <QMetaType>

#include <vector>

// Textbook equations of both tabs, written as the records keep them.
namespace Equations {

using Function = TrigSum::Function;
using Items = std::vector<TrigSum::ArgumentItem>;

inline const Items X = {{1, 1}};

inline PowerSum power(std::vector<PowerSum::Term> terms, double freeTerm) {
    return {std::move(terms), freeTerm};
}

inline TrigSum::Term term(double coefficient, Function function, double power = 1,
                          Items argument = X) {
    return {coefficient, function, power, std::move(argument)};
}

inline TrigSum trig(std::vector<TrigSum::Term> terms, double freeTerm) {
    return {std::move(terms), {}, freeTerm};
}

// 2sin² x − 3sin x + 1 = 0.
inline TrigSum exam() {
    return trig({term(2, Function::Sin, 2), term(-3, Function::Sin)}, 1);
}

} // namespace Equations

Q_DECLARE_METATYPE(PowerSum)
Q_DECLARE_METATYPE(TrigSum)
