/*
 * Checks how the texts typed for a trigonometric equation turn into an equation record. Apart from
 * the two tables on captions and signs, the tests follow one path: fixedPair() gives two empty
 * terms, a test fills some boxes, TrigCommit::read converts them together with the free term's
 * text, and writeTo stores the result in a TrigEquation whose slots are compared. Vector positions
 * count from 0, but record slots, TrigBox terms and the numbers from badSigns count from 1, so
 * term n is terms.at(n - 1). Some tests commit twice into one record to show what the second
 * commit overwrites. Numbers are typed with a decimal comma.
 */
#include "platform/boxinputerror.h"
#include "platform/numbers.h"
#include "roots/certified/certifiedtrigroots.h"
#include "tests/roots/certified/roottexts.h"
#include "tests/support/exactsums.h"
#include "tests/support/testmain.h"
#include "tests/trig/model/trigterms.h"
#include "trig/input/trigcommit.h"
#include "trig/input/trigfunctionname.h"
#include "trig/model/trigequation.h"

#include <QList>
#include <QPointF>

// The data tables below hold these two types as columns, which Qt Test passes through its metatype
// system. The macro has to stand outside any namespace and before the first addColumn that uses
// the type.
Q_DECLARE_METATYPE(MarkState)
Q_DECLARE_METATYPE(TrigBox)

namespace {

// Leaves the other boxes at their defaults, which means empty texts and no modulus mark; tests
// rely on this when they set only the boxes they are about.
TrigTermTexts term(const QString& coefficient, const QString& function = QStringLiteral("sin")) {
    TrigTermTexts texts;
    texts.coefficient = coefficient;
    texts.function = function;
    return texts;
}

// The two terms every equation here starts with. ExtraTermCount counts only the terms pushed after
// them, so this pair alone commits a count of 0.
std::vector<TrigTermTexts> fixedPair() {
    return {term(QString()), term(QString(), QStringLiteral("cos"))};
}

} // namespace

class TestTrigCommit : public QObject {
    Q_OBJECT
private slots:
    void functionCodeIgnoresAcceleratorMarks_data();
    void functionCodeIgnoresAcceleratorMarks();
    void signsOtherThanPlusMinusOrNothingAreBad_data();
    void signsOtherThanPlusMinusOrNothingAreBad();
    void signOfAnUnmarkedTermIsNotRead();
    void emptyDialogCommitsZeros();
    void argumentItemsAreReadInOrder();
    void freeCoefficientIsAConstant();
    void emptyCoefficientWritesNothingElse();
    void marksAreCoded_data();
    void marksAreCoded();
    void committedCountAndFreeTermFollowTheTerms();
    void textThatIsNoNumberIsRefused_data();
    void textThatIsNoNumberIsRefused();
    void typedEquationIsTheTextsExactly();
    void certifiedSolveReadsTheTextsNotTheDoubles();
};

void TestTrigCommit::functionCodeIgnoresAcceleratorMarks_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("code");
    QTest::newRow("sin") << "sin" << 1;
    QTest::newRow("cos") << "cos" << 2;
    QTest::newRow("tg") << "tg" << 3;
    QTest::newRow("ctg") << "ctg" << 4;
    QTest::newRow("mark before the c of cos") << "&cos" << 2;
    QTest::newRow("mark before the g of ctg") << "ct&g" << 4;
    QTest::newRow("mark inside sin") << "s&in" << 1;
    // A doubled mark stands for a literal ampersand, so the caption reads as t&g, matches no
    // function and gets code 0, the same as any unknown caption.
    QTest::newRow("doubled mark is a character") << "t&&g" << 0;
    QTest::newRow("no function") << "X" << 0;
}

void TestTrigCommit::functionCodeIgnoresAcceleratorMarks() {
    QFETCH(QString, caption);
    QFETCH(int, code);
    QCOMPARE(TrigFunctionName::code(caption), code);
}

void TestTrigCommit::signsOtherThanPlusMinusOrNothingAreBad_data() {
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("bad");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("plus") << "+" << false;
    QTest::newRow("minus") << "-" << false;
    QTest::newRow("letter") << "a" << true;
    QTest::newRow("two signs") << "+-" << true;
    QTest::newRow("blank") << " " << true;
    // The dash looks like a minus but is another character, so it must be reported and not taken
    // as a minus.
    QTest::newRow("dash") << "–" << true;
}

