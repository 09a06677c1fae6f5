/*
 * Checks how the texts of the dialog's boxes become an equation: which box is named when a text is
 * refused, that the numbers are kept exactly as typed, and that the certified solve works from
 * them. A test lays out a line of TermTexts in the order A, B, C, extra rows, D.
 * EquationCommit::read takes the three slots, D and the rows separately, and writeTo puts the
 * result into an AlgebraicEquation. Positions count from 1 along the line, while the terms read
 * put D before the rows.
 */
#include "algebra/input/equationcommit.h"
#include "algebra/model/algebraicequation.h"
#include "algebra/model/rootrefinement.h"
#include "platform/boxinputerror.h"
#include "tests/support/exactsums.h"
#include "tests/support/testmain.h"

#include <array>
#include <vector>

// QTest columns carry their values as metatypes, so a type of the program has to be declared as
// one. The macro must stand outside any namespace, hence its place before the helpers.
Q_DECLARE_METATYPE(TermBox::Kind)
Q_DECLARE_METATYPE(std::vector<TermTexts>)

namespace {

// An extra row or a fixed slot with its coefficient typed.
TermTexts typed(const QString& coefficient) {
    TermTexts texts;
    texts.coefficient = coefficient;
    return texts;
}

// The same with its coefficient as a fraction, in the given state.
TermTexts fraction(const QString& numerator, const QString& denominator,
                   FractionState state = FractionState::Shown) {
    TermTexts texts;
    texts.fraction = state;
    texts.numerator = numerator;
    texts.denominator = denominator;
    return texts;
}

TermTexts withExponent(TermTexts texts, const QString& exponent) {
    texts.exponent = exponent;
    return texts;
}

// A slot that gives no term: D as a fraction with an empty numerator.
const TermTexts NoTerm = fraction(QString(), QString());

// line needs at least four entries, three slots and D. With exactly four, begin() + 3 equals end()
// - 1 and there are no extra rows; with fewer the range would run backwards.
EquationCommit commitOf(const std::vector<TermTexts>& line) {
    const std::array<TermTexts, EquationCommit::PowerSlotCount> powerSlots{line[0], line[1],
                                                                           line[2]};
    const std::vector<TermTexts> extraRows(line.begin() + 3, line.end() - 1);
    return EquationCommit::read(powerSlots, line.back(), extraRows);
}

} // namespace

// The commit names the box whose text it refuses, by its term's position on
// the line, so that the dialog can give that box the focus back.
class TestEquationCommit : public QObject {
    Q_OBJECT
private slots:
    void refusedTextNamesItsBox_data();
    void refusedTextNamesItsBox();
    void typedEquationIsTheTextsExactly_data();
    void typedEquationIsTheTextsExactly();
    void certifiedSolveReadsTheTextsNotTheDoubles();
};

void TestEquationCommit::refusedTextNamesItsBox_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("position");
    QTest::addColumn<TermBox::Kind>("kind");
    QTest::addColumn<QString>("message");

    using Kind = TermBox::Kind;
    // Coefficients and exponents may be any number, while the parts of a fraction have to be
    // integers, hence two different messages for the same x.
    QTest::newRow("coefficient of A") << 0 << 1 << Kind::Coefficient << "«x» не является числом";
    QTest::newRow("exponent of B") << 0 << 2 << Kind::Exponent << "«x» не является числом";
    QTest::newRow("numerator of C") << 0 << 3 << Kind::Numerator << "«x» не является целым числом";
    QTest::newRow("denominator of C")
        << 0 << 3 << Kind::Denominator << "«x» не является целым числом";
    QTest::newRow("zero denominator of C") << 0 << 3 << Kind::Denominator << "Деление на ноль";
    QTest::newRow("free coefficient, no rows")
        << 0 << 4 << Kind::Coefficient << "«x» не является числом";
    // D closes the line, so its position moves with the rows: 3 slots + 2 rows + 1 = 6.
    QTest::newRow("free coefficient after two rows")
        << 2 << 6 << Kind::Coefficient << "«x» не является числом";
    QTest::newRow("numerator of D after a row")
        << 1 << 5 << Kind::Numerator << "«x» не является целым числом";
    QTest::newRow("coefficient of the first row")
        << 2 << 4 << Kind::Coefficient << "«x» не является числом";
    QTest::newRow("exponent of the second row")
        << 2 << 5 << Kind::Exponent << "«x» не является числом";
    // 0/0 and 3/0 differ in their messages, yet both name the denominator's box.
    QTest::newRow("zero over zero in the second row")
        << 2 << 5 << Kind::Denominator << "Недопустимая операция с плавающей точкой";
}

