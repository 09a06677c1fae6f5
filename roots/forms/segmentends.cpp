/*
 * Turns the two typed ends of a segment into exact fractions or a single message that refuses
 * them, and picks the closing note for the list of roots found there.
 */
#include "roots/forms/segmentends.h"

#include "roots/exact/segmentend.h"
#include "roots/forms/answersheet.h"

SegmentEnds SegmentEnds::read(const QString& from, const QString& to, bool inPi) {
    const auto lo = SegmentEnd::read(from.toStdString(), inPi);
    const auto hi = SegmentEnd::read(to.toStdString(), inPi);
    SegmentEnds ends;
    // One unreadable end refuses the pair, and neither fraction is stored, so a caller looks at
    // refusal before using from and to.
    if (!lo || !hi) {
        ends.refusal = inPi ? QStringLiteral("Концы отрезка — доли π, например -7/2, -2 или -3,5p.")
                            : QStringLiteral("Концы отрезка — числа, например 1,5 или -7/2.");
        return ends;
    }
    ends.from = *lo;
    ends.to = *hi;
    // Equal ends pass: from 2 to 2 is a segment of one point.
    if (ends.to < ends.from) {
        ends.refusal = QStringLiteral("Начало отрезка больше его конца.");
    }
    return ends;
}

QString SegmentEnds::listNote(std::size_t found, std::size_t cap, RootsVerdict verdict) {
    // The verdict outranks the count: with nothing found but a stretch unsettled, saying there are
    // no roots would claim too much.
    if (verdict != RootsVerdict::AllFound) {
        return AnswerSheet::noteOf(verdict);
    }
    if (found == 0) {
        return QStringLiteral("На отрезке корней нет.");
    }
    // Reaching the cap is enough: with a cap of 50, a list of 50 gets the note and one of 49 gets
    // none.
    return found >= cap ? QStringLiteral("Показаны первые %1 корней.").arg(cap) : QString();
}
