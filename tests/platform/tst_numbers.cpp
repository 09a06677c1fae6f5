#include "platform/numbers.h"
#include "tests/support/testmain.h"

#include <cmath>
#include <limits>

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void floatToStr_data();
    void floatToStr();
    void roundHalfEven_data();
    void roundHalfEven();
    void roundToPlaces_data();
    void roundToPlaces();
    void strToInt_data();
    void strToInt();
    void strToIntRefuses_data();
    void strToIntRefuses();
    void strToFloat_data();
    void strToFloat();
    void strToFloatRefuses_data();
    void strToFloatRefuses();
    void followsTheLocaleSeparator();
};

void TestNumbers::floatToStr_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("half") << 0.5 << "0,5";
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("negative") << -2.5 << "-2,5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("smallest fixed") << 0.00001 << "0,00001";
    QTest::newRow("first scientific") << 0.000001 << "1E-6";
    QTest::newRow("scientific mantissa") << -0.0000015 << "-1,5E-6";
    QTest::newRow("15 digits before the point") << 123456789012345.0 << "123456789012345";
    QTest::newRow("16 digits before the point") << 1234567890123456.0 << "1,23456789012346E15";
    QTest::newRow("1E15") << 1e15 << "1E15";
    QTest::newRow("large") << 1.5e20 << "1,5E20";
    QTest::newRow("15 significant digits") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("rounded product") << 1414.0 * 0.001 << "1,414";
    QTest::newRow("root of two") << std::sqrt(2.0) << "1,4142135623731";
    QTest::newRow("trailing zeros") << 1200.0 << "1200";
    QTest::newRow("largest double stays a number")
        << std::numeric_limits<double>::max() << "1,79769313486231E308";
}

void TestNumbers::floatToStr() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Numbers::floatToStr(value), text);
    // Every text shown reads back as a number (the roots are stored that way).
    QVERIFY(std::isfinite(Numbers::strToFloat(text)));
}

void TestNumbers::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    QTest::newRow("2.6") << 2.6 << 3.0;
    QTest::newRow("-0.4") << -0.4 << 0.0;
}

void TestNumbers::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(Numbers::roundHalfEven(value), rounded);
}

void TestNumbers::roundToPlaces_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("text");
    QTest::newRow("sqrt 2 to 3") << std::sqrt(2.0) << 3 << "1,414";
    QTest::newRow("-sqrt 2 to 3") << -std::sqrt(2.0) << 3 << "-1,414";
    QTest::newRow("half to 0") << 0.5 << 0 << "0";
    QTest::newRow("1.5 to 0") << 1.5 << 0 << "2";
    QTest::newRow("half even at 1 place") << 0.25 << 1 << "0,2";
    QTest::newRow("three eighths at 2 places") << 0.375 << 2 << "0,38";
    QTest::newRow("cube root of 2 to 5") << std::cbrt(2.0) << 5 << "1,25992";
    QTest::newRow("small negative to 0") << -0.3 << 0 << "0";
    QTest::newRow("15 places") << 0.1 << 15 << "0,1";
}

void TestNumbers::roundToPlaces() {
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(QString, text);
    QCOMPARE(Numbers::floatToStr(Numbers::roundToPlaces(value, places)), text);
}

void TestNumbers::strToInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("negative") << "-7" << -7;
    QTest::newRow("plus") << "+3" << 3;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
}

void TestNumbers::strToInt() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(Numbers::strToInt(text), value);
}

void TestNumbers::strToIntRefuses_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blank before") << " 1";
    QTest::newRow("blank after") << "1 ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("real with point") << "2.5";
    QTest::newRow("real with comma") << "2,0";
    QTest::newRow("exponent") << "1e3";
    QTest::newRow("too large") << "2147483648";
    QTest::newRow("sign alone") << "-";
}

void TestNumbers::strToIntRefuses() {
    QFETCH(QString, text);
    try {
        Numbers::strToInt(text);
        QFAIL("no error");
    } catch (const InputError& error) {
        QVERIFY(error.message().contains(text));
    }
}

void TestNumbers::strToFloat_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal comma") << "2,5" << 2.5;
    QTest::newRow("whole") << "3" << 3.0;
    QTest::newRow("negative") << "-0,25" << -0.25;
    QTest::newRow("exponent") << "1,5E3" << 1500.0;
    QTest::newRow("negative exponent") << "2e-2" << 0.02;
    QTest::newRow("leading separator") << ",5" << 0.5;
    QTest::newRow("trailing separator") << "5," << 5.0;
    QTest::newRow("plus") << "+1" << 1.0;
}

void TestNumbers::strToFloat() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(Numbers::strToFloat(text), value);
}

void TestNumbers::strToFloatRefuses_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("point under a decimal comma") << "2.5";
    QTest::newRow("blank") << " 2";
    QTest::newRow("inner blank") << "2 5";
    QTest::newRow("letters") << "abc";
    QTest::newRow("two separators") << "1,2,3";
    QTest::newRow("exponent alone") << "e5";
    QTest::newRow("separator alone") << ",";
    QTest::newRow("beyond doubles") << "1e400";
}

void TestNumbers::strToFloatRefuses() {
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(InputError, Numbers::strToFloat(text));
}

void TestNumbers::followsTheLocaleSeparator() {
    QLocale::setDefault(QLocale::c());
    const double point = Numbers::strToFloat(QStringLiteral("2.5"));
    const QString half = Numbers::floatToStr(0.5);
    bool commaRefused = false;
    try {
        Numbers::strToFloat(QStringLiteral("2,5"));
    } catch (const InputError&) {
        commaRefused = true;
    }
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(point, 2.5);
    QCOMPARE(half, QStringLiteral("0.5"));
    QVERIFY(commaRefused);
    QCOMPARE(Numbers::strToFloat(QStringLiteral("2,5")), 2.5);
}

KURVINEL_TEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
