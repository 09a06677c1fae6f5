/*
 * Fixes how numbers turn into text and back: the forms floatToStr writes, what strToInt and
 * strToFloat read or refuse, the wording of a refusal, and rounding with ties to even. The tables
 * are written with a decimal comma, and inRun turns them into the separator of the current run
 * before they reach the code. Two tests change state shared by the whole process, the default
 * QLocale in one and the C library's locale in the other. Both put it back, because the tests
 * after them depend on it.
 */
#include "platform/numbers.h"
#include "tests/support/testmain.h"

#include <QLocale>

#include <clocale>
#include <cmath>
#include <cstring>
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
    void refusalNamesTheSeparator_data();
    void refusalNamesTheSeparator();
    void followsTheLocaleSeparator();
    void separatorIsTheProgramLocales();
    void digitsIgnoreTheCLibraryLocale_data();
    void digitsIgnoreTheCLibraryLocale();
};

namespace {

// The tables are written as in Russian: ',' stands for the separator of the
// run's program locale and '.' for the other one, so every run checks the same
// digits.
QString inRun(QString text) {
    const QChar separator = RunLocale::separator();
    const QChar other = separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    // Both signs are exchanged in one pass. Two replacements in a row would merge them: in a run
    // with '.', "1,2.3" has to become "1.2,3", not "1,2,3".
    for (QChar& letter : text) {
        if (letter == QLatin1Char(',')) {
            letter = separator;
        } else if (letter == QLatin1Char('.')) {
            letter = other;
        }
    }
    return text;
}

// The C library in another locale for the scope, as the start of a program
// or a library it loads may put it.
class CLocaleScope {
public:
    // setlocale with a null name only asks for the current locale. The string it returns belongs
    // to the C library and may be overwritten by the next call, so it is copied before the locale
    // changes.
    explicit CLocaleScope(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
        // A locale the system lacks gives null and leaves the old one in force; entered() lets the
        // test tell this apart from a real change.
        entered_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    // Runs on early returns too, so a failed check does not leave the foreign locale to later
    // tests.
    ~CLocaleScope() { std::setlocale(LC_ALL, previous_.constData()); }
    // A copy would put the old locale back a second time, at the end of its own life.
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;
    bool entered() const { return entered_; }

private:
    QByteArray previous_;
    bool entered_ = false;
};

} // namespace

void TestNumbers::floatToStr_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("half") << 0.5 << "0,5";
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("negative") << -2.5 << "-2,5";
    QTest::newRow("zero") << 0.0 << "0";
    // The sign of a negative zero is dropped, so no "-0" reaches the reader.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("smallest fixed") << 0.00001 << "0,00001";
    // Fixed notation ends at 0.00001; one decimal step lower turns scientific, with no padding
    // zeros in the exponent.
    QTest::newRow("first scientific") << 0.000001 << "1E-6";
    QTest::newRow("scientific mantissa") << -0.0000015 << "-1,5E-6";
    QTest::newRow("15 digits before the point") << 123456789012345.0 << "123456789012345";
    // With 16 digits before the point the text turns scientific and keeps 15 significant digits,
    // so the final 56 rounds to 6.
    QTest::newRow("16 digits before the point") << 1234567890123456.0 << "1,23456789012346E15";
    QTest::newRow("1E15") << 1e15 << "1E15";
    QTest::newRow("large") << 1.5e20 << "1,5E20";
    QTest::newRow("15 significant digits") << 1.0 / 3.0 << "0,333333333333333";
    // 0.001 has no exact double, so the product may be off in its last bits; 15 digits hide that.
    QTest::newRow("rounded product") << 1414.0 * 0.001 << "1,414";
    // Fifteen digits give 1,41421356237310, and the trailing zero is dropped.
    QTest::newRow("root of two") << std::sqrt(2.0) << "1,4142135623731";
    // Only zeros after the separator may be dropped, not these.
    QTest::newRow("trailing zeros") << 1200.0 << "1200";
    // The value is about 1.7976931348623157E308. Rounding up to ...232 would give a text beyond
    // the range of doubles, so the last digit is expected to go down to 1 and the text still reads
    // back as finite.
    QTest::newRow("largest double stays a number")
        << std::numeric_limits<double>::max() << "1,79769313486231E308";
}

void TestNumbers::floatToStr() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Numbers::floatToStr(value), inRun(text));
    // Every text shown reads back as a number (the roots are stored that way).
    QVERIFY(std::isfinite(Numbers::strToFloat(inRun(text))));
}

