/*
 * Drives the trigonometric equation dialog through TrigFixture with simulated clicks and typing,
 * and checks its limits of eighteen added terms and fifty sub-terms to a term, its layout in
 * pixels and the equation it writes on OK. Each test makes its own fixture and hands open() a
 * function that works the dialog; where a refusal is due, open() also gets the name of the message
 * to expect. Checks inside that function read the live dialog, those after open() the messages
 * shown or the committed equation. A failing QCOMPARE inside the function returns from it and not
 * from the test.
 */
#include "platform/widgets/gesturelabel.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/trig/input/trigfixture.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

// On a screen wide enough that the screen test never refuses: the dialog's
// own capacities, and layouts that a 1024 px screen cannot hold.

namespace {

// Width in pixels of the dialog with its own two terms and nothing added. An added term widens it
// by 190 and a sub-term by 75, so one of each gives 490 + 190 + 75 = 755.
constexpr int RestWidth = 490;
const QString FormError4 = QStringLiteral("FormError4");

// Terms are numbered from 1, so the loop takes in termCount() itself. The sum over the terms shows
// whether a sub-term has landed in another term than the one under test.
int subTermCount(const TrigFixture& fixture) {
    int count = 0;
    for (int term = 1; term <= fixture.probe.termCount(); ++term) {
        count += static_cast<int>(fixture.probe.subTerms(term).size());
    }
    return count;
}

} // namespace

// Lets QTest carry the kind through a data column and back out with QFETCH.
Q_DECLARE_METATYPE(ArgumentKind)

class TestTFormTrigWide : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nineteenthAddedTermIsRefused_data();
    void nineteenthAddedTermIsRefused();
    void fiftyFirstSubTermIsRefused_data();
    void fiftyFirstSubTermIsRefused();
    void fullDialogCommitsWithinTheRecord();
    void thirdTermFollowsASubTermBeforeIt();
    void freeBoxAddsAfterEverySubTermOfItsTerm();
};

void TestTFormTrigWide::initTestCase() {
    // The widest layout built here, 18 added terms and 50 sub-terms, takes 490 + 18 * 190 + 50 *
    // 75 = 7660 px and still fits. On a narrower screen the refusal could come from the screen
    // test instead of the capacity.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().width(), 8000);
}

void TestTFormTrigWide::nineteenthAddedTermIsRefused_data() {
    QTest::addColumn<QList<int>>("accepted");
    QTest::addColumn<int>("refused");
    // The parentheses make a list of eighteen ones, eighteen separate requests; the braces in the
    // next row make a list holding the single number 18.
    QTest::newRow("one at a time from the menu") << QList<int>(18, 1) << 1;
    QTest::newRow("eighteen at once, then one") << QList<int>{18} << 1;
    // 10 + 9 is one too many. The request is refused as a whole: the count stays at 10 and is not
    // filled up to 18.
    QTest::newRow("ten, then nine at once") << QList<int>{10} << 9;
    QTest::newRow("nineteen at once") << QList<int>{} << 19;
}

void TestTFormTrigWide::nineteenthAddedTermIsRefused() {
    QFETCH(QList<int>, accepted);
    QFETCH(int, refused);
    TrigFixture fixture;
    int added = 0;
    fixture.open(
        [&] {
            for (int count : accepted) {
                // A single term goes through the menu action and a larger number through the count
                // gesture, so both ways of adding meet the same limit.
                if (count == 1) {
                    Gesture::trigger(fixture.form, "N5");
                } else {
                    Gesture::addTerms(fixture.form, QString::number(count));
                }
                added += count;
            }
            QCOMPARE(fixture.probe.addedTermCount(), added);
            // Marks the last term before the refused request, so that the check below can tell
            // whether the mark outlives it. With nothing added yet, the last term is the dialog's
            // own term 2.
            Gesture::altClick(fixture.probe.label(fixture.probe.termCount(), TermPart::Function));
            const int width = fixture.form.width();
            const int left = fixture.form.geometry().x();
            if (refused == 1) {
                Gesture::trigger(fixture.form, "N5");
            } else {
                Gesture::addTerms(fixture.form, QString::number(refused));
            }
            QCOMPARE(fixture.probe.addedTermCount(), added);
            QCOMPARE(fixture.form.width(), width);
            QCOMPARE(fixture.form.geometry().x(), left);
            // The refused number must not stay behind in the entry box.
            QVERIFY(fixture.probe.named<QLineEdit>(QStringLiteral("EditK"))->text().isEmpty());
            QVERIFY(fixture.probe.mark(fixture.probe.termCount()));
        },
        {FormError4});
    QCOMPARE(fixture.messagesShown(), QStringList{FormError4});
    QVERIFY(fixture.script.unexpected().isEmpty());
    QCOMPARE(fixture.form.width(), RestWidth + 190 * added);
}

