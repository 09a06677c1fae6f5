// The certified algebraic solve beside PARI/GP's polrootsreal (its library
// call realroots) on the same seeded polynomials: every real root in
// [−11, 11] to 15 places. Two families: school polynomials of degree 2 to 8
// with decimal coefficients (some with close or double roots), and Taylor
// polynomials of degree 15 to 36. Both contenders sweep a family in turn,
// the one going first alternating from round to round, so that the load of a
// shared machine falls on both alike; the medians over the rounds of the time
// per polynomial, their ratio, and whether both give the same roots to 15
// digits are printed.
//
// Usage: bench_peerroots [rounds]   (default 31)

#include "roots/certified/certifiedalgebraicroots.h"
#include "roots/certified/integer.h"
#include "roots/certified/integerpolynomial.h"

#include <pari/pari.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Places = 15;
constexpr long ViewEnd = 11;
constexpr unsigned Seed = 20240522;
constexpr int SchoolCount = 199;
constexpr int MinSchoolDegree = 2;
constexpr int MaxSchoolDegree = 8;
constexpr int MaxTypedDigits = 15;
constexpr int TaylorCount = 13;
constexpr int MinTaylorDegree = 15;
constexpr int MaxTaylorDegree = 36;
constexpr int DefaultRounds = 31;
constexpr std::size_t PariStack = std::size_t(1) << 26;
// Roots of the two contenders agree when they differ by less than this many
// units of the 15th place (the peer's root is not rounded).
constexpr double AgreementUnits = 1.0;

struct Polynomial {
    PowerSum sum;
    GEN pari = nullptr;
};

long pick(std::mt19937& random, long count) {
    return static_cast<long>(random() % static_cast<unsigned long>(count));
}

// digits · 10^power as typed, if it has at most 15 significant digits.
bool typed(const fmpz* digits, long power, Fraction& value) {
    char* text = fmpz_get_str(nullptr, 10, digits);
    std::string mantissa(text);
    flint_free(text);
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
        ++power;
    }
    if (mantissa.size() - (mantissa.front() == '-' ? 1 : 0) > MaxTypedDigits) {
        return false;
    }
    const bool negative = mantissa.front() == '-';
    value = Fraction::ofDecimal({negative, mantissa.substr(negative ? 1 : 0), power});
    return true;
}

// The polynomial Σ digits_k · 10^power · x^k, when every coefficient can be typed.
bool fromDigits(const IntegerPolynomial& digits, long power, PowerSum& sum) {
    sum = PowerSum();
    for (slong k = 0; k <= digits.degree(); ++k) {
        if (fmpz_is_zero(digits.coefficient(k))) {
            continue;
        }
        Fraction coefficient;
        if (!typed(digits.coefficient(k), power, coefficient)) {
            return false;
        }
        if (k == 0) {
            sum.freeTerm = coefficient;
        } else {
            sum.terms.push_back({coefficient, Fraction(k)});
        }
    }
    return true;
}

// Coefficients of two decimals from −9,99 to 9,99.
bool randomCoefficients(std::mt19937& random, PowerSum& sum) {
    constexpr long Hundredths = 999;
    const long degree = MinSchoolDegree + pick(random, MaxSchoolDegree - MinSchoolDegree + 1);
    IntegerPolynomial digits;
    for (slong k = 0; k <= degree; ++k) {
        fmpz_poly_set_coeff_si(digits.get(), k, pick(random, 2 * Hundredths + 1) - Hundredths);
    }
    if (fmpz_is_zero(digits.coefficient(degree))) {
        return false;
    }
    return fromDigits(digits, -2, sum);
}

