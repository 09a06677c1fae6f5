/*
 * Checks how a bracket taken from the plotted axis row becomes an accurate root. A bracket pairs
 * an interval, given in units of half pi, with a run of screen columns; refine() returns the root
 * that belongs to that run, or nothing. refineAll() does so for a list of brackets and packs the
 * results without gaps. The tests fill the brackets by hand, on a field where pi spans 80 columns.
 */
#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"
#include "tests/support/tolerance.h"
#include "tests/trig/model/trigterms.h"
#include "trig/model/trigrefinement.h"
#include "trig/model/trigvalue.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using E = TrigEquation;
using namespace TrigTerms;
constexpr double Pi = std::numbers::pi;

TrigRefinement::Function valueOf(TrigEquation& equation) {
    // The equation is captured by reference, so it must outlive the returned function.
    return [&equation](double x) { return TrigValue(equation, x); };
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a global Qt template; it lets
// Terms serve as a test data column.
Q_DECLARE_METATYPE(Terms)

class TestTrigRefinement : public QObject {
    Q_OBJECT
private slots:
    void rootOfOneBracket_data();
    void rootOfOneBracket();
    void runsWithoutRootsGiveNoEntry();
};

void TestTrigRefinement::rootOfOneBracket_data() {
    QTest::addColumn<Terms>("terms");
    QTest::addColumn<double>("freeTerm");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<int>("runFirst"); // columns from the origin
    QTest::addColumn<int>("runLast");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("root");

    const Terms sine{Term{}, Empty};
    const Terms tg{Term{.kind = E::Tg}, Empty};
    // Equal ends mean a single tick: 2.0 units of half pi are pi, at column 80, inside the run 79
    // to 81.
    QTest::newRow("a tick that is a root gives itself exactly")
        << sine << 0.0 << 2.0 << 2.0 << 79 << 81 << true << Pi;
    // The value at the tick is -0.01, not 0; the true root lies about a quarter of a column to the
    // right, still within the run.
    QTest::newRow("a tick that is no root: the run's own root")
        << sine << -0.01 << 0.0 << 0.0 << -1 << 1 << true << std::asin(0.01);
    QTest::newRow("a tick covered by an earlier run is not this run's")
        << sine << 0.0 << 0.0 << 0.0 << 10 << 12 << false << 0.0;
    // From 0 to pi/2 the value goes from -0.5 to 0.5. The root pi/6 lies at 80 / 6 = 13.3 columns,
    // between 13 and 14.
    QTest::newRow("a change of sign is halved down")
        << sine << -0.5 << 0.0 << 1.0 << 13 << 14 << true << Pi / 6;
    QTest::newRow("a root outside the run is not this run's")
        << sine << -0.5 << 0.0 << 1.0 << 30 << 31 << false << 0.0;
    // tg has a pole at the left end, pi/2, so the change of sign alone proves nothing; the root
    // comes from the run at column 80, which is pi.
    QTest::newRow("a change of sign across a pole is no root; the run's is")
        << tg << 0.0 << 1.0 << 2.0 << 80 << 80 << true << Pi;
    QTest::newRow("a change of sign across a pole, no root in the run")
        << tg << 0.0 << 1.0 << 2.0 << 50 << 50 << false << 0.0;
    // The value is -1 at both ends and 0 at 3 pi / 4, column 60, so there is no change of sign to
    // halve.
    QTest::newRow("a touching point in the run")
        << Terms{marked(Term{}, E::ModulusMinus),
                 marked(Term{.kind = E::Cos}, E::ModulusPlus, true)}
        << 0.0 << 1.0 << 2.0 << 58 << 62 << true << 3 * Pi / 4;
}

void TestTrigRefinement::rootOfOneBracket() {
    QFETCH(Terms, terms);
    QFETCH(double, freeTerm);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(int, runFirst);
    QFETCH(int, runLast);
    QFETCH(bool, found);
    QFETCH(double, root);

    const TrigField field;
    auto equation = equationOf(terms, freeTerm);
    auto brackets = std::make_unique<TrigRootBrackets>();
    brackets->BracketCount = 1;
    brackets->RootLeft.at(1) = left;
    brackets->RootRight.at(1) = right;
    brackets->RunFirst.at(1) = field.cx() + runFirst;
    brackets->RunLast.at(1) = field.cx() + runLast;

    const auto refined =
        TrigRefinement::refine(valueOf(*equation), field.field, field.scale, *brackets, 1);
    QCOMPARE(refined.has_value(), found);
    if (found) {
        KURVINEL_COMPARE_NEAR(*refined, root, Tolerance::RefinedRoot);
    }
}

void TestTrigRefinement::runsWithoutRootsGiveNoEntry() {
    const TrigField field;
    auto equation = equationOf({Term{}, Empty}, -0.5);
    auto brackets = std::make_unique<TrigRootBrackets>();
    // A run without a root between two runs with one.
    const QList<QList<int>> runs{{0, 1, 13, 14}, {0, 1, 30, 31}, {1, 2, 66, 67}};
    for (const QList<int>& run : runs) {
        const int k = ++brackets->BracketCount;
        brackets->RootLeft.at(k) = run[0];
        brackets->RootRight.at(k) = run[1];
        brackets->RunFirst.at(k) = field.cx() + run[2];
        brackets->RunLast.at(k) = field.cx() + run[3];
    }
    auto roots = std::make_unique<TrigRoots>();
    // A stale count, which refineAll() must replace and not add to.
    roots->TrigRootCount = 9;
    QCOMPARE(
        TrigRefinement::refineAll(valueOf(*equation), field.field, field.scale, *brackets, *roots),
        2);
    QCOMPARE(roots->TrigRootCount, 2);
    KURVINEL_COMPARE_NEAR(roots->Root.at(1), Pi / 6, Tolerance::RefinedRoot);
    KURVINEL_COMPARE_NEAR(roots->Root.at(2), 5 * Pi / 6, Tolerance::RefinedRoot);
    QCOMPARE(roots->RunLast.at(1), field.cx() + 14);
    // The second root comes from the third bracket, so its run must move along with it: 67, not
    // 31.
    QCOMPARE(roots->RunLast.at(2), field.cx() + 67);
}

KURVINEL_TEST_MAIN(TestTrigRefinement)
#include "tst_trigrefinement.moc"
