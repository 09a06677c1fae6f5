/*
 * Formats a root for display, preferring the exact form to the decimal, and turns a solve's
 * verdict into a note.
 */
#include "roots/forms/answersheet.h"

#include "roots/forms/solveractions.h"

QString AnswerRoot::line() const {
    if (!exact.isEmpty()) {
        return QStringLiteral("x = ") + exact;
    }
    QString shown = decimal;
    shown.replace(QLatin1Char('p'), QStringLiteral("π"));
    // Only a leading hyphen becomes a true minus; the replacement of p above applies throughout
    // the decimal.
    if (shown.startsWith(QLatin1Char('-'))) {
        shown.replace(0, 1, QStringLiteral("−"));
    }
    return QStringLiteral("x ≈ ") + shown;
}

QString AnswerSheet::noteOf(RootsVerdict verdict) {
    switch (verdict) {
    case RootsVerdict::SomeUnsettled:
        return SolverActions::unsettledText() + QLatin1Char('.');
    case RootsVerdict::Identity:
        return SolverActions::identityText() + QLatin1Char('.');
    case RootsVerdict::AllFound:
        break;
    }
    return {};
}
