#pragma once

#include <QApplication>
#include <QLocale>
#include <QTest>

// Like QTEST_MAIN, with the locale pinned to Russian (decimal comma) so that
// number texts are the same on every machine.
#define KURVINEL_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv) {                                                              \
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));                           \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
