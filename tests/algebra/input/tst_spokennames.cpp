/*
 * Checks the Russian phrases SpokenNames gives for the input boxes of an equation's terms. A data
 * row carries a box kind, a term position, the place of slot D, an inner-term number and the
 * expected phrase. The test function turns the box kind into a callable through one lookup table,
 * calls it with the three numbers and compares the result, so naming functions of two different
 * signatures share a single check.
 */
#include "algebra/input/spokennames.h"
#include "tests/support/testmain.h"

#include <functional>
#include <map>

namespace {

// The name of a box of the term at position, slot D standing at slotD; inner
// counts the denominator's inner terms.
using Namer = std::function<QString(int position, int slotD, int inner)>;

// The table is built on the first call and kept for the later data rows. A box name missing from
// it makes at() throw std::out_of_range, so a mistyped row cannot pass unnoticed.
Namer namer(const QString& box) {
    static const std::map<QString, Namer> namers = {
        {QStringLiteral("coefficient"),
         [](int p, int d, int) { return SpokenNames::coefficient(p, d); }},
        {QStringLiteral("exponent"), [](int p, int d, int) { return SpokenNames::exponent(p, d); }},
        {QStringLiteral("numerator"),
         [](int p, int d, int) { return SpokenNames::numerator(p, d); }},
        {QStringLiteral("denominator"),
         [](int p, int d, int) { return SpokenNames::denominator(p, d); }},
        {QStringLiteral("inner coefficient"),
         [](int p, int d, int i) { return SpokenNames::innerCoefficient(p, d, i); }},
        {QStringLiteral("inner exponent"),
         [](int p, int d, int i) { return SpokenNames::innerExponent(p, d, i); }},
        {QStringLiteral("inner free coefficient"),
         [](int p, int d, int) { return SpokenNames::innerFreeCoefficient(p, d); }},
    };
    return namers.at(box);
}

} // namespace

// What a screen reader says of the boxes of the algebraic equation line: the
// fixed slots by their letters, slot D as the free coefficient wherever the
// rows have moved it, the rows by their number.
class TestSpokenNames : public QObject {
    Q_OBJECT
private slots:
    void boxesSayWhichTermTheyBelongTo_data();
    void boxesSayWhichTermTheyBelongTo();
};

void TestSpokenNames::boxesSayWhichTermTheyBelongTo_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("slotD");
    QTest::addColumn<int>("inner");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("coefficient of A") << "coefficient" << 1 << 4 << 0 << "Коэффициент A";
    QTest::newRow("exponent of B")
        << "exponent" << 2 << 4 << 0 << "Показатель степени при x члена B";
    QTest::newRow("numerator of C") << "numerator" << 3 << 4 << 0 << "Числитель коэффициента C";
    QTest::newRow("denominator of D")
        << "denominator" << 4 << 4 << 0 << "Знаменатель свободного коэффициента";
    // Position equals slotD, so this is still D, although two rows have pushed it from 4 to 6.
    QTest::newRow("D behind two rows") << "coefficient" << 6 << 6 << 0 << "Свободный коэффициент";
    // With slotD at 5, position 4 is a row: the rows follow the three lettered slots, so the
    // number spoken is 4 − 3 = 1.
    QTest::newRow("row 1 where D stood")
        << "coefficient" << 4 << 5 << 0 << "Коэффициент добавленного члена 1";
    QTest::newRow("exponent of row 2")
        << "exponent" << 5 << 6 << 0 << "Показатель степени при x добавленного члена 2";
    QTest::newRow("numerator of row 2")
        << "numerator" << 5 << 6 << 0 << "Числитель коэффициента добавленного члена 2";
    QTest::newRow("inner coefficient under A")
        << "inner coefficient" << 1 << 4 << 1 << "Знаменатель под членом A: коэффициент 1";
    // Two numbers meet in this phrase: the row is 5 − 3 = 2, the inner term is the 3 passed as
    // inner.
    QTest::newRow("inner exponent under row 2")
        << "inner exponent" << 5 << 6 << 3
        << "Знаменатель под добавленным членом 2: показатель степени при x 3";
    QTest::newRow("free coefficient under D")
        << "inner free coefficient" << 7 << 7 << 0
        << "Знаменатель под свободным коэффициентом: свободный коэффициент";
}

void TestSpokenNames::boxesSayWhichTermTheyBelongTo() {
    QFETCH(QString, box);
    QFETCH(int, position);
    QFETCH(int, slotD);
    QFETCH(int, inner);
    QFETCH(QString, spoken);
    QCOMPARE(namer(box)(position, slotD, inner), spoken);
}

KURVINEL_TEST_MAIN(TestSpokenNames)
#include "tst_spokennames.moc"
