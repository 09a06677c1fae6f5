#include "roots/certified/certifiedtrigroots.h"
#include "tests/roots/certified/referencerounding.h"
#include "tests/roots/certified/roottexts.h"
#include "tests/support/testmain.h"
#include "tests/support/typedliteral.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>
#include <set>

namespace {

constexpr int Cases = 40;
constexpr int MaxOrder = 5;

using Function = TrigSum::Function;

// A multiple of π, numerator / denominator.
struct Multiple {
    long numerator = 0;
    long denominator = 1;
    bool operator<(const Multiple& other) const {
        return numerator * other.denominator < other.numerator * denominator;
    }
};

// F(y) = s with y = kx has the roots y/π = (period·n + offset) / 6 for each
// offset, n whole.
struct Level {
    Function function;
    double s;
    long period;
    std::vector<long> offsets;
};

const std::vector<Level>& levels() {
    static const std::vector<Level> all = {
        {Function::Sin, 0.0, 6, {0}},       {Function::Sin, 0.5, 12, {1, 5}},
        {Function::Sin, -0.5, 12, {-1, 7}}, {Function::Cos, 0.0, 6, {3}},
        {Function::Cos, 0.5, 12, {2, -2}},  {Function::Cos, -0.5, 12, {4, -4}},
    };
    return all;
}

constexpr std::pair<long, long> Factors[] = {{1, 2}, {1, 1}, {3, 2}, {2, 1}, {3, 1}};
constexpr double Coefficients[] = {1.0, -2.0, 0.25, 1000.0};

long binomial(int m, int j) {
    long result = 1;
    for (int i = 1; i <= j; ++i) {
        result = result * (m - j + i) / i;
    }
    return result;
}

// c·(F(kx) − s)^m written out as the dialog takes it: Σ_j c·C(m, j)·(−s)^(m−j)·F^j(kx)
// and the free term c·(−s)^m. Each root of F(kx) = s has order m.
TrigSum writtenOut(const Level& level, int m, double c, long p, long q) {
    TrigSum sum;
    const Fraction k(p, static_cast<unsigned long>(q));
    for (int j = 1; j <= m; ++j) {
        const double coefficient =
            c * static_cast<double>(binomial(m, j)) * std::pow(-level.s, m - j);
        if (coefficient != 0.0) {
            sum.terms.push_back({typed(coefficient), level.function, typed(j), {{k, Fraction(1)}}});
        }
    }
    sum.freeTerm = typed(c * std::pow(-level.s, m));
    return sum;
}

// Every root t with |t| <= 3,5 for k = p / q, left to right.
std::vector<Multiple> knownRoots(const Level& level, long p, long q) {
    std::set<Multiple> roots;
    for (long n = -40; n <= 40; ++n) {
        for (const long offset : level.offsets) {
            Multiple t{(level.period * n + offset) * q, 6 * p};
            const long g = std::gcd(std::labs(t.numerator), t.denominator);
            t.numerator /= g;
            t.denominator /= g;
            if (2 * std::labs(t.numerator) <= 7 * t.denominator) {
                roots.insert(t);
            }
        }
    }
    return {roots.begin(), roots.end()};
}

} // namespace

// Random sums whose roots have a known multiplicity 1 … 5: powers of
// sin kx − s and cos kx − s written out as sums of powers of sin kx or
// cos kx, as the dialog types them. Every root of −3,5π … 3,5π listed
// once, no other, each multiple of π with every digit right at random places
// from 0 to 15, and the verdict that all were found. The reference rounds
// the known multiples exactly.
class TestRandomMultipleRoots : public QObject {
    Q_OBJECT
private slots:
    void listsEveryRootOnceWhateverItsOrder();
};

void TestRandomMultipleRoots::listsEveryRootOnceWhateverItsOrder() {
    std::mt19937 random(1931);
    Fraction multiple;
    for (int k = 0; k < Cases; ++k) {
        const Level& level = levels()[random() % levels().size()];
        const int order = 1 + static_cast<int>(random() % MaxOrder);
        const auto [p, q] = Factors[random() % std::size(Factors)];
        const double c = Coefficients[random() % std::size(Coefficients)];
        const int places = static_cast<int>(random() % 16);
        const TrigSum equation = writtenOut(level, order, c, p, q);
        std::vector<double> expected;
        for (const Multiple& t : knownRoots(level, p, q)) {
            fmpq_set_si(multiple.get(), t.numerator, static_cast<ulong>(t.denominator));
            expected.push_back(ReferenceRounding::rounded(multiple.get(), places));
        }
        const CertifiedTrigRoots::Found found = CertifiedTrigRoots::solve(equation, places);
        std::vector<double> listed;
        for (const CertifiedTrigRoot& root : found.roots) {
            listed.push_back(root.piMultiple);
        }
        const QString where =
            QStringLiteral("c(%1 kx − %2)^%3 with c = %4, k = %5/%6 at %7 places: ")
                .arg(level.function == Function::Sin ? "sin" : "cos")
                .arg(level.s)
                .arg(order)
                .arg(c)
                .arg(p)
                .arg(q)
                .arg(places);
        QVERIFY2(listed == expected, qPrintable(where + rootTexts(listed).join("; ") +
                                                " instead of " + rootTexts(expected).join("; ")));
        QVERIFY2(found.verdict == RootsVerdict::AllFound, qPrintable(where + "not all found"));
    }
}

KURVINEL_TEST_MAIN(TestRandomMultipleRoots)
#include "tst_randommultipleroots.moc"
