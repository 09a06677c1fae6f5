#include "roots/certified/certifiedalgebraicroots.h"
#include "tests/roots/certified/referencerounding.h"
#include "tests/roots/certified/roottexts.h"
#include "tests/support/testmain.h"

#include <flint/fmpz_poly.h>

#include <QStringList>

#include <random>
#include <string>

namespace {

constexpr long Thousand = 1000;
constexpr int Cases = 200;
constexpr int MaxDegree = 6;
constexpr int MaxTypedDigits = 15;
// The ends of the view, in thousandths.
constexpr long ViewEnd = 11 * Thousand;

// How the polynomial P built from the roots is typed: as it is, times x^-1
// or x^-2 (a term in 1/x), or in √x (exponents k/2, roots r² of r >= 0).
enum class Form { Plain, OverX, OverXSquared, InRoot };

// The equation's roots, known exactly: thousandths n, each with its
// multiplicity in P.
struct KnownRoot {
    long thousandths = 0;
    int multiplicity = 1;
};

struct Case {
    PowerSum sum;
    long left = -ViewEnd;
    long right = ViewEnd;
    std::vector<KnownRoot> roots;
    Form form = Form::Plain;
    QString description;
};

long pick(std::mt19937& random, long count) {
    return static_cast<long>(random() % static_cast<unsigned long>(count));
}

// A root with 0 to 3 decimals within the reach, in thousandths.
long randomRoot(std::mt19937& random, long reach) {
    const long decimals = pick(random, 4);
    long scale = 1;
    for (long k = decimals; k < 3; ++k) {
        scale *= 10;
    }
    const long steps = reach / scale;
    return (pick(random, 2 * steps + 1) - steps) * scale;
}

std::vector<KnownRoot> randomRoots(std::mt19937& random, long reach) {
    std::vector<KnownRoot> roots;
    int degree = 0;
    const long distinct = 1 + pick(random, 4);
    for (long k = 0; k < distinct && degree < MaxDegree; ++k) {
        long thousandths = randomRoot(random, reach);
        if (!roots.empty() && pick(random, 3) == 0) {
            // A close pair: 0,001 to 0,05 beside the last root.
            constexpr long Gaps[] = {1, 2, 5, 10, 20, 50};
            thousandths = roots.back().thousandths + Gaps[pick(random, 6)];
        }
        const bool known = std::any_of(roots.begin(), roots.end(), [&](const KnownRoot& root) {
            return root.thousandths == thousandths;
        });
        if (known) {
            continue;
        }
        const int multiplicity =
            std::min<int>(MaxDegree - degree, pick(random, 4) == 0 ? 2 + pick(random, 2) : 1);
        roots.push_back({thousandths, multiplicity});
        degree += multiplicity;
    }
    return roots;
}

// The decimal digits · 10^power as the user types them, if in at most 15
// significant digits.
std::optional<Fraction> typed(const fmpz_t digits, long power) {
    char* text = fmpz_get_str(nullptr, 10, digits);
    std::string mantissa(text);
    flint_free(text);
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
        ++power;
    }
    const std::size_t significant = mantissa.size() - (mantissa.front() == '-' ? 1 : 0);
    if (significant > MaxTypedDigits) {
        return std::nullopt;
    }
    const bool negative = mantissa.front() == '-';
    return Fraction::ofDecimal({negative, mantissa.substr(negative ? 1 : 0), power});
}

// lead · ∏ (x − n / 1000)^m in the case's form, when every coefficient can be
// typed in 15 digits.
bool expand(Case& c, long leadThousandths) {
    fmpz_poly_t product;
    fmpz_poly_t factor;
    fmpz_poly_init(product);
    fmpz_poly_init(factor);
    fmpz_poly_set_si(product, leadThousandths);
    long degree = 0;
    for (const KnownRoot& root : c.roots) {
        fmpz_poly_set_coeff_si(factor, 1, Thousand);
        fmpz_poly_set_coeff_si(factor, 0, -root.thousandths);
        for (int k = 0; k < root.multiplicity; ++k) {
            fmpz_poly_mul(product, product, factor);
            ++degree;
        }
    }
    const long power = -3 * (degree + 1);
    const long shift = c.form == Form::OverX ? 1 : c.form == Form::OverXSquared ? 2 : 0;
    bool typeable = true;
    c.sum = PowerSum();
    for (slong k = 0; k <= fmpz_poly_degree(product) && typeable; ++k) {
        const fmpz* digits = fmpz_poly_get_coeff_ptr(product, k);
        if (fmpz_is_zero(digits)) {
            continue;
        }
        const auto coefficient = typed(digits, power);
        typeable = coefficient.has_value();
        if (!typeable) {
            break;
        }
        // k/2 − shift in halves.
        const long halves = c.form == Form::InRoot ? k : 2 * (k - shift);
        if (halves == 0) {
            c.sum.freeTerm = *coefficient;
        } else {
            c.sum.terms.push_back({*coefficient, Fraction(halves, 2)});
        }
    }
    fmpz_poly_clear(product);
    fmpz_poly_clear(factor);
    return typeable;
}