void TestTrigCommit::signsOtherThanPlusMinusOrNothingAreBad() {
    QFETCH(QString, sign);
    QFETCH(bool, bad);
    std::vector<TrigTermTexts> terms = fixedPair();
    terms.push_back(term("1"));
    // Term 2 gets a Present mark and term 3 a Joined one, so each row shows that both kinds have
    // their sign checked. Term 1 stays unmarked and must not appear in the result.
    for (int marked : {2, 3}) {
        terms.at(marked - 1).mark = marked == 2 ? MarkState::Present : MarkState::Joined;
        terms.at(marked - 1).sign = sign;
    }
    const std::vector<int> found = TrigCommit::badSigns(terms);
    // The result holds term numbers counted from 1, in ascending order; a good sign gives an empty
    // list.
    const QList<int> expected = bad ? QList<int>{2, 3} : QList<int>();
    QCOMPARE(QList<int>(found.begin(), found.end()), expected);
}

void TestTrigCommit::signOfAnUnmarkedTermIsNotRead() {
    std::vector<TrigTermTexts> terms = fixedPair();
    // On a marked term this sign would be reported, as the letter row above shows; here the term
    // carries no mark.
    terms.front().sign = QStringLiteral("x");
    QVERIFY(TrigCommit::badSigns(terms).empty());
}

void TestTrigCommit::emptyDialogCommitsZeros() {
    TrigEquation equation;
    TrigCommit::read(fixedPair(), QString()).writeTo(equation);
    // An equation with nothing typed still counts as ready: empty boxes are zeros, not errors.
    QVERIFY(equation.EquationReady);
    QCOMPARE(equation.ExtraTermCount, 0);
    // Slots 1 and 2 are the fixed terms. Slot 3 is the free term, which is stored directly after
    // the last term.
    for (int slot = 1; slot <= 3; ++slot) {
        QCOMPARE(equation.TermCoefficient.at(slot), 0.0);
    }
    QCOMPARE(equation.freeTerm(), 0.0);
    QCOMPARE(equation.ArgumentCount.at(1), 0);
    // The power is 0 and not the usual 1, because an empty coefficient keeps the term's exponent
    // box from being read.
    QCOMPARE(equation.FunctionPower.at(2), 0.0);
}

void TestTrigCommit::argumentItemsAreReadInOrder() {
    std::vector<TrigTermTexts> terms = fixedPair();
    TrigTermTexts& first = terms.front();
    first.coefficient = QStringLiteral("2,5");
    first.functionExponent = QStringLiteral("3");
    first.argument = QStringLiteral("-4");
    first.xExponent = QString();
    // Traced: the main box gives (-4, 1), since its empty exponent means 1. The first sub-term has
    // no coefficient and is dropped in spite of its exponent 7. The other two give (6, 0.5) and
    // (8, 1), in the order typed.
    first.subTerms = {{SubTermKind::X, QString(), QStringLiteral("7")},
                      {SubTermKind::X, QStringLiteral("6"), QStringLiteral("0,5")},
                      {SubTermKind::X, QStringLiteral("8"), QString()}};
    terms.at(1).coefficient = QStringLiteral("1");
    terms.at(1).xExponent = QStringLiteral("2");
    terms.at(1).subTerms = {{SubTermKind::X, QStringLiteral("9"), QString()}};

    TrigEquation equation;
    TrigCommit::read(terms, QString()).writeTo(equation);
    QCOMPARE(equation.TermCoefficient.at(1), 2.5);
    QCOMPARE(equation.FunctionPower.at(1), 3.0);
    QCOMPARE(equation.FunctionKind.at(1), TrigEquation::Sin);
    QCOMPARE(TrigTerms::itemsOf(equation, 1), (QList<QPointF>{{-4, 1}, {6, 0.5}, {8, 1}}));
    // An empty first argument box is skipped, whatever its exponent says.
    QCOMPARE(equation.FunctionKind.at(2), TrigEquation::Cos);
    // The function exponent box is empty, and next to a typed coefficient that means power 1.
    QCOMPARE(equation.FunctionPower.at(2), 1.0);
    QCOMPARE(TrigTerms::itemsOf(equation, 2), (QList<QPointF>{{9, 1}}));
}