void TestTFormTrigWide::fiftyFirstSubTermIsRefused_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<ArgumentKind>("kind");
    QTest::newRow("X label") << "X label" << ArgumentKind::X;
    QTest::newRow("X label with Показательная") << "X label" << ArgumentKind::Exponential;
    QTest::newRow("X label with Свободный коэффициент")
        << "sub-term X label" << ArgumentKind::FreeCoefficient;
    // Here kind is the one chosen for the refused sub-term; the fifty before it are made as free
    // coefficients, so that there is a box to click.
    QTest::newRow("free-coefficient box") << "free box" << ArgumentKind::X;
}

void TestTFormTrigWide::fiftyFirstSubTermIsRefused() {
    QFETCH(QString, gesture);
    QFETCH(ArgumentKind, kind);
    TrigFixture fixture;
    fixture.open(
        [&] {
            Gesture::trigger(fixture.form, "N5");
            GestureLabel* xLabel = fixture.probe.label(3, TermPart::XLabel);
            // Term 3 is the one just added, since the dialog starts with terms 1 and 2.
            if (gesture == "free box") {
                fixture.probe.kindItem(3, ArgumentKind::FreeCoefficient)->trigger();
            }
            for (int subTerm = 1; subTerm <= 50; ++subTerm) {
                Gesture::ctrlClick(xLabel);
            }
            QCOMPARE(fixture.probe.subTerms(3).size(), std::size_t{50});
            QCOMPARE(fixture.form.width(), RestWidth + 190 + 50 * 75);
            // The kind is switched after the fiftieth sub-term, so the refusal is tried for the
            // kind of the row while the existing sub-terms keep theirs.
            fixture.probe.kindItem(3, kind)->trigger();
            if (gesture == "free box") {
                Gesture::ctrlClick(fixture.probe.subTerms(3).front().coefficient);
            } else if (gesture == "sub-term X label") {
                Gesture::ctrlClick(fixture.probe.subTerms(3).back().xLabel);
            } else {
                Gesture::ctrlClick(xLabel);
            }
            QCOMPARE(fixture.probe.subTerms(3).size(), std::size_t{50});
            QCOMPARE(fixture.form.width(), RestWidth + 190 + 50 * 75);
            // Other terms have room of their own.
            Gesture::ctrlClick(fixture.probe.named(QStringLiteral("Label2")));
            QCOMPARE(fixture.probe.subTerms(1).size(), std::size_t{1});
        },
        {FormError4});
    QCOMPARE(fixture.messagesShown(), QStringList{FormError4});
    QVERIFY(fixture.script.unexpected().isEmpty());
}

void TestTFormTrigWide::fullDialogCommitsWithinTheRecord() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::addTerms(fixture.form, "18");
        // Eighteen added terms and the dialog's own two make 20. The coefficient typed equals the
        // term number, so a value stored under a wrong index shows up.
        for (int term = 1; term <= 20; ++term) {
            Gesture::type(fixture.probe.box(term, TermPart::Coefficient), QString::number(term));
            Gesture::altClick(fixture.probe.label(term, TermPart::Function));
        }
        GestureLabel* xLabel = fixture.probe.label(20, TermPart::XLabel);
        for (int subTerm = 1; subTerm <= 50; ++subTerm) {
            Gesture::ctrlClick(xLabel);
            Gesture::type(fixture.probe.subTerms(20).back().coefficient, QString::number(subTerm));
        }
        Gesture::type(fixture.probe.box(20, TermPart::Argument), "-1");
        // Term 19 gets the Alt+click too but not this double click, and of the two only term 20 is
        // checked to be joined below.
        Gesture::doubleClick(fixture.probe.mark(20));
        Gesture::type(fixture.probe.named<QLineEdit>(QStringLiteral("EditC")), "9");
        fixture.probe.named<QPushButton>(QStringLiteral("ButtonOK"))->click();
    });
    QVERIFY(fixture.messagesShown().isEmpty());
    const TrigEquation& equation = fixture.equation;
    QVERIFY(equation.EquationReady);
    QCOMPARE(equation.ExtraTermCount, 18);
    QCOMPARE(equation.TermCoefficient.at(20), 20.0);
    // The free term is stored one place after the last term, at 21 for 20 terms.
    QCOMPARE(equation.TermCoefficient.at(21), 9.0);
    QCOMPARE(equation.freeTerm(), 9.0);
    // The term's own argument comes first and its 50 sub-terms follow, which makes 51. Index 1
    // therefore holds the -1 typed into the argument box, and index 51 the 50 typed into the last
    // sub-term.
    QCOMPARE(equation.ArgumentCount.at(20), 51);
    QCOMPARE(equation.ArgumentCoefficient.at(20, 1), -1.0);
    QCOMPARE(equation.ArgumentCoefficient.at(20, 51), 50.0);
    QCOMPARE(equation.ModulusSign.at(20), TrigEquation::ModulusPlus);
    QCOMPARE(equation.ModulusJoined.at(20), TrigEquation::Joined);
    QCOMPARE(equation.ModulusJoined.at(19), 0);
}

