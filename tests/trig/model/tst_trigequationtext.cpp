/*
 * Checks the one-line text made from an equation's terms and free term. Each row gives the terms
 * in the short form of the test helpers; equationOf turns them into an equation record, and the
 * text written from that record must match character for character, spaces and the long minus sign
 * included.
 */
#include "tests/support/testmain.h"
#include "tests/trig/model/trigterms.h"
#include "trig/model/trigequationtext.h"

#include <QMetaType>

using TrigTerms::Empty;
using TrigTerms::Item;
using TrigTerms::marked;
using TrigTerms::Term;
using TrigTerms::Terms;

// Needed for passing whole term lists through a QTest data column.
Q_DECLARE_METATYPE(TrigTerms::Terms)

// The one-line text of the trigonometric equation, with the Russian decimal comma.
class TestTrigEquationText : public QObject {
    Q_OBJECT
private slots:
    void writesTheCommittedEquation_data();
    void writesTheCommittedEquation();
};

void TestTrigEquationText::writesTheCommittedEquation_data() {
    QTest::addColumn<Terms>("terms");
    QTest::addColumn<double>("freeTerm");
    QTest::addColumn<QString>("text");
    constexpr int Minus = TrigEquation::ModulusMinus;
    constexpr int Plus = TrigEquation::ModulusPlus;

    QTest::newRow("sin x - 0,5") << Terms{Term{}, Empty} << -0.5
                                 << QStringLiteral("sin(x) − 0,5 = 0");
    // An item of power 0 is a constant, so its coefficient 1 is written out, while the 1 before x
    // is dropped.
    QTest::newRow("cos(x + 1), the free coefficient of the argument a constant")
        << Terms{Term{.kind = TrigEquation::Cos, .argument = {Item{}, Item{1.0, 0.0}}}, Empty}
        << 0.0 << QStringLiteral("cos(x + 1) = 0");
    // A leading minus stands tight against its term, later signs have spaces around them. A power
    // of 1 is left out and a negative one gets brackets.
    QTest::newRow("coefficient, power and argument terms")
        << Terms{Term{.coefficient = -2.0,
                      .kind = TrigEquation::Tg,
                      .power = 2.0,
                      .argument = {Item{3.0, 2.0}, Item{-0.5, 1.0}}},
                 Term{.coefficient = 1.5, .kind = TrigEquation::Ctg, .power = -1.0}}
        << 1.0 << QStringLiteral("−2tg^2(3x^2 − 0,5x) + 1,5ctg^(−1)(x) + 1 = 0");
    // The modulus sign goes outside the bars and the coefficient stays inside, so −|2cos(x)| is
    // not mistaken for |−2cos(x)|.
    QTest::newRow("a modulus with its minus sign")
        << Terms{marked(Term{.coefficient = 2.0, .kind = TrigEquation::Cos}, Minus), Term{}} << 1.0
        << QStringLiteral("−|2cos(x)| + sin(x) + 1 = 0");
    // A plus on the first modulus is not written, and a coefficient of -1 leaves only its minus.
    QTest::newRow("a modulus without a sign and one with plus")
        << Terms{marked(Term{.coefficient = -1.0}, TrigEquation::ModulusPlus),
                 marked(Term{.kind = TrigEquation::Cos}, TrigEquation::NoModulus)}
        << 0.0 << QStringLiteral("|−sin(x)| + cos(x) = 0");
    // The last argument joins the second term to the first one's bars; its own Plus then has no
    // effect on the sign in front.
    QTest::newRow("two terms joined under one modulus, the first one's sign rules")
        << Terms{marked(Term{}, Minus), marked(Term{.kind = TrigEquation::Cos}, Plus, true)} << -0.5
        << QStringLiteral("−|sin(x) + cos(x)| − 0,5 = 0");
    // The first term that is really written gets no leading plus, even when others were skipped
    // before it.
    QTest::newRow("empty terms and a term without a function are left out")
        << Terms{Empty, Term{.kind = 0}, Term{.kind = TrigEquation::Cos}} << 0.0
        << QStringLiteral("cos(x) = 0");
    QTest::newRow("nothing but zero") << Terms{Empty, Empty} << 0.0 << QStringLiteral("0 = 0");
    // An argument emptied on purpose differs from the default one, which is x.
    QTest::newRow("an argument without items is 0")
        << Terms{Term{.argument = {}}, Empty} << 0.0 << QStringLiteral("sin(0) = 0");
}

void TestTrigEquationText::writesTheCommittedEquation() {
    QFETCH(Terms, terms);
    QFETCH(double, freeTerm);
    QFETCH(QString, text);
    const auto equation = TrigTerms::equationOf(terms, freeTerm);
    QCOMPARE(TrigEquationText::of(*equation), text);
}

KURVINEL_TEST_MAIN(TestTrigEquationText)
#include "tst_trigequationtext.moc"
