#include "roots/forms/answersheet.h"

QString AnswerRoot::line() const {
    if (!exact.isEmpty()) {
        return QStringLiteral("x = ") + exact;
    }
    QString shown = decimal;
    shown.replace(QLatin1Char('p'), QStringLiteral("π"));
    if (shown.startsWith(QLatin1Char('-'))) {
        shown.replace(0, 1, QStringLiteral("−"));
    }
    return QStringLiteral("x ≈ ") + shown;
}
