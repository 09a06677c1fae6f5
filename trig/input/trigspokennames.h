#pragma once

#include <QString>

// What a screen reader says of each box of the trigonometric equation line,
// for term t (from 1): "Коэффициент члена 1", "Знак модуля члена 3" and so on.
// A sub-term is counted from 1 among the sub-terms added to the argument; it
// is said as the argument's summand one further on, the term's own first
// summand being summand 1.
namespace TrigSpokenNames {
QString coefficient(int term);
QString functionExponent(int term);
QString argument(int term);
QString argumentExponent(int term);
QString freeCoefficient(int term);
QString subTermCoefficient(int term, int subTerm);
QString subTermExponent(int term, int subTerm);
QString sign(int term);
} // namespace TrigSpokenNames