void TestTrigCommit::freeCoefficientIsAConstant() {
    std::vector<TrigTermTexts> terms = fixedPair();
    terms.at(1).coefficient = QStringLiteral("1");
    terms.at(1).argument = QStringLiteral("2");
    // A free coefficient is stored with exponent 0, so 5 becomes (5, 0), that is 5x^0. It keeps
    // its place between the x items, and its empty exponent does not turn into 1.
    terms.at(1).subTerms = {{SubTermKind::FreeCoefficient, QStringLiteral("5"), QString()},
                            {SubTermKind::X, QStringLiteral("3"), QStringLiteral("2")}};
    TrigEquation equation;
    TrigCommit::read(terms, QString()).writeTo(equation);
    QCOMPARE(TrigTerms::itemsOf(equation, 2), (QList<QPointF>{{2, 1}, {5, 0}, {3, 2}}));
}

void TestTrigCommit::emptyCoefficientWritesNothingElse() {
    std::vector<TrigTermTexts> terms = fixedPair();
    terms.front() = term("1", "tg");
    terms.front().argument = QStringLiteral("1");
    terms.front().subTerms = {{SubTermKind::X, QStringLiteral("2"), QString()}};
    TrigEquation equation;
    TrigCommit::read(terms, QString()).writeTo(equation);
    // The main argument box and one sub-term make two items. This filled state is what the second
    // commit has to clear.
    QCOMPARE(equation.ArgumentCount.at(1), 2);

    // The same term emptied of its coefficient, with a function changed and a
    // box that would not convert: the kind stays, the rest is reset.
    terms.front().coefficient.clear();
    terms.front().function = QStringLiteral("ctg");
    // With a typed coefficient this text would make read throw. The empty coefficient means the
    // box is not looked at, so the commit goes through.
    terms.front().functionExponent = QStringLiteral("abc");
    TrigCommit::read(terms, QString()).writeTo(equation);
    QCOMPARE(equation.TermCoefficient.at(1), 0.0);
    // Still the kind from the first commit, although ctg is typed now.
    QCOMPARE(equation.FunctionKind.at(1), TrigEquation::Tg);
    QCOMPARE(equation.FunctionPower.at(1), 0.0);
    QCOMPARE(equation.ArgumentCount.at(1), 0);
    QCOMPARE(equation.ArgumentCoefficient.at(1, 1), 0.0);
    // The old items are zeroed as well as uncounted, so values of the earlier commit do not linger
    // behind a count of 0.
    QCOMPARE(equation.ArgumentCoefficient.at(1, 2), 0.0);
}

void TestTrigCommit::marksAreCoded_data() {
    QTest::addColumn<MarkState>("mark");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("modulusSign");
    QTest::addColumn<int>("joined");
    // Without a mark the sign box is ignored, so the minus leaves no code.
    QTest::newRow("no mark") << MarkState::Absent << "-" << 0 << 0;
    QTest::newRow("mark without sign") << MarkState::Present << "" << 11 << 0;
    QTest::newRow("mark with plus") << MarkState::Present << "+" << 11 << 0;
    QTest::newRow("mark with minus") << MarkState::Present << "-" << 10 << 0;
    // A joined mark writes its sign code, here 10 for minus, into ModulusJoined as well as
    // ModulusSign; the other rows leave ModulusJoined at 0.
    QTest::newRow("joined mark") << MarkState::Joined << "-" << 10 << 10;
}

void TestTrigCommit::marksAreCoded() {
    QFETCH(MarkState, mark);
    QFETCH(QString, sign);
    QFETCH(int, modulusSign);
    QFETCH(int, joined);
    std::vector<TrigTermTexts> terms = fixedPair();
    // Term 1 is marked in every row, so that the Joined row has a marked term to join. Its sign is
    // left empty, which counts as plus.
    terms.front().mark = MarkState::Present;
    // The mark is written whether or not the term's coefficient was typed.
    terms.at(1).mark = mark;
    terms.at(1).sign = sign;
    TrigEquation equation;
    TrigCommit::read(terms, QString()).writeTo(equation);
    QCOMPARE(equation.ModulusSign.at(1), TrigEquation::ModulusPlus);
    QCOMPARE(equation.ModulusSign.at(2), modulusSign);
    QCOMPARE(equation.ModulusJoined.at(2), joined);
    QCOMPARE(equation.ModulusJoined.at(1), 0);
}