void TestNumbers::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // Ties go to the even neighbour, whatever the sign: 0.5 gives 0, 1.5 and 2.5 both give 2, and
    // -3.5 gives -4.
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    QTest::newRow("2.6") << 2.6 << 3.0;
    // Comparison does not tell -0.0 from 0.0, so this row takes either.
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
    // 0.25 is exact in binary and so a true tie: 2.5 tenths go to the even 2. Likewise 0.375 is
    // 37.5 hundredths and goes to 38.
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
    // Compared as text, because a result such as 1.414 has no exact double and its last bits are
    // of no interest. It also shows that -0.3 rounded to no places is written without a sign.
    QCOMPARE(Numbers::floatToStr(Numbers::roundToPlaces(value, places)), inRun(text));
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
    // Written as a subtraction because 2147483648 does not fit an int, even with a minus in front
    // of it.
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
    // These texts are not passed through inRun: both separators are refused in any run, even where
    // the value is whole, as in "2,0".
    QTest::newRow("real with point") << "2.5";
    QTest::newRow("real with comma") << "2,0";
    QTest::newRow("exponent") << "1e3";
    // One above the largest int must be refused, not wrapped round to a negative number.
    QTest::newRow("too large") << "2147483648";
    QTest::newRow("sign alone") << "-";
}

void TestNumbers::strToIntRefuses() {
    QFETCH(QString, text);
    // Caught by hand because the message matters as well as the type: it has to quote the text
    // that was refused.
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
    // A small e is read as well, though floatToStr writes a capital one.
    QTest::newRow("negative exponent") << "2e-2" << 0.02;
    QTest::newRow("leading separator") << ",5" << 0.5;
    // Digits on one side of the separator are enough, but a separator with none is refused in the
    // table below.
    QTest::newRow("trailing separator") << "5," << 5.0;
    QTest::newRow("plus") << "+1" << 1.0;
}

void TestNumbers::strToFloat() {
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows doubles a tiny relative difference, so the last bit of values such as 0.02
    // does not decide.
    QCOMPARE(Numbers::strToFloat(inRun(text)), value);
}

void TestNumbers::strToFloatRefuses_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    // After inRun this holds whichever separator the run does not use, so the wrong one is refused
    // under both kinds of locale.
    QTest::newRow("the other separator") << "2.5";
    QTest::newRow("blank") << " 2";
    QTest::newRow("inner blank") << "2 5";
    QTest::newRow("letters") << "abc";
    QTest::newRow("two separators") << "1,2,3";
    QTest::newRow("exponent alone") << "e5";
    QTest::newRow("separator alone") << ",";
    // Well formed but too large for a double: it must be refused, not returned as infinity.
    QTest::newRow("beyond doubles") << "1e400";
}

void TestNumbers::strToFloatRefuses() {
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(InputError, Numbers::strToFloat(inRun(text)));
}

void TestNumbers::refusalNamesTheSeparator_data() {
    QTest::addColumn<QString>("text");
    // The text as it should be typed, or nothing when no separator would mend it.
    QTest::addColumn<QString>("mended");
    QTest::newRow("the other separator") << "1.5"
                                         << "1,5";
    QTest::newRow("negative") << "-0.25"
                              << "-0,25";
    QTest::newRow("with exponent") << "1.5E3"
                                   << "1,5E3";
    QTest::newRow("leading separator") << ".5"
                                       << ",5";
    QTest::newRow("letters") << "abc"
                             << "";
    // Changing the point would give "1,2,3", which is still no number, so no advice is expected.
    // The same goes for the two points in the next row.
    QTest::newRow("both separators") << "1,2.3"
                                     << "";
    QTest::newRow("two other separators") << "1.2.3"
                                          << "";
    // Here the changed text is well formed but still out of range, so advice to change the
    // separator would lead to a second refusal.
    QTest::newRow("beyond doubles either way") << "1.5e400"
                                               << "";
    // The leading blank is refused with either separator, so changing it would not help.
    QTest::newRow("blank") << " 1.5"
                           << "";
}

void TestNumbers::refusalNamesTheSeparator() {
    QFETCH(QString, text);
    QFETCH(QString, mended);
    const QString described = QStringLiteral("«%1» не является числом").arg(inRun(text));
    const QString separator = RunLocale::separator() == QLatin1Char(',') ? QStringLiteral("запятой")
                                                                         : QStringLiteral("точкой");
    // In a run with a comma, "1.5" is expected to give «1.5» не является числом. Дробную часть
    // отделяйте запятой: 1,5
    const QString expected =
        mended.isEmpty()
            ? described
            : described +
                  QStringLiteral(". Дробную часть отделяйте %1: %2").arg(separator, inRun(mended));
    try {
        Numbers::strToFloat(inRun(text));
        QFAIL("no error");
    } catch (const InputError& error) {
        QCOMPARE(error.message(), expected);
    }
}