QString describe(const Case& c) {
    QStringList terms;
    for (const PowerSum::Term& term : c.sum.terms) {
        terms << QString::fromStdString(term.coefficient.toString() + "x^" +
                                        term.exponent.toString());
    }
    terms << QString::fromStdString(c.sum.freeTerm.toString());
    return terms.join(" + ") + QStringLiteral(" in [%1, %2] thousandths").arg(c.left).arg(c.right);
}

Case randomCase(std::mt19937& random) {
    constexpr long Leads[] = {1, 1000, 2000, 500, 250, -1000, 3000, 7};
    while (true) {
        Case c;
        c.form = static_cast<Form>(pick(random, 4));
        const long reach = c.form == Form::InRoot ? 3300 : 10000;
        c.roots = randomRoots(random, reach);
        if (!expand(c, Leads[pick(random, 8)])) {
            continue;
        }
        // Now and then a root on an end of the view.
        if (pick(random, 4) == 0 && c.form != Form::InRoot) {
            c.right = c.roots.back().thousandths;
            c.left = -c.right - Thousand;
            if (c.left > c.right) {
                std::swap(c.left, c.right);
            }
        }
        c.description = describe(c);
        return c;
    }
}

// The roots of the equation as typed in the view, exactly, left to right.
std::vector<std::pair<long, long>> expectedRoots(const Case& c) {
    // Each root as numerator / denominator.
    std::vector<std::pair<long, long>> roots;
    for (const KnownRoot& root : c.roots) {
        const long n = root.thousandths;
        if (c.form == Form::InRoot) {
            if (n >= 0) {
                roots.emplace_back(n * n, Thousand * Thousand);
            }
            continue;
        }
        const int shift = c.form == Form::OverX ? 1 : c.form == Form::OverXSquared ? 2 : 0;
        if (n == 0 && root.multiplicity <= shift) {
            continue;
        }
        roots.emplace_back(n, Thousand);
    }
    std::vector<std::pair<long, long>> inView;
    for (const auto& [numerator, denominator] : roots) {
        if (c.left * denominator <= numerator * Thousand &&
            numerator * Thousand <= c.right * denominator) {
            inView.emplace_back(numerator, denominator);
        }
    }
    std::sort(inView.begin(), inView.end(),
              [](const auto& a, const auto& b) { return a.first * b.second < b.first * a.second; });
    return inView;
}

} // namespace

// Random polynomials built from known decimal roots (close pairs, multiple
// roots, flat curves, terms in 1/x and in √x), typed as the user types them:
// every root in the view listed once, no other, at every precision from 1 to
// 15 places with every digit right. The reference rounds the known roots
// exactly.
class TestRandomPolynomialRoots : public QObject {
    Q_OBJECT
private slots:
    void listsTheKnownRootsAtEveryPrecision();
};

void TestRandomPolynomialRoots::listsTheKnownRootsAtEveryPrecision() {
    std::mt19937 random(20261225);
    fmpq_t root;
    fmpq_init(root);
    for (int k = 0; k < Cases; ++k) {
        const Case c = randomCase(random);
        const auto roots = expectedRoots(c);
        for (int places = 1; places <= 15; ++places) {
            std::vector<double> expected;
            for (const auto& [numerator, denominator] : roots) {
                fmpq_set_si(root, numerator, static_cast<ulong>(denominator));
                expected.push_back(ReferenceRounding::rounded(root, places));
            }
            const std::vector<double> found =
                CertifiedAlgebraicRoots::solve(c.sum, Fraction(c.left, Thousand),
                                               Fraction(c.right, Thousand), places)
                    .roots;
            QVERIFY2(found == expected,
                     qPrintable(c.description + QStringLiteral(" at %1 places: ").arg(places) +
                                rootTexts(found).join("; ") + " instead of " +
                                rootTexts(expected).join("; ")));
        }
    }
    fmpq_clear(root);
}

KURVINEL_TEST_MAIN(TestRandomPolynomialRoots)
#include "tst_randompolynomialroots.moc"
