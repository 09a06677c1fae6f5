#pragma once

#include <QChar>

// The locales a test run is in. By default the program's locale (QLocale) is
// pinned to Russian, so that number texts read the same on every machine; a
// run registered with KURVINEL_TEST_SYSTEM_LOCALE=1 leaves it to LANG/LC_ALL as
// the program itself does, and names the separator it must show in
// KURVINEL_TEST_DECIMAL_SEPARATOR. The C library always follows LC_ALL, which
// the suite sets to a real locale such as ru_RU.UTF-8.
class RunLocale {
public:
    // Before the application: pins the program's locale unless the run follows the system's.
    static void pinProgramLocale();
    // After the application (it enters the environment's locale): false, with a
    // message, when the C library is not in the locale LC_ALL names, e.g. because
    // that locale is not installed and LOCPATH does not lead to it.
    static bool cLibraryFollowsTheRun();
    // The decimal separator the program's locale of this run shows.
    static QChar separator();
};
