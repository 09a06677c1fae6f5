/*
 * Builds the Russian phrases that name the boxes of the equation line. The public functions put a
 * fixed lead-in before one of the grammatical forms that spokenTerm() supplies, so the wording of
 * a term is kept in one place. Callers pass the current slotD along with the position, because the
 * same position can be a row or slot D depending on how many rows there are.
 */
#include "algebra/input/spokennames.h"

#include "algebra/input/equationlayout.h"

#include <array>

namespace {

// How the term itself is said: as a coefficient box, after "при x" ("члена
// A"), after "под" ("членом A"), and for the fraction's boxes ("коэффициента A").
struct SpokenTerm {
    QString coefficient;
    QString ofTerm;
    QString underTerm;
    QString ofCoefficient;
};

// Positions start at 1; the first test also keeps the index into Letters in range. The returned
// texts fill SpokenTerm in field order, so a swapped pair would still compile and give the wrong
// case ending.
SpokenTerm spokenTerm(int position, int slotD) {
    static constexpr std::array<char, SlotC> Letters = {'A', 'B', 'C'};
    if (position <= SlotC) {
        const QChar letter = QLatin1Char(Letters[position - 1]);
        return {QStringLiteral("Коэффициент ") + letter, QStringLiteral("члена ") + letter,
                QStringLiteral("членом ") + letter, QStringLiteral("коэффициента ") + letter};
    }
    if (position == slotD) {
        return {QStringLiteral("Свободный коэффициент"), QStringLiteral("свободного коэффициента"),
                QStringLiteral("свободным коэффициентом"),
                QStringLiteral("свободного коэффициента")};
    }
    // With slotD at 6, position 5 is spoken as added term 2.
    const QString row = QString::number(position - SlotC);
    return {QStringLiteral("Коэффициент добавленного члена ") + row,
            QStringLiteral("добавленного члена ") + row,
            QStringLiteral("добавленным членом ") + row,
            QStringLiteral("коэффициента добавленного члена ") + row};
}

// Ends in a colon and a space, ready for the inner box's own name to follow.
QString underTerm(int position, int slotD) {
    return QStringLiteral("Знаменатель под ") + spokenTerm(position, slotD).underTerm +
           QStringLiteral(": ");
}

} // namespace

namespace SpokenNames {

QString coefficient(int position, int slotD) {
    return spokenTerm(position, slotD).coefficient;
}

QString exponent(int position, int slotD) {
    return QStringLiteral("Показатель степени при x ") + spokenTerm(position, slotD).ofTerm;
}

QString numerator(int position, int slotD) {
    return QStringLiteral("Числитель ") + spokenTerm(position, slotD).ofCoefficient;
}

QString denominator(int position, int slotD) {
    return QStringLiteral("Знаменатель ") + spokenTerm(position, slotD).ofCoefficient;
}

QString innerCoefficient(int position, int slotD, int inner) {
    return underTerm(position, slotD) + QStringLiteral("коэффициент ") + QString::number(inner);
}

QString innerExponent(int position, int slotD, int inner) {
    return underTerm(position, slotD) + QStringLiteral("показатель степени при x ") +
           QString::number(inner);
}

// Takes no inner number, as a denominator has one free coefficient at most.
QString innerFreeCoefficient(int position, int slotD) {
    return underTerm(position, slotD) + QStringLiteral("свободный коэффициент");
}

} // namespace SpokenNames
