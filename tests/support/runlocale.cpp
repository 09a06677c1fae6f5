/*
 * Settles the locale of a test run from environment variables: the default QLocale is set before
 * the application exists, the C library's locale is only checked after it, and the separator
 * answer depends on the same switch as the pinning.
 */
#include "tests/support/runlocale.h"

#include <QLocale>
#include <QtGlobal>

#include <clocale>

namespace {

constexpr char SystemLocaleVariable[] = "KURVINEL_TEST_SYSTEM_LOCALE";
constexpr char SeparatorVariable[] = "KURVINEL_TEST_DECIMAL_SEPARATOR";

bool followsTheSystem() {
    return qEnvironmentVariableIntValue(SystemLocaleVariable) == 1;
}

} // namespace

void RunLocale::pinProgramLocale() {
    if (!followsTheSystem()) {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }
}

bool RunLocale::cLibraryFollowsTheRun() {
    const QByteArray asked = qgetenv("LC_ALL");
    if (asked.isEmpty()) {
        return true;
    }
    // A null second argument only queries, so the names are compared as text and the locale stays
    // as it was.
    const QByteArray entered(std::setlocale(LC_ALL, nullptr));
    if (entered != asked) {
        qCritical("The C library is in the locale \"%s\", not in \"%s\" of LC_ALL: the locale is "
                  "not installed, and LOCPATH does not lead to a compiled copy of it.",
                  entered.constData(), asked.constData());
        return false;
    }
    return true;
}

QChar RunLocale::separator() {
    const QString named = qEnvironmentVariable(SeparatorVariable);
    if (followsTheSystem() && !named.isEmpty()) {
        return named.front();
    }
    return QLatin1Char(',');
}