void TestNumbers::followsTheLocaleSeparator() {
    // Takes the default locale as it is now, to be put back below. The results are collected first
    // and compared only after that, because a failing check returns at once and would leave the
    // wrong default behind.
    const QLocale ofTheRun;
    QLocale::setDefault(QLocale::c());
    const double point = Numbers::strToFloat(QStringLiteral("2.5"));
    const QString half = Numbers::floatToStr(0.5);
    bool commaRefused = false;
    try {
        Numbers::strToFloat(QStringLiteral("2,5"));
    } catch (const InputError&) {
        commaRefused = true;
    }
    // The default changes between two calls, so this passes only if the separator is looked up
    // anew and not kept from the first use.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const double comma = Numbers::strToFloat(QStringLiteral("2,5"));
    QLocale::setDefault(ofTheRun);
    QCOMPARE(point, 2.5);
    QCOMPARE(half, QStringLiteral("0.5"));
    QVERIFY(commaRefused);
    QCOMPARE(comma, 2.5);
}

void TestNumbers::separatorIsTheProgramLocales() {
    QCOMPARE(Numbers::decimalSeparator(), RunLocale::separator());
}

void TestNumbers::digitsIgnoreTheCLibraryLocale_data() {
    QTest::addColumn<QByteArray>("cLocale");
    QTest::addColumn<QByteArray>("cPoint");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The number the 15-digit text stands for, which may differ from the value in its last digits:
    // a third is read back as 0.333333333333333.
    QTest::addColumn<double>("readBack");
    // Two C locales use a comma and one a point, so whichever separator the program has, at least
    // one row set disagrees with it.
    const struct {
        const char* locale;
        const char* point;
    } cLocales[] = {{"ru_RU.UTF-8", ","}, {"de_DE.UTF-8", ","}, {"en_US.UTF-8", "."}};
    for (const auto& c : cLocales) {
        // The locale is part of the row name to keep the 18 rows apart, six for each of the three
        // locales.
        QTest::addRow("%s third", c.locale)
            << QByteArray(c.locale) << QByteArray(c.point) << 1.0 / 3.0 << "0,333333333333333"
            << 0.333333333333333;
        QTest::addRow("%s root of two", c.locale)
            << QByteArray(c.locale) << QByteArray(c.point) << std::sqrt(2.0) << "1,4142135623731"
            << 1.4142135623731;
        QTest::addRow("%s negative root", c.locale)
            << QByteArray(c.locale) << QByteArray(c.point) << -1.8794 << "-1,8794" << -1.8794;
        QTest::addRow("%s large", c.locale)
            << QByteArray(c.locale) << QByteArray(c.point) << 1.5e20 << "1,5E20" << 1.5e20;
        QTest::addRow("%s small", c.locale)
            << QByteArray(c.locale) << QByteArray(c.point) << -0.0000015 << "-1,5E-6" << -1.5e-6;
        QTest::addRow("%s largest double", c.locale)
            << QByteArray(c.locale) << QByteArray(c.point) << std::numeric_limits<double>::max()
            << "1,79769313486231E308" << 1.79769313486231e308;
    }
}

// Whatever locale the C library is in (the application puts it into the
// environment's at start), the texts keep one separator, the program's, and
// read back to the same number.
void TestNumbers::digitsIgnoreTheCLibraryLocale() {
    QFETCH(QByteArray, cLocale);
    QFETCH(QByteArray, cPoint);
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(double, readBack);
    const CLocaleScope scope(cLocale.constData());
    // Fails when the machine lacks the locale, so the three named in the table must be installed
    // for this test.
    QVERIFY2(scope.entered(), cLocale.constData());
    // Makes sure the C library really uses the foreign decimal point; otherwise the checks below
    // would pass without testing anything.
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), cPoint);
    const QString shown = Numbers::floatToStr(value);
    QCOMPARE(shown, inRun(text));
    // The expected texts hold one separator apiece, so a second one, such as a grouping sign of
    // the same kind, is caught.
    QCOMPARE(shown.count(RunLocale::separator()), 1);
    // The text is read while the foreign C locale is still in force, so reading is tested under it
    // as well as writing.
    QCOMPARE(Numbers::strToFloat(shown), readBack);
}

KURVINEL_TEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
