#include "roots/certified/certifiedtrigroots.h"
#include "tests/roots/certified/referencerounding.h"
#include "tests/roots/certified/roottexts.h"
#include "tests/support/testmain.h"
#include "tests/support/typedliteral.h"

#include <QStringList>

#include <cstdlib>
#include <functional>
#include <numeric>
#include <random>
#include <set>

namespace {

constexpr int Cases = 60;
constexpr int PlacesPerCase = 3;

using Function = TrigSum::Function;

// A multiple of π, numerator / denominator.
struct Multiple {
    long numerator = 0;
    long denominator = 1;
    bool operator<(const Multiple& other) const {
        return numerator * other.denominator < other.numerator * denominator;
    }
};

// A random sum whose roots are known multiples of π: for an argument kx the
// roots are t = (n·period + offset) / (6k), n whole, for each offset.
struct Family {
    const char* name;
    // The equation for the coefficient c and the argument's factor k.
    std::function<TrigSum(double c, const Fraction& k)> equation;
    // In sixths.
    long period;
    std::vector<long> offsets;
};

TrigSum::Term term(double c, Function function, double power, const Fraction& k) {
    return {typed(c), function, typed(power), {{k, Fraction(1)}}};
}

Fraction times(long n, const Fraction& k) {
    Fraction result;
    fmpq_mul_si(result.get(), k.get(), n);
    return result;
}

TrigSum sum(std::vector<TrigSum::Term> terms, double freeTerm,
            std::vector<TrigSum::Modulus> moduli = {}) {
    return {std::move(terms), std::move(moduli), typed(freeTerm)};
}

const std::vector<Family>& families() {
    static const std::vector<Family> all = {
        {"c sin kx",
         [](double c, const Fraction& k) { return sum({term(c, Function::Sin, 1, k)}, 0); },
         6,
         {0}},
        {"c sin² kx (touching)",
         [](double c, const Fraction& k) { return sum({term(c, Function::Sin, 2, k)}, 0); },
         6,
         {0}},
        {"c sin³ kx",
         [](double c, const Fraction& k) { return sum({term(c, Function::Sin, 3, k)}, 0); },
         6,
         {0}},
        {"c cos kx",
         [](double c, const Fraction& k) { return sum({term(c, Function::Cos, 1, k)}, 0); },
         6,
         {3}},
        {"c tg kx",
         [](double c, const Fraction& k) { return sum({term(c, Function::Tg, 1, k)}, 0); },
         6,
         {0}},
        {"c tg³ kx",
         [](double c, const Fraction& k) { return sum({term(c, Function::Tg, 3, k)}, 0); },
         6,
         {0}},
        {"c ctg kx",
         [](double c, const Fraction& k) { return sum({term(c, Function::Ctg, 1, k)}, 0); },
         6,
         {3}},
        {"c sin² kx − c/4",
         [](double c, const Fraction& k) { return sum({term(c, Function::Sin, 2, k)}, -c / 4); },
         6,
         {1, 5}},
        {"c |sin kx| − c/2",
         [](double c, const Fraction& k) {
             return sum({term(c, Function::Sin, 1, k)}, -c / 2, {{0, 0, false}});
         },
         6,
         {1, 5}},
        {"c sin kx + c sin 2kx",
         [](double c, const Fraction& k) {
             return sum({term(c, Function::Sin, 1, k), term(c, Function::Sin, 1, times(2, k))}, 0);
         },
         // sin kx (1 + 2 cos kx): kx = nπ or ±2π/3 + 2nπ.
         12,
         {0, 4, 6, 8}},
        {"c sin kx + c sin 3kx (touching at cos kx = 0)",
         [](double c, const Fraction& k) {
             return sum({term(c, Function::Sin, 1, k), term(c, Function::Sin, 1, times(3, k))}, 0);
         },
         6,
         {0, 3}},
    };
    return all;
}

// The factors k = p / q of the argument.
constexpr std::pair<long, long> Factors[] = {{1, 4}, {1, 2}, {1, 1}, {3, 2},
                                             {2, 1}, {5, 2}, {3, 1}};
constexpr double Coefficients[] = {0.001, 0.25, 1.0, 7.5, 1000.0, -2.0};

// Every root t with |t| <= 3,5 for k = p / q, left to right.
std::vector<Multiple> knownRoots(const Family& family, long p, long q) {
    std::set<Multiple> roots;
    for (long n = -40; n <= 40; ++n) {
        for (const long offset : family.offsets) {
            Multiple t{(family.period * n + offset) * q, 6 * p};
            const long g = std::gcd(t.numerator, t.denominator);
            t.numerator /= g;
            t.denominator /= g;
            if (2 * std::abs(t.numerator) <= 7 * t.denominator) {
                roots.insert(t);
            }
        }
    }
    return {roots.begin(), roots.end()};
}

} // namespace

// Random trigonometric sums whose roots are known multiples of π (simple,
// touching, next to poles, under a modulus, sums of two terms), with small
// and large coefficients: every root of −3,5π … 3,5π listed once, no other,
// each multiple of π with every digit right at random places from 0 to 15
// and in full. The reference rounds the known multiples exactly.
class TestRandomTrigRoots : public QObject {
    Q_OBJECT
private slots:
    void listsTheKnownRootsWithEveryDigit();
};

void TestRandomTrigRoots::listsTheKnownRootsWithEveryDigit() {
    std::mt19937 random(1225);
    fmpq_t multiple;
    fmpq_init(multiple);
    for (int k = 0; k < Cases; ++k) {
        const Family& family = families()[random() % families().size()];
        const auto [p, q] = Factors[random() % std::size(Factors)];
        const double c = Coefficients[random() % std::size(Coefficients)];
        const TrigSum equation = family.equation(c, Fraction(p, q));
        const std::vector<Multiple> roots = knownRoots(family, p, q);
        for (int round = 0; round < PlacesPerCase; ++round) {
            const int places = static_cast<int>(random() % 16);
            std::vector<double> expected;
            std::vector<double> expectedInFull;
            for (const Multiple& t : roots) {
                fmpq_set_si(multiple, t.numerator, static_cast<ulong>(t.denominator));
                expected.push_back(ReferenceRounding::rounded(multiple, places));
                expectedInFull.push_back(ReferenceRounding::rounded(multiple, -1));
            }
            std::vector<double> found;
            std::vector<double> foundInFull;
            for (const CertifiedTrigRoot& root :
                 CertifiedTrigRoots::solve(equation, places).roots) {
                found.push_back(root.piMultiple);
                foundInFull.push_back(root.fullPiMultiple);
            }
            const QString where = QStringLiteral("%1 with c = %2, k = %3/%4 at %5 places: ")
                                      .arg(family.name)
                                      .arg(c)
                                      .arg(p)
                                      .arg(q)
                                      .arg(places);
            QVERIFY2(found == expected,
                     qPrintable(where + rootTexts(found).join("; ") + " instead of " +
                                rootTexts(expected).join("; ")));
            QVERIFY2(foundInFull == expectedInFull,
                     qPrintable(where + rootTexts(foundInFull).join("; ") + " instead of " +
                                rootTexts(expectedInFull).join("; ")));
        }
    }
    fmpq_clear(multiple);
}

KURVINEL_TEST_MAIN(TestRandomTrigRoots)
#include "tst_randomtrigroots.moc"
