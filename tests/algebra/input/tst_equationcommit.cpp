/*
 * Checks that EquationCommit::read reports which box it refuses and with what message. Each case
 * builds a whole line of valid terms, spoils one of them, splits the line into the power slots,
 * the extra rows and the free term, and compares the error that is thrown. Positions count from 1
 * over that line: A, B and C, then the rows, then D.
 */
#include "algebra/input/equationcommit.h"
#include "platform/boxinputerror.h"
#include "tests/support/testmain.h"

#include <array>
#include <vector>

Q_DECLARE_METATYPE(TermBox::Kind)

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
    // The coefficient is left at its default here, so only the fraction's two texts and its state
    // are filled in.
    TermTexts texts;
    texts.fraction = state;
    texts.numerator = numerator;
    texts.denominator = denominator;
    return texts;
}

} // namespace

// The commit names the box whose text it refuses, by its term's position on
// the line, so that the dialog can give that box the focus back.
class TestEquationCommit : public QObject {
    Q_OBJECT
private slots:
    void refusedTextNamesItsBox_data();
    void refusedTextNamesItsBox();
};

void TestEquationCommit::refusedTextNamesItsBox_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("position");
    QTest::addColumn<TermBox::Kind>("kind");
    QTest::addColumn<QString>("message");

    using Kind = TermBox::Kind;
    QTest::newRow("coefficient of A") << 0 << 1 << Kind::Coefficient << "«x» не является числом";
    QTest::newRow("exponent of B") << 0 << 2 << Kind::Exponent << "«x» не является числом";
    QTest::newRow("numerator of C") << 0 << 3 << Kind::Numerator << "«x» не является целым числом";
    QTest::newRow("denominator of C")
        << 0 << 3 << Kind::Denominator << "«x» не является целым числом";
    QTest::newRow("zero denominator of C") << 0 << 3 << Kind::Denominator << "Деление на ноль";
    QTest::newRow("free coefficient, no rows")
        << 0 << 4 << Kind::Coefficient << "«x» не является числом";
    // The free term comes after the rows, so its position is 3 + rows + 1: 4 with no rows, 6 with
    // two.
    QTest::newRow("free coefficient after two rows")
        << 2 << 6 << Kind::Coefficient << "«x» не является числом";
    QTest::newRow("numerator of D after a row")
        << 1 << 5 << Kind::Numerator << "«x» не является целым числом";
    QTest::newRow("coefficient of the first row")
        << 2 << 4 << Kind::Coefficient << "«x» не является числом";
    QTest::newRow("exponent of the second row")
        << 2 << 5 << Kind::Exponent << "«x» не является числом";
    // 0/0 has a message of its own, distinct from that of 3/0, though both name the denominator
    // box.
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

    // The message picks the text for a denominator case: 3/0, 0/0 or, for the remaining message,
    // 3/x. A change of wording in the table must keep these beginnings in step.
    const bool zeroDenominator = message.startsWith(QStringLiteral("Деление"));
    const bool zeroOverZero = message.startsWith(QStringLiteral("Недопустимая"));
    const QString bad = QStringLiteral("x");
    // Three power slots, the rows and the free term; with two rows that makes six entries, and
    // position 5 is index 4, the second row.
    std::vector<TermTexts> line(3 + rows + 1, typed(QStringLiteral("1")));
    TermTexts& refused = line.at(position - 1);
    switch (kind) {
    case TermBox::Kind::Coefficient:
        refused = typed(bad);
        break;
    case TermBox::Kind::Exponent:
        // Only the exponent is replaced, so the coefficient 1 stays valid and cannot be what is
        // refused.
        refused.exponent = bad;
        break;
    case TermBox::Kind::Numerator:
        // A collapsed fraction must still be read and its numerator box named, although the
        // denominator cases use the shown state.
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
    // Without rows both iterators meet at index 3 and the list is empty.
    const std::vector<TermTexts> extraRows(line.begin() + 3, line.end() - 1);
    try {
        EquationCommit::read(powerSlots, line.back(), extraRows);
        // Reached only when read accepts the line; an exception of another type is not caught here
        // either.
        QFAIL("the refused text was read");
    } catch (const BoxInputError<TermBox>& error) {
        QCOMPARE(error.box(), (TermBox{position, kind}));
        QCOMPARE(error.message(), message);
    }
}

KURVINEL_TEST_MAIN(TestEquationCommit)
#include "tst_equationcommit.moc"
