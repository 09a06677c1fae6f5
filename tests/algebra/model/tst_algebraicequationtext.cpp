/*
 * Checks the one-line text of an algebraic equation against tables of raw terms, and that the text
 * stays the same once the equation has been normalised. Each row is committed into a new equation
 * and its text compared; a copy then goes through the plot, and the graph on record must give the
 * same text again. The second test takes the shorter way and calls Normalize() on the committed
 * equation itself.
 */
#include "algebra/model/algebraicequationtext.h"
#include "algebra/model/algebraicplot.h"
#include "tests/algebra/model/equationcommit.h"
#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"

// QFETCH carries column values as QVariant, which needs the list type known as a metatype. The
// RawTerm alias keeps the comma of QPair<double, double> out of the macro's argument list.
Q_DECLARE_METATYPE(QList<RawTerm>)

// The one-line text of the algebraic equation, with the Russian decimal comma.
class TestAlgebraicEquationText : public QObject {
    Q_OBJECT
private slots:
    void writesTheCommittedEquation_data();
    void writesTheCommittedEquation();
    void readsTheSameAfterThePlotNormalisedIt();
};

void TestAlgebraicEquationText::writesTheCommittedEquation_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<QString>("text");
    QTest::newRow("x^2 - 2") << QList<RawTerm>{{1.0, 2.0}, {-2.0, FreeExp}}
                             << QStringLiteral("x^2 − 2 = 0");
    QTest::newRow("leading minus, linear term")
        << QList<RawTerm>{{-1.0, 3.0}, {4.0, 1.0}} << QStringLiteral("−x^3 + 4x = 0");
    QTest::newRow("decimal comma in coefficient and exponent")
        << QList<RawTerm>{{0.5, 2.5}, {-1.5, 1.0}, {0.25, FreeExp}}
        << QStringLiteral("0,5x^2,5 − 1,5x + 0,25 = 0");
    QTest::newRow("negative exponent in brackets")
        << QList<RawTerm>{{3.0, -1.0}, {-1.0, FreeExp}} << QStringLiteral("3x^(−1) − 1 = 0");
    QTest::newRow("equal powers merge") << QList<RawTerm>{{1.0, 2.0}, {2.0, 2.0}, {-3.0, FreeExp}}
                                        << QStringLiteral("3x^2 − 3 = 0");
    QTest::newRow("exponent 0 is a constant, folded into the free term")
        << QList<RawTerm>{{2.0, 1.0}, {5.0, 0.0}, {1.0, FreeExp}} << QStringLiteral("2x + 6 = 0");
    QTest::newRow("zero coefficients are left out")
        << QList<RawTerm>{{0.0, 2.0}, {1.0, 1.0}} << QStringLiteral("x = 0");
    QTest::newRow("nothing but zero") << QList<RawTerm>{{0.0, FreeExp}} << QStringLiteral("0 = 0");
    QTest::newRow("exponent form gets a multiplication sign")
        << QList<RawTerm>{{0.000001, 2.0}} << QStringLiteral("1E−6·x^2 = 0");
    // 1.0 / 3.0 and the 0.333333333333333 of the next row are different doubles, about 3,3·10^−16
    // apart, so one may read as a fraction while the other stays a decimal.
    QTest::newRow("a third is written as the fraction typed")
        << QList<RawTerm>{{1.0 / 3.0, 2.0}, {-2.0 / 7.0, FreeExp}}
        << QStringLiteral("1/3x^2 − 2/7 = 0");
    QTest::newRow("fifteen digits stay a decimal")
        << QList<RawTerm>{{0.333333333333333, 1.0}} << QStringLiteral("0,333333333333333x = 0");
}

void TestAlgebraicEquationText::writesTheCommittedEquation() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(QString, text);
    AlgebraicEquation equation;
    commitEquation(equation, terms);
    QCOMPARE(AlgebraicEquationText::of(equation), text);
    // The record itself is not normalised by writing it out.
    QVERIFY(equation.FreshEquation);
    // The text must come from the terms as committed, so writing it leaves no compacted terms
    // behind.
    QCOMPARE(equation.CompactCount, 0);

    // The graph on record, from the terms the plot stored, reads the same.
    AlgebraicWorkspace workspace;
    // The plot works on the workspace's copy, so the equation checked above stays as committed.
    workspace.Equation = equation;
    AlgebraicField field;
    // Even the row "0 = 0" has to be drawn, or there would be no record to read below.
    QCOMPARE(AlgebraicPlot::plot(workspace, field.field, field.scale, std::nullopt),
             PlotOutcome::Drawn);
    QCOMPARE(AlgebraicEquationText::of(workspace.History.Records.at(1)), text);
}

void TestAlgebraicEquationText::readsTheSameAfterThePlotNormalisedIt() {
    AlgebraicEquation equation;
    // A stale free term from an earlier equation must not show.
    equation.FreeTerm = 7.0;
    // The text expected at the end has −2, so neither 7 nor 7 − 2 = 5 may have got into it.
    commitEquation(equation, {{1.0, 2.0}, {-2.0, FreeExp}});
    const QString before = AlgebraicEquationText::of(equation);
    equation.Normalize();
    equation.FreshEquation = false;
    QCOMPARE(AlgebraicEquationText::of(equation), before);
    // Comparing with the literal as well rules out two texts that agree but are both wrong.
    QCOMPARE(before, QStringLiteral("x^2 − 2 = 0"));
}

KURVINEL_TEST_MAIN(TestAlgebraicEquationText)
#include "tst_algebraicequationtext.moc"
