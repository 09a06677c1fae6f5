#pragma once

#include <QString>

// What a screen reader says of each box of the algebraic equation line, for
// the term at a TermPosition while slot D stands at slotD: "Коэффициент A",
// "Показатель степени при x добавленного члена 2", "Знаменатель под членом B:
// коэффициент 1" and so on. Inner terms are counted from 1.
namespace SpokenNames {
QString coefficient(int position, int slotD);
QString exponent(int position, int slotD);
QString numerator(int position, int slotD);
QString denominator(int position, int slotD);
QString innerCoefficient(int position, int slotD, int inner);
QString innerExponent(int position, int slotD, int inner);
QString innerFreeCoefficient(int position, int slotD);
} // namespace SpokenNames
