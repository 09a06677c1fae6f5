#include "roots/certified/arbball.h"
#include "roots/certified/ballisolator.h"
#include "tests/support/testmain.h"

#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(RootsVerdict)

namespace {

// A root and its multiplicity: the polynomial's factor (x − root)^order.
struct Factor {
    long numerator = 0;
    long denominator = 1;
    int order = 1;
};

// A stand-in for an equation: c · Π (x − r)^order with exact rational roots,
// its Taylor coefficients by Arb's Taylor shift over the ball. Where x
// reaches below blindBelow it tells nothing (wide balls), as a function
// would whose value no precision can follow there.
class PolynomialFunction : public BallFunction {
public:
    PolynomialFunction(const std::vector<Factor>& factors, double blindBelow = -1e9)
        : blindBelow_(blindBelow) {
        arb_poly_one(poly_.get());
        ArbSeries factor;
        for (const Factor& f : factors) {
            ArbBall root(Fraction(f.numerator, static_cast<unsigned long>(f.denominator)));
            arb_poly_zero(factor.get());
            arb_neg(root.get(), root.get());
            arb_poly_set_coeff_arb(factor.get(), 0, root.get());
            arb_poly_set_coeff_si(factor.get(), 1, 1);
            for (int k = 0; k < f.order; ++k) {
                arb_poly_mul(poly_.get(), poly_.get(), factor.get(), ArbBall::ExactPrecision);
            }
        }
    }

    Domain taylor(ArbSeries& series, const arb_t x, slong length, slong precision) const override {
        ++evaluations;
        if (arf_cmp_d(arb_midref(x), blindBelow_) < 0) {
            arb_poly_zero(series.get());
            ArbBall unknown;
            arb_zero_pm_one(unknown.get());
            for (slong j = 0; j < length; ++j) {
                arb_poly_set_coeff_arb(series.get(), j, unknown.get());
            }
            return Domain::Everywhere;
        }
        arb_poly_taylor_shift(series.get(), poly_.get(), x, precision);
        arb_poly_truncate(series.get(), length);
        return Domain::Everywhere;
    }
    long cost() const override { return 1; }

    mutable long evaluations = 0;

private:
    ArbSeries poly_;
    double blindBelow_;
};

// Whether the bracket, narrowed to a point or to 2^-60, lies within 2^-60 of
// the root: far beyond the 15 digits a root is shown with (a point of a
// root of order k lies where f cannot be told from 0, up to about
// 2^(-MaxPrecision / k) from it).
bool holds(BallIsolator::Bracket bracket, const BallIsolator& isolator, const Factor& root) {
    constexpr int Steps = 60;
    for (int k = 0; k < Steps && isolator.refine(bracket); ++k) {
    }
    const Fraction exact(root.numerator, static_cast<unsigned long>(root.denominator));
    Fraction margin(1, 1);
    fmpq_div_2exp(margin.get(), margin.get(), Steps);
    Fraction below;
    Fraction above;
    fmpq_sub(below.get(), bracket.lo.toFraction().get(), margin.get());
    fmpq_add(above.get(), bracket.hi.toFraction().get(), margin.get());
    return below <= exact && exact <= above;
}

} // namespace

// The ball isolator on stand-in functions whose roots are known exactly:
// every root in the range once, whatever its multiplicity, each bracket
// holding it; the verdict; the work allowed shared by the stretches.
class TestBallIsolator : public QObject {
    Q_OBJECT
private slots:
    void findsEveryRootOnceWhateverItsOrder_data();
    void findsEveryRootOnceWhateverItsOrder();
    void aStretchLeftUnsettledCostsNoOtherRoot();
};

void TestBallIsolator::findsEveryRootOnceWhateverItsOrder_data() {
    QTest::addColumn<std::vector<Factor>>("factors");

    QTest::newRow("simple") << std::vector<Factor>{{-3, 1, 1}, {1, 3, 1}, {2, 1, 1}};
    QTest::newRow("a double beside a simple") << std::vector<Factor>{{1, 1, 2}, {11, 10, 1}};
    QTest::newRow("triple at a split point") << std::vector<Factor>{{0, 1, 3}, {5, 2, 1}};
    QTest::newRow("orders 1 to 5")
        << std::vector<Factor>{{-7, 2, 1}, {-2, 1, 2}, {-1, 3, 3}, {3, 7, 4}, {13, 5, 5}};
    QTest::newRow("order 6 off the ticks") << std::vector<Factor>{{1, 7, 6}};
    QTest::newRow("two roots 1E-9 apart")
        << std::vector<Factor>{{1000000000, 1000000000, 1}, {1000000001, 1000000000, 1}};
}

void TestBallIsolator::findsEveryRootOnceWhateverItsOrder() {
    QFETCH(std::vector<Factor>, factors);
    const PolynomialFunction function(factors);
    const BallIsolator isolator(function, 10000000);
    const BallIsolator::Isolation isolation = isolator.isolate(Dyadic(-4.0), Dyadic(4.0));
    QCOMPARE(isolation.verdict, RootsVerdict::AllFound);
    QCOMPARE(isolation.roots.size(), factors.size());
    for (std::size_t k = 0; k < factors.size(); ++k) {
        QVERIFY2(holds(isolation.roots[k], isolator, factors[k]),
                 qPrintable(QStringLiteral("root %1").arg(k + 1)));
    }
}

void TestBallIsolator::aStretchLeftUnsettledCostsNoOtherRoot() {
    // Blind left of -3: that stretch can never be settled; the roots right
    // of it are found all the same, within the work allowed.
    const std::vector<Factor> factors{{-1, 1, 3}, {1, 2, 1}, {3, 1, 2}};
    constexpr long Budget = 200000;
    const PolynomialFunction function(factors, -3.0);
    const BallIsolator isolator(function, Budget);
    const BallIsolator::Isolation isolation = isolator.isolate(Dyadic(-4.0), Dyadic(4.0));
    QCOMPARE(isolation.verdict, RootsVerdict::SomeUnsettled);
    QCOMPARE(isolation.roots.size(), factors.size());
    for (std::size_t k = 0; k < factors.size(); ++k) {
        QVERIFY(holds(isolation.roots[k], isolator, factors[k]));
    }
    QVERIFY(function.evaluations <= 2 * Budget);
}

KURVINEL_TEST_MAIN(TestBallIsolator)
#include "tst_ballisolator.moc"
