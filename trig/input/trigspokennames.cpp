/*
 * Builds the Russian phrase for each box by adding the term number to a fixed wording. Sub-term
 * boxes get their summand number first and then pass through the same term suffix, so both kinds
 * end alike.
 */
#include "trig/input/trigspokennames.h"

namespace {

QString ofTerm(const QString& what, int term) {
    return what + QStringLiteral(" члена ") + QString::number(term);
}

// For term 3 and sub-term 1, "Коэффициент" becomes "Коэффициент слагаемого 2 аргумента члена 3";
// the summand part goes in before the call to ofTerm because the term number closes the phrase.
QString ofSummand(const QString& what, int term, int subTerm) {
    return ofTerm(what + QStringLiteral(" слагаемого ") + QString::number(subTerm + 1) +
                      QStringLiteral(" аргумента"),
                  term);
}

} // namespace

namespace TrigSpokenNames {

QString coefficient(int term) {
    return ofTerm(QStringLiteral("Коэффициент"), term);
}

QString functionExponent(int term) {
    return ofTerm(QStringLiteral("Показатель степени функции"), term);
}

QString argument(int term) {
    return ofTerm(QStringLiteral("Коэффициент аргумента"), term);
}

QString argumentExponent(int term) {
    return ofTerm(QStringLiteral("Показатель степени при x аргумента"), term);
}

QString freeCoefficient(int term) {
    return ofTerm(QStringLiteral("Свободный коэффициент аргумента"), term);
}

QString subTermCoefficient(int term, int subTerm) {
    return ofSummand(QStringLiteral("Коэффициент"), term, subTerm);
}

QString subTermExponent(int term, int subTerm) {
    return ofSummand(QStringLiteral("Показатель степени при x"), term, subTerm);
}

QString sign(int term) {
    return ofTerm(QStringLiteral("Знак модуля"), term);
}

} // namespace TrigSpokenNames