void TestTFormTrigWide::thirdTermFollowsASubTermBeforeIt() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::trigger(fixture.form, "N5");
        Gesture::trigger(fixture.form, "N5");
        Gesture::altClick(fixture.probe.label(4, TermPart::Function));
        // Label2 belongs to term 1, so this sub-term moves whatever lies to the right of it by 75
        // px, the mark of term 4 included.
        Gesture::ctrlClick(fixture.probe.named(QStringLiteral("Label2")));
        Gesture::trigger(fixture.form, "N5");
        QCOMPARE(fixture.probe.addedTermCount(), 3);
        QCOMPARE(fixture.probe.part(3, TermPart::Coefficient)->x(), 475);
        QCOMPARE(fixture.probe.part(4, TermPart::Coefficient)->x(), 665);
        QCOMPARE(fixture.probe.mark(4)->x(), 703);
        // Term 5 must start 190 px after term 4, at 665 + 190 = 855. Placed without regard to the
        // sub-term, it would start at 780 and overlap term 4.
        const int expected[TermPartCount] = {855, 893, 921, 945, 956, 993, 1007, 1033};
        for (int part = 0; part < TermPartCount; ++part) {
            QCOMPARE(fixture.probe.part(5, static_cast<TermPart>(part))->x(), expected[part]);
        }
        QCOMPARE(fixture.probe.named(QStringLiteral("EditC"))->x(), 1045);
        QCOMPARE(fixture.probe.named(QStringLiteral("Label15"))->x(), 1089);
        QCOMPARE(fixture.form.width(), RestWidth + 3 * 190 + 75);
    });
    QVERIFY(fixture.messagesShown().isEmpty());
}

void TestTFormTrigWide::freeBoxAddsAfterEverySubTermOfItsTerm() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::addTerms(fixture.form, "2");
        GestureLabel* xLabel = fixture.probe.label(4, TermPart::XLabel);
        Gesture::ctrlClick(xLabel);
        fixture.probe.kindItem(4, ArgumentKind::FreeCoefficient)->trigger();
        Gesture::ctrlClick(xLabel);
        Gesture::ctrlClick(xLabel);
        // The click is on the second sub-term's box, yet the new one has to come fourth, after the
        // third, and not next to the box clicked.
        Gesture::ctrlClick(fixture.probe.subTerms(4).at(1).coefficient);
        const auto subTerms = fixture.probe.subTerms(4);
        QCOMPARE(subTerms.size(), std::size_t{4});
        QCOMPARE(subTerms.at(1).kind, SubTermKind::FreeCoefficient);
        QCOMPARE(subTerms.at(3).kind, SubTermKind::X);
        // Three sub-terms of 75 px stand before the fourth, hence 3 * 75 in its place; the width
        // below counts four, 300 px.
        QCOMPARE(subTerms.at(3).coefficient->x(), 579 + 192 + 3 * 75);
        QCOMPARE(subTermCount(fixture), 4);
        QCOMPARE(fixture.form.width(), RestWidth + 380 + 300);
    });
}

KURVINEL_TEST_MAIN(TestTFormTrigWide)
#include "tst_tformtrigwide.moc"