void TestTrigCommit::committedCountAndFreeTermFollowTheTerms() {
    std::vector<TrigTermTexts> terms = fixedPair();
    terms.push_back(term("4", "ctg"));
    terms.push_back(term("5"));
    TrigEquation equation;
    TrigCommit::read(terms, QStringLiteral("-1,5")).writeTo(equation);
    // Four terms less the two fixed ones.
    QCOMPARE(equation.ExtraTermCount, 2);
    QCOMPARE(equation.TermCoefficient.at(3), 4.0);
    QCOMPARE(equation.FunctionKind.at(3), TrigEquation::Ctg);
    QCOMPARE(equation.TermCoefficient.at(4), 5.0);
    // The free term sits one slot after the last term: four terms put it in slot 5.
    QCOMPARE(equation.TermCoefficient.at(5), -1.5);
    QCOMPARE(equation.freeTerm(), -1.5);

    // Fewer terms later: the free term moves back to the slot after them.
    terms.pop_back();
    TrigCommit::read(terms, QStringLiteral("2")).writeTo(equation);
    QCOMPARE(equation.ExtraTermCount, 1);
    // Slot 4 held the coefficient 5 of the removed term and now holds the free term.
    QCOMPARE(equation.TermCoefficient.at(4), 2.0);
}

// Each row names one box to spoil and the TrigBox expected in the error. Terms and sub-terms count
// from 1; a default TrigBox stands for the free term, whose row uses term 0.
void TestTrigCommit::textThatIsNoNumberIsRefused_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<QString>("box");
    // The box the refusal names, for the dialog to give the focus back to.
    QTest::addColumn<TrigBox>("named");
    QTest::newRow("coefficient") << 1 << "coefficient" << TrigBox{1, TermPart::Coefficient};
    QTest::newRow("function exponent of the last term")
        << 3 << "functionExponent" << TrigBox{3, TermPart::FunctionExponent};
    QTest::newRow("argument") << 2 << "argument" << TrigBox{2, TermPart::Argument};
    QTest::newRow("x exponent") << 1 << "xExponent" << TrigBox{1, TermPart::XExponent};
    QTest::newRow("sub-term coefficient")
        << 3 << "subTermCoefficient" << TrigBox{3, TermPart::Argument, 1, SubTermPart::Coefficient};
    QTest::newRow("sub-term exponent")
        << 3 << "subTerm" << TrigBox{3, TermPart::Argument, 1, SubTermPart::Exponent};
    QTest::newRow("free term") << 0 << "free" << TrigBox{};
}

void TestTrigCommit::textThatIsNoNumberIsRefused() {
    QFETCH(int, term);
    QFETCH(QString, box);
    QFETCH(TrigBox, named);
    std::vector<TrigTermTexts> terms = fixedPair();
    // The coefficients must be filled, because the other boxes of a term are read only when its
    // coefficient is not empty.
    for (TrigTermTexts& texts : terms) {
        texts.coefficient = QStringLiteral("1");
        texts.argument = QStringLiteral("2");
    }
    // The fetched variable term hides the helper function of that name, hence the leading colons.
    // This third term gets a sub-term for the two sub-term rows to spoil.
    terms.push_back(::term("3"));
    terms.back().subTerms = {{SubTermKind::X, QStringLiteral("1"), QString()}};
    TrigEquation equation;
    // The unspoiled texts convert without an error, so a later refusal can only come from the one
    // box changed below.
    TrigCommit::read(terms, QStringLiteral("7")).writeTo(equation);
    QCOMPARE(equation.freeTerm(), 7.0);

    // A point is no decimal separator on a Russian system.
    const QString bad = QStringLiteral("1.5");
    QString freeTerm = QStringLiteral("7");
    // This branch has to come before those that index the vector: the free term's row has term 0,
    // and term - 1 would be out of range.
    if (box == "free") {
        freeTerm = bad;
    } else if (box == "subTerm") {
        terms.at(term - 1).subTerms.front().exponent = bad;
    } else if (box == "subTermCoefficient") {
        terms.at(term - 1).subTerms.front().coefficient = bad;
    } else {
        TrigTermTexts& texts = terms.at(term - 1);
        QString& target = box == "coefficient"        ? texts.coefficient
                          : box == "functionExponent" ? texts.functionExponent
                          : box == "argument"         ? texts.argument
                                                      : texts.xExponent;
        target = bad;
    }
    try {
        TrigCommit::read(terms, freeTerm);
        // Reached only if read does not throw; QFAIL then records the failure and leaves the test.
        QFAIL("the refused text was read");
    } catch (const BoxInputError<TrigBox>& error) {
        QCOMPARE(error.box(), named);
    }
}