// lead · ∏ (x − r)^m for roots r of one decimal in [−10, 10]; now and then
// a root 0,01 or 0,1 beside the last one, or a double root.
bool fromRoots(std::mt19937& random, PowerSum& sum) {
    constexpr long Hundredths = 1000;
    constexpr long Leads[] = {1, 2, 5, -1, 3};
    const long degree = MinSchoolDegree + pick(random, MaxSchoolDegree - MinSchoolDegree + 1);
    IntegerPolynomial product;
    fmpz_poly_set_si(product.get(), Leads[pick(random, 5)]);
    IntegerPolynomial factor;
    fmpz_poly_set_coeff_si(factor.get(), 1, 100);
    long last = 0;
    for (slong k = 0; k < degree;) {
        long root = 10 * (pick(random, 2 * Hundredths / 10 + 1) - Hundredths / 10);
        const long kind = pick(random, 4);
        if (k > 0 && kind == 0) {
            root = last + (pick(random, 2) == 0 ? 1 : 10);
        }
        const slong multiplicity = kind == 1 && k + 1 < degree ? 2 : 1;
        fmpz_poly_set_coeff_si(factor.get(), 0, -root);
        for (slong m = 0; m < multiplicity; ++m) {
            fmpz_poly_mul(product.get(), product.get(), factor.get());
        }
        k += multiplicity;
        last = root;
    }
    return fromDigits(product, -2 * degree, sum);
}

std::vector<PowerSum> schoolFamily(std::mt19937& random) {
    std::vector<PowerSum> family;
    while (static_cast<int>(family.size()) < SchoolCount) {
        PowerSum sum;
        const bool made =
            family.size() % 2 == 0 ? randomCoefficients(random, sum) : fromRoots(random, sum);
        if (made) {
            family.push_back(sum);
        }
    }
    return family;
}

// 8·(sin x + 0,2) to an odd degree, 8·(cos x − 0,3) to an even one, the
// coefficients ±8 / power! exactly.
PowerSum taylorPolynomial(int degree) {
    constexpr long Amplitude = 8;
    const bool odd = degree % 2 == 1;
    PowerSum sum;
    // 8 · 0,2 and 8 · 0,7 in fifths.
    sum.freeTerm = Fraction(odd ? Amplitude : Amplitude * 7 / 2, 5);
    for (int power = 1; power <= degree; ++power) {
        if ((power % 2 == 1) != odd) {
            continue;
        }
        const int k = odd ? (power - 1) / 2 : power / 2;
        Fraction coefficient(k % 2 == 0 ? Amplitude : -Amplitude);
        fmpz_t factorial;
        fmpz_init(factorial);
        fmpz_fac_ui(factorial, static_cast<ulong>(power));
        fmpq_div_fmpz(coefficient.get(), coefficient.get(), factorial);
        fmpz_clear(factorial);
        sum.terms.push_back({coefficient, Fraction(power)});
    }
    return sum;
}

std::vector<PowerSum> taylorFamily() {
    std::vector<PowerSum> family;
    for (int k = 0; k < TaylorCount; ++k) {
        const int degree =
            MinTaylorDegree +
            (k * (MaxTaylorDegree - MinTaylorDegree) + (TaylorCount - 1) / 2) / (TaylorCount - 1);
        family.push_back(taylorPolynomial(degree));
    }
    return family;
}

// The same polynomial for PARI, with the rationals that the solve reads,
// kept off PARI's stack.
GEN pariPolynomial(const PowerSum& sum) {
    std::string text = "(" + sum.freeTerm.toString() + ")";
    for (const PowerSum::Term& term : sum.terms) {
        text += "+(" + term.coefficient.toString() + ")*x^" + term.exponent.toString();
    }
    const pari_sp top = avma;
    GEN polynomial = gclone(gp_read_str(text.c_str()));
    set_avma(top);
    return polynomial;
}

std::vector<Polynomial> withPari(const std::vector<PowerSum>& family) {
    std::vector<Polynomial> result;
    for (const PowerSum& sum : family) {
        result.push_back({sum, pariPolynomial(sum)});
    }
    return result;
}

using Clock = std::chrono::steady_clock;

// Microseconds per polynomial for one sweep of the family.
template <typename Solve> double sweep(const std::vector<Polynomial>& family, Solve solve) {
    const auto start = Clock::now();
    for (const Polynomial& polynomial : family) {
        solve(polynomial);
    }
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    return spent.count() / static_cast<double>(family.size());
}