// Every other term holds the coefficient 1; the refused box holds the text of
// the case's message.
void TestEquationCommit::refusedTextNamesItsBox() {
    QFETCH(int, rows);
    QFETCH(int, position);
    QFETCH(TermBox::Kind, kind);
    QFETCH(QString, message);

    const bool zeroDenominator = message.startsWith(QStringLiteral("Деление"));
    const bool zeroOverZero = message.startsWith(QStringLiteral("Недопустимая"));
    const QString bad = QStringLiteral("x");
    std::vector<TermTexts> line(3 + rows + 1, typed(QStringLiteral("1")));
    // A reference into line: the text has to be changed before powerSlots and extraRows are copied
    // from it.
    TermTexts& refused = line.at(position - 1);
    switch (kind) {
    case TermBox::Kind::Coefficient:
        refused = typed(bad);
        break;
    case TermBox::Kind::Exponent:
        refused.exponent = bad;
        break;
    case TermBox::Kind::Numerator:
        // A collapsed fraction is still read, so its text can be refused while its boxes are
        // hidden.
        refused = fraction(bad, QStringLiteral("2"), FractionState::Collapsed);
        break;
    case TermBox::Kind::Denominator:
        refused = zeroDenominator ? fraction(QStringLiteral("3"), QStringLiteral("0"))
                  : zeroOverZero  ? fraction(QStringLiteral("0"), QStringLiteral("0"))
                                  : fraction(QStringLiteral("3"), bad);
        break;
    }

    const std::array<TermTexts, EquationCommit::PowerSlotCount> powerSlots{line[0], line[1],
                                                                           line[2]};
    const std::vector<TermTexts> extraRows(line.begin() + 3, line.end() - 1);
    try {
        // read must throw, so its result is dropped. QFAIL leaves the function by a return and not
        // by an exception, so the catch below cannot swallow it.
        EquationCommit::read(powerSlots, line.back(), extraRows);
        QFAIL("the refused text was read");
    } catch (const BoxInputError<TermBox>& error) {
        // The outer parentheses keep the macro from splitting its argument at the comma between
        // the braces.
        QCOMPARE(error.box(), (TermBox{position, kind}));
        QCOMPARE(error.message(), message);
    }
}

// Beside the doubles the commit keeps every number as the rational its text
// writes, in the order of the raw terms, a free coefficient as exponent 0.
void TestEquationCommit::typedEquationIsTheTextsExactly_data() {
    QTest::addColumn<std::vector<TermTexts>>("line");
    QTest::addColumn<QString>("typed");

    const TermTexts empty;
    // 0,1 becomes exactly 1/10, a value that no double can hold. The empty D still gives a term,
    // 0x^0, while the empty B and C give none.
    QTest::newRow("0,1x and an empty D")
        << std::vector{typed("0,1"), empty, empty, empty} << "1/10x^1 + 0x^0 + 0";
    // Each decimal is a fraction in lowest terms: -2,5 is -25/10 and so -5/2, and the 18 decimals
    // of D put 10 to the power 18 under its digits.
    QTest::newRow("a fraction, decimal exponents, 17 digits in D")
        << std::vector{withExponent(fraction("1", "3"), "2"), withExponent(typed("-2,5"), "0,37"),
                       withExponent(typed("1"), "1E-5"), typed("0,015241578750190521")}
        << "1/3x^2 + -5/2x^37/100 + 1x^1/100000 + "
           "15241578750190521/1000000000000000000x^0 + 0";
    QTest::newRow("signs of a fraction cancel, an empty denominator is 1")
        << std::vector{fraction("-2", "-4", FractionState::Collapsed), empty, empty,
                       fraction("7", "")}
        << "1/2x^1 + 7x^0 + 0";
    // NoTerm keeps D out, so the sum shows B's term alone, with its typed exponent turned into 0.
    QTest::newRow("1000000 typed as an exponent is a free coefficient")
        << std::vector{empty, withExponent(typed("5"), "1000000"), empty, NoTerm} << "5x^0 + 0";
    QTest::newRow("rows after D") << std::vector{empty, empty, empty,
                                                 withExponent(typed("3"), "-1"), typed("-0,5")}
                                  << "-1/2x^0 + 3x^-1 + 0";
}

void TestEquationCommit::typedEquationIsTheTextsExactly() {
    QFETCH(std::vector<TermTexts>, line);
    // From here on typed is the expected text and hides the helper of that name.
    QFETCH(QString, typed);
    const EquationCommit commit = commitOf(line);
    QCOMPARE(ExactSums::textOf(commit.typed()), typed);
    AlgebraicEquation equation;
    commit.writeTo(equation);
    QCOMPARE(equation.TypedRaw, commit.typed());
}

// x² − 0,246913578x + 0,015241578750190521 = (x − 0,123456789)²: its double
// root is listed once. The free term's double is nearer to
// 12972091/851098906, of which the equation has no root.
void TestEquationCommit::certifiedSolveReadsTheTextsNotTheDoubles() {
    AlgebraicEquation equation;
    commitOf({withExponent(typed("1"), "2"), typed("-0,246913578"), TermTexts{},
              typed("0,015241578750190521")})
        .writeTo(equation);
    equation.Normalize();
    const RootRefinement::ViewRange view{-11.0, 11.0};
    // The root has nine decimals, so nine places are just enough; at 12 and 15 places the text
    // must gain neither zeros nor stray digits.
    for (const int places : {9, 12, 15}) {
        QCOMPARE(
            RootRefinement::rootTexts(RootRefinement::certifiedRoots(equation, view, places).roots),
            QStringList{"0,123456789"});
    }
}

KURVINEL_TEST_MAIN(TestEquationCommit)
#include "tst_equationcommit.moc"
