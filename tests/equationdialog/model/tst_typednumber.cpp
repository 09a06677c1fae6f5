/*
 * Checks that a typed decimal is read both as a double and as an exact reduced fraction, and that
 * bad text is refused just as the plain conversion to a real refuses it. The data rows hold the
 * typed text with a comma as separator, and the tests feed it to TypedNumber::ofText. For the
 * refusals Numbers::strToFloat serves as the reference, so the two readers are held to the same
 * message.
 */
#include "equationdialog/model/typednumber.h"
#include "platform/numbers.h"
#include "tests/support/testmain.h"

#include <string>

// A box's text is the rational it writes, exactly, beside the double the
// records keep: 0,1 is one tenth, not the double nearest to it. The
// expected rationals are the texts' digits over their powers of ten, by hand.
class TestTypedNumber : public QObject {
    Q_OBJECT
private slots:
    void readsTheTextExactly_data();
    void readsTheTextExactly();
    void refusesWhatTheRealConversionRefuses_data();
    void refusesWhatTheRealConversionRefuses();
    void anEmptyBoxStandsForAWholeNumber();
};

void TestTypedNumber::readsTheTextExactly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("exact");

    QTest::newRow("0,1") << "0,1" << 0.1 << "1/10";
    // Ten digits after the comma give the denominator 10^10; the numerator ends in 1, so neither 2
    // nor 5 cancels.
    QTest::newRow("1,2345678901") << "1,2345678901" << 1.2345678901 << "12345678901/10000000000";
    QTest::newRow("-3") << "-3" << -3.0 << "-3";
    QTest::newRow("+7, with nothing after the comma") << "+7," << 7.0 << "7";
    QTest::newRow(",5 without a whole part") << ",5" << 0.5 << "1/2";
    // The fraction is reduced: 123,45 is 12345/100, and dividing both by 5 gives 2469/20.
    QTest::newRow("leading and trailing zeros") << "000123,4500" << 123.45 << "2469/20";
    QTest::newRow("1E-5") << "1E-5" << 1e-5 << "1/100000";
    QTest::newRow("2,5e3") << "2,5e3" << 2500.0 << "2500";
    QTest::newRow("-1,5E+2") << "-1,5E+2" << -150.0 << "-150";
    QTest::newRow("17 digits, more than a double holds")
        << "0,015241578750190521" << 0.015241578750190521
        << "15241578750190521/1000000000000000000";
    QTest::newRow("1/3 in 18 digits is not one third")
        << "0,333333333333333333" << 1.0 / 3 << "333333333333333333/1000000000000000000";
    QTest::newRow("0,000") << "0,000" << 0.0 << "0";
    // A fraction has no negative zero, so the sign is dropped from the exact side.
    QTest::newRow("-0") << "-0" << -0.0 << "0";
    // The exponent does not fit a 64-bit integer, yet zero times any power of ten is zero, so it
    // must neither overflow nor be refused.
    QTest::newRow("zero with a huge exponent") << "0E99999999999999999999" << 0.0 << "0";
    // Still representable as a subnormal double, so it is accepted, and the exact side needs a
    // denominator far beyond the built-in integers. The adjacent literals join into one string.
    QTest::newRow("a number below the normal doubles")
        << "1E-320" << 1e-320
        << "1/"
           "100000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
           "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
           "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
           "000000000000000000000000000000000000000000000000000000000000";
    // 0,00012 times 10^4 is 1,2, that is 12/10, reduced to 6/5.
    QTest::newRow("digits that an exponent shifts back") << "0,00012E4" << 1.2 << "6/5";
}

void TestTypedNumber::readsTheTextExactly() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, exact);
    const TypedNumber number = TypedNumber::ofText(text);
    // QCOMPARE on doubles allows a small relative difference, so the strict check is the
    // fraction's text on the next line.
    QCOMPARE(number.value, value);
    QCOMPARE(QString::fromStdString(number.exact.toString()), exact);
}

void TestTypedNumber::refusesWhatTheRealConversionRefuses_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc";
    QTest::newRow("the other separator") << "1.5";
    QTest::newRow("empty") << "";
    QTest::newRow("a blank before") << " 1";
    QTest::newRow("an exponent without digits") << "1,5E";
    // A fraction could hold this value, but it exceeds the largest double, about 1,8E308, so the
    // text is refused as a whole. The row below is the opposite end: it would round to zero,
    // unlike 1E-320 above.
    QTest::newRow("beyond the doubles") << "1E400";
    QTest::newRow("below the smallest double") << "1E-400";
}

void TestTypedNumber::refusesWhatTheRealConversionRefuses() {
    QFETCH(QString, text);
    QString expected;
    try {
        Numbers::strToFloat(text);
        // QFAIL leaves the function, so the second half runs only with a reference message in
        // hand. Taking the message at run time keeps its wording out of this test.
        QFAIL("the real conversion takes the text");
    } catch (const InputError& error) {
        expected = error.message();
    }
    try {
        TypedNumber::ofText(text);
        QFAIL("a text that is no real is read");
    } catch (const InputError& error) {
        QCOMPARE(error.message(), expected);
    }
    // Here only the exception type is required; the message is not compared.
    QVERIFY_THROWS_EXCEPTION(InputError, Numbers::strToDecimal(text));
}

void TestTypedNumber::anEmptyBoxStandsForAWholeNumber() {
    const TypedNumber one = TypedNumber::whole(1);
    QCOMPARE(one.value, 1.0);
    QCOMPARE(QString::fromStdString(one.exact.toString()), QStringLiteral("1"));
}

KURVINEL_TEST_MAIN(TestTypedNumber)
#include "tst_typednumber.moc"