std::vector<double> ours(const Polynomial& polynomial) {
    return CertifiedAlgebraicRoots::solve(polynomial.sum, Fraction(-ViewEnd), Fraction(ViewEnd),
                                          Places)
        .roots;
}

GEN range() {
    static GEN ends = gclone(mkvec2(stoi(-ViewEnd), stoi(ViewEnd)));
    return ends;
}

void peerOnly(const Polynomial& polynomial) {
    const pari_sp top = avma;
    realroots(polynomial.pari, range(), DEFAULTPREC);
    set_avma(top);
}

// The peer's distinct roots as doubles (it lists a double root twice).
std::vector<double> peer(const Polynomial& polynomial) {
    const pari_sp top = avma;
    const GEN roots = realroots(polynomial.pari, range(), DEFAULTPREC);
    std::vector<double> result;
    for (long k = 1; k < lg(roots); ++k) {
        result.push_back(gtodouble(gel(roots, k)));
    }
    set_avma(top);
    return result;
}

// The unit of the last digit that the roots list keeps for x: the 15th
// place, or the 15th significant digit where that is coarser.
double lastDigitUnit(double x) {
    const double magnitude = std::fabs(x);
    const double significant =
        magnitude > 0.0 ? std::pow(10.0, std::floor(std::log10(magnitude)) - (Places - 1)) : 0.0;
    return std::max(std::pow(10.0, -Places), significant);
}

bool agree(const std::vector<double>& mine, const std::vector<double>& theirs) {
    std::vector<double> distinct;
    for (const double root : theirs) {
        if (distinct.empty() ||
            std::fabs(root - distinct.back()) > AgreementUnits * lastDigitUnit(root)) {
            distinct.push_back(root);
        }
    }
    if (distinct.size() != mine.size()) {
        return false;
    }
    for (std::size_t k = 0; k < mine.size(); ++k) {
        if (std::fabs(mine[k] - distinct[k]) > AgreementUnits * lastDigitUnit(mine[k])) {
            return false;
        }
    }
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void run(const char* name, const std::vector<Polynomial>& family, int rounds) {
    int agreeing = 0;
    std::size_t rootCount = 0;
    for (const Polynomial& polynomial : family) {
        const std::vector<double> mine = ours(polynomial);
        rootCount += mine.size();
        const std::vector<double> theirs = peer(polynomial);
        if (agree(mine, theirs)) {
            ++agreeing;
            continue;
        }
        std::fprintf(stderr, "%s: the roots differ:", name);
        for (const double root : mine) {
            std::fprintf(stderr, " %.17g", root);
        }
        std::fprintf(stderr, " | PARI:");
        for (const double root : theirs) {
            std::fprintf(stderr, " %.17g", root);
        }
        std::fprintf(stderr, "\n");
    }
    std::vector<double> mineTimes;
    std::vector<double> peerTimes;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            mineTimes.push_back(sweep(family, ours));
            peerTimes.push_back(sweep(family, peerOnly));
        } else {
            peerTimes.push_back(sweep(family, peerOnly));
            mineTimes.push_back(sweep(family, ours));
        }
    }
    const double mine = median(mineTimes);
    const double theirs = median(peerTimes);
    std::printf("%-8s %4zu polynomials %5zu roots  Kurvinel %9.2f us  PARI polrootsreal %9.2f us  "
                "ratio %.2f  same roots to 15 places: %d of %zu\n",
                name, family.size(), rootCount, mine, theirs, mine / theirs, agreeing,
                family.size());
}

} // namespace

int main(int argc, char** argv) {
    int rounds = DefaultRounds;
    if (argc > 1) {
        std::from_chars(argv[1], argv[1] + std::char_traits<char>::length(argv[1]), rounds);
    }
    pari_init(PariStack, 2);
    std::mt19937 random(Seed);
    const std::vector<Polynomial> school = withPari(schoolFamily(random));
    const std::vector<Polynomial> taylor = withPari(taylorFamily());
    std::printf("%d rounds, medians of the time per polynomial (all real roots in [-11, 11], "
                "15 places)\n",
                rounds);
    run("school", school, rounds);
    run("Taylor", taylor, rounds);
    pari_close();
    return 0;
}
