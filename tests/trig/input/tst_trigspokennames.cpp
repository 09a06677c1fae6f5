/*
 * Compares the spoken name of each kind of box in the equation line with the exact Russian text. A
 * table row gives the kind of box as a string, namer turns that string into the matching
 * TrigSpokenNames call, and the single test function calls it with the row's term and sub-term
 * numbers. Kinds that have no sub-term ignore the second number, and their rows pass 0.
 */
#include "tests/support/testmain.h"
#include "trig/input/trigspokennames.h"

#include <functional>
#include <map>

namespace {

// The name of a box of term t; subTerm counts the sub-terms added to its argument.
using Namer = std::function<QString(int term, int subTerm)>;

// Gives functions of one and of two arguments a common signature, so one test body can serve all
// kinds. The map is built on the first call and kept. A new kind needs an entry here before a row
// can name it.
Namer namer(const QString& box) {
    static const std::map<QString, Namer> namers = {
        {QStringLiteral("coefficient"), [](int t, int) { return TrigSpokenNames::coefficient(t); }},
        {QStringLiteral("function exponent"),
         [](int t, int) { return TrigSpokenNames::functionExponent(t); }},
        {QStringLiteral("argument"), [](int t, int) { return TrigSpokenNames::argument(t); }},
        {QStringLiteral("argument exponent"),
         [](int t, int) { return TrigSpokenNames::argumentExponent(t); }},
        {QStringLiteral("free coefficient"),
         [](int t, int) { return TrigSpokenNames::freeCoefficient(t); }},
        {QStringLiteral("sub-term coefficient"),
         [](int t, int s) { return TrigSpokenNames::subTermCoefficient(t, s); }},
        {QStringLiteral("sub-term exponent"),
         [](int t, int s) { return TrigSpokenNames::subTermExponent(t, s); }},
        {QStringLiteral("sign"), [](int t, int) { return TrigSpokenNames::sign(t); }},
    };
    // at() throws for a kind that is not in the map, so a misspelt row cannot pass unnoticed.
    return namers.at(box);
}

} // namespace

// What a screen reader says of the boxes of the trigonometric equation line:
// each box names its term, and a sub-term its place in the argument after the
// term's own first summand.
class TestTrigSpokenNames : public QObject {
    Q_OBJECT
private slots:
    void boxesSayWhichTermTheyBelongTo_data();
    void boxesSayWhichTermTheyBelongTo();
};

// Qt Test reads the plain literals into QString columns as UTF-8, so the file has to stay in that
// encoding for the Cyrillic texts to match.
void TestTrigSpokenNames::boxesSayWhichTermTheyBelongTo_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("subTerm");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("coefficient of term 1") << "coefficient" << 1 << 0 << "Коэффициент члена 1";
    QTest::newRow("power of term 2")
        << "function exponent" << 2 << 0 << "Показатель степени функции члена 2";
    QTest::newRow("argument of added term 3")
        << "argument" << 3 << 0 << "Коэффициент аргумента члена 3";
    QTest::newRow("argument's exponent of term 12")
        << "argument exponent" << 12 << 0 << "Показатель степени при x аргумента члена 12";
    QTest::newRow("free coefficient of term 2")
        << "free coefficient" << 2 << 0 << "Свободный коэффициент аргумента члена 2";
    QTest::newRow("first added sub-term is summand 2")
        << "sub-term coefficient" << 1 << 1 << "Коэффициент слагаемого 2 аргумента члена 1";
    // Sub-term 3 is spoken as summand 3 + 1 = 4. Term and sub-term differ here, so swapped
    // arguments would show: they would give summand 5 of term 3.
    QTest::newRow("exponent of the third added sub-term")
        << "sub-term exponent" << 4 << 3
        << "Показатель степени при x слагаемого 4 аргумента члена 4";
    QTest::newRow("sign of term 2") << "sign" << 2 << 0 << "Знак модуля члена 2";
}

void TestTrigSpokenNames::boxesSayWhichTermTheyBelongTo() {
    QFETCH(QString, box);
    QFETCH(int, term);
    QFETCH(int, subTerm);
    QFETCH(QString, spoken);
    QCOMPARE(namer(box)(term, subTerm), spoken);
}

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code has to
// be included below, under the file's own name.
KURVINEL_TEST_MAIN(TestTrigSpokenNames)
#include "tst_trigspokennames.moc"
