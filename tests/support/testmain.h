#pragma once

#include "tests/support/runlocale.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, with the program's locale pinned to Russian (decimal comma)
// so that number texts are the same on every machine, and the C library in the
// locale the run asks for (see RunLocale).
#define KURVINEL_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv) {                                                              \
        RunLocale::pinProgramLocale();                                                             \
        QApplication app(argc, argv);                                                              \
        if (!RunLocale::cLibraryFollowsTheRun()) {                                                 \
            return 1;                                                                              \
        }                                                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