// Beside the doubles the commit keeps every number as the rational its text
// writes, each exponent as the plot draws it: a fractional one rounded to
// two places (0,333 is 33/100, 1,237 is 31/25), a whole one as its double
// (2,0000000000000001 is 2); the marks as runs under a modulus.
void TestTrigCommit::typedEquationIsTheTextsExactly() {
    std::vector<TrigTermTexts> terms = fixedPair();
    TrigTermTexts& first = terms.front();
    // A tenth has no exact double, so the 1/10 expected below can only come from the text itself.
    first.coefficient = QStringLiteral("0,1");
    first.functionExponent = QStringLiteral("0,333");
    first.argument = QStringLiteral("3");
    first.xExponent = QStringLiteral("1,237");
    first.subTerms = {{SubTermKind::FreeCoefficient, QStringLiteral("0,5"), QString()}};
    first.mark = MarkState::Present;
    first.sign = QStringLiteral("-");
    terms.at(1).coefficient = QStringLiteral("-2");
    terms.at(1).functionExponent = QStringLiteral("2,0000000000000001");
    terms.at(1).argument = QStringLiteral("1E-5");
    // With an empty coefficient the term appears as 0 sin^1(): the typed tg is not read, but the
    // mark set next is kept and opens a run.
    terms.push_back(term(QString(), QStringLiteral("tg")));
    terms.back().mark = MarkState::Present;
    terms.push_back(term(QStringLiteral("7"), QStringLiteral("ctg")));
    terms.back().mark = MarkState::Joined;

    TrigEquation equation;
    TrigCommit::read(terms, QStringLiteral("-0,99999999999999999")).writeTo(equation);
    // The runs in brackets count terms from 0. The first covers term 1 alone with its minus; the
    // second starts at the marked term 3 and takes in term 4, which is joined to it.
    QCOMPARE(ExactSums::textOf(equation.Typed),
             QStringLiteral("1/10 sin^33/100(3x^31/25 + 1/2x^0) + -2 cos^2(1/100000x^1) + "
                            "0 sin^1() + 7 ctg^1() + "
                            "-99999999999999999/100000000000000000 [0..0, -] [2..3]"));
    // The record keeps what was typed until the plot rounds it.
    QCOMPARE(equation.FunctionPower.at(1), 0.333);
}

// cos x − 0,99999999999999999 = 0 has two roots beside each of −2π, 0 and
// 2π, 1,4235250868E-9·π away (acos by mpmath at 60 digits); the double of
// the free term is −1, of which they would be three touching roots.
void TestTrigCommit::certifiedSolveReadsTheTextsNotTheDoubles() {
    std::vector<TrigTermTexts> terms = fixedPair();
    // The second term stays empty and adds nothing, so the equation is cos x plus the free term.
    terms.front() = term(QStringLiteral("1"), QStringLiteral("cos"));
    terms.front().argument = QStringLiteral("1");
    TrigEquation equation;
    TrigCommit::read(terms, QStringLiteral("-0,99999999999999999")).writeTo(equation);
    std::vector<double> multiples;
    for (const CertifiedTrigRoot& root : CertifiedTrigRoots::solve(equation.Typed, 12).roots) {
        multiples.push_back(root.piMultiple);
    }
    // The roots are compared as multiples of pi in ascending order. Each pair lies on both sides
    // of an even multiple: 2 - 1,424E-9 gives 1,999999998576 and 2 + 1,424E-9 gives
    // 2,000000001424.
    QCOMPARE(rootTexts(multiples), (QStringList{"-2,000000001424", "-1,999999998576", "-1,424E-9",
                                                "1,424E-9", "1,999999998576", "2,000000001424"}));
}

KURVINEL_TEST_MAIN(TestTrigCommit)
#include "tst_trigcommit.moc"
