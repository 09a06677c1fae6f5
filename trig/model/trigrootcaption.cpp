/*
 * Picks the special captions by the formatted text of the unrounded multiple, not by comparing
 * numbers.
 */
#include "trig/model/trigrootcaption.h"

#include "platform/numbers.h"

namespace {

const QString PiLetter = QStringLiteral("p");

} // namespace

QString TrigRootCaption::of(const CertifiedTrigRoot& root) {
    const QString full = Numbers::floatToStr(root.fullPiMultiple);
    if (full == QStringLiteral("0")) {
        return full;
    }
    if (full == QStringLiteral("1")) {
        return PiLetter;
    }
    if (full == QStringLiteral("-1")) {
        return QStringLiteral("-") + PiLetter;
    }
    // A multiple of 0.999 rounded to two places therefore reads 1p, not p.
    return Numbers::floatToStr(root.piMultiple) + PiLetter;
}
