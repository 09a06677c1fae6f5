#include "roots/certified/arbball.h"
#include "roots/certified/bracketrange.h"
#include "tests/support/testmain.h"

#include <QTest>

Q_DECLARE_METATYPE(Fraction)

namespace {

// x − root, exactly: its one root is known.
class Line : public BallFunction {
public:
    explicit Line(const Fraction& root) : root_(root) {}
    Domain taylor(ArbSeries& series, const arb_t x, slong length, slong precision) const override {
        ArbBall value;
        arb_sub(value.get(), x, root_.get(), precision);
        arb_poly_zero(series.get());
        arb_poly_set_coeff_arb(series.get(), 0, value.get());
        if (length > 1) {
            arb_poly_set_coeff_si(series.get(), 1, 1);
        }
        return Domain::Everywhere;
    }
    long cost() const override { return 1; }

private:
    ArbBall root_;
};

constexpr long Budget = 100000;

} // namespace

// The range 1/10 … 1, whose left end no binary fraction is: the isolation's
// ends lie at or outside it in few bits, and a bracketed root is told inside
// or outside, a root on an end inside. Expected by hand.
class TestBracketRange : public QObject {
    Q_OBJECT
private slots:
    void outerEndsHoldTheRange();
    void tellsWhetherTheRootLiesInside_data();
    void tellsWhetherTheRootLiesInside();
};

void TestBracketRange::outerEndsHoldTheRange() {
    const ArbBall lo(Fraction(1, 10));
    const ArbBall hi(Fraction(1));
    const BracketRange range(lo.get(), hi.get());
    QVERIFY(range.outerLo().toFraction() <= Fraction(1, 10));
    QVERIFY(Fraction(1) <= range.outerHi().toFraction());
    QVERIFY(range.innerLo().toFraction() <= Fraction(1, 10));
    // Within 2^-24 of their size, in at most 24 bits.
    Fraction gap;
    fmpq_sub(gap.get(), Fraction(1, 10).get(), range.outerLo().toFraction().get());
    QVERIFY(gap <= Fraction(1, 1L << 24));
    QVERIFY(arf_bits(range.outerLo().get()) <= 24);
}

void TestBracketRange::tellsWhetherTheRootLiesInside_data() {
    QTest::addColumn<Fraction>("root");
    QTest::addColumn<bool>("inside");

    QTest::newRow("left of the range") << Fraction(99, 1000) << false;
    QTest::newRow("on the left end") << Fraction(1, 10) << true;
    QTest::newRow("just inside") << Fraction(100001, 1000000) << true;
    QTest::newRow("in the middle") << Fraction(1, 2) << true;
    QTest::newRow("on the right end") << Fraction(1) << true;
    QTest::newRow("right of the range") << Fraction(1000001, 1000000) << false;
}

void TestBracketRange::tellsWhetherTheRootLiesInside() {
    QFETCH(Fraction, root);
    QFETCH(bool, inside);
    const ArbBall lo(Fraction(1, 10));
    const ArbBall hi(Fraction(1));
    const BracketRange range(lo.get(), hi.get());
    const Line line(root);
    const BallIsolator isolator(line, Budget);
    BallIsolator::Isolation isolation = isolator.isolate(Dyadic(0.0), Dyadic(2.0));
    QCOMPARE(isolation.roots.size(), std::size_t(1));
    QCOMPARE(range.holds(isolation.roots.front(), isolator), inside);
}

KURVINEL_TEST_MAIN(TestBracketRange)
#include "tst_bracketrange.moc"
