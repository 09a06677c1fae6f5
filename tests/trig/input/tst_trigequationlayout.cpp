/*
 * Checks the arithmetic that places an equation line of two fixed terms and up to 18 added ones
 * while terms, sub-terms and marks come and go. A change to terms or sub-terms returns its step,
 * with the width gained or lost and the shifts that go with it, and the layout's dialog width and
 * the x places further right move by that same width. Terms and sub-terms are numbered from 1. A
 * refused change gives a step of width 0, or an empty list where steps come as a list. The test
 * slots share no layout, so none depends on another having run.
 */
#include "tests/support/testmain.h"
#include "trig/input/trigequationlayout.h"

#include <QList>

// The data tables keep their values as QVariant, which has to know both types. The declarations
// belong at global scope, ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(TermPart)
Q_DECLARE_METATYPE(MarkState)

namespace {

constexpr int First = 1;
constexpr int Second = 2;
// Terms 1 and 2 are there from the start, so an added term n has the number n + 2. A test must
// call addTerms before it uses this one.
constexpr int FirstAdded = 3;

// Marks on the first three terms, the second and third joined to the one before.
TrigEquationLayout joinedRun() {
    TrigEquationLayout layout;
    // A fresh layout ends at term 2, so term 3 is added before the loop marks it.
    layout.addTerms(1);
    for (int term = First; term <= FirstAdded; ++term) {
        layout.addMark(term);
    }
    // A double click joins a mark when the term before has one too, which is why the loop above
    // marks all three first. The run ends as Present, Joined, Joined.
    layout.doubleClickMark(Second);
    layout.doubleClickMark(FirstAdded);
    return layout;
}

} // namespace

class TestTrigEquationLayout : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once per
    // row, so the two names must stay in step.
    void freshLineStandsAtTheDesignPlaces_data();
    void freshLineStandsAtTheDesignPlaces();
    void addedTermsFollowAtTheirPitch_data();
    void addedTermsFollowAtTheirPitch();
    void subTermTakesThePlaceOfTheBracket_data();
    void subTermTakesThePlaceOfTheBracket();
    void subTermOnTermOneMovesEverythingAfterIt();
    void subTermsOfAnAddedTermFollowTheirPitch();
    void stepsOfTheGrowAndShrinkTable_data();
    void stepsOfTheGrowAndShrinkTable();
    void removingTheLastTermGivesBackAllItTook();
    void removingAllAddedTermsKeepsTheFixedSubTerms();
    void freeCoefficientIsKeptOncePerTerm();
    void capacitiesHold();
    void marksStandOverTheirFunctions();
    void markIsAddedOnce();
    void joiningNeedsAMarkBefore();
    void removingAMarkWalksThroughJoinedMarks_data();
    void removingAMarkWalksThroughJoinedMarks();
};

// The fixed terms are spelled out box by box because they keep no common pitch: term 2 starts 192
// px after term 1 (208 - 16), not 190, and the function stands 37 px after the coefficient in term
// 1 but 38 px in term 2.
void TestTrigEquationLayout::freshLineStandsAtTheDesignPlaces_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<TermPart>("part");
    QTest::addColumn<int>("x");
    QTest::newRow("EditA") << First << TermPart::Coefficient << 16;
    QTest::newRow("Label9") << First << TermPart::Function << 53;
    QTest::newRow("Edit10") << First << TermPart::FunctionExponent << 82;
    QTest::newRow("Label4") << First << TermPart::OpenBracket << 106;
    QTest::newRow("Edit1") << First << TermPart::Argument << 117;
    QTest::newRow("Label2") << First << TermPart::XLabel << 156;
    QTest::newRow("Edit100") << First << TermPart::XExponent << 168;
    QTest::newRow("Label6") << First << TermPart::CloseBracket << 194;
    QTest::newRow("EditB") << Second << TermPart::Coefficient << 208;
    QTest::newRow("Label3") << Second << TermPart::Function << 246;
    QTest::newRow("Edit20") << Second << TermPart::FunctionExponent << 275;
    QTest::newRow("Label5") << Second << TermPart::OpenBracket << 298;
    QTest::newRow("Edit2") << Second << TermPart::Argument << 309;
    QTest::newRow("Label7") << Second << TermPart::XLabel << 346;
    QTest::newRow("Edit200") << Second << TermPart::XExponent << 360;
    QTest::newRow("Label8") << Second << TermPart::CloseBracket << 386;
}

void TestTrigEquationLayout::freshLineStandsAtTheDesignPlaces() {
    QFETCH(int, term);
    QFETCH(TermPart, part);
    QFETCH(int, x);
    const TrigEquationLayout layout;
    QCOMPARE(layout.x(term, part), x);
    // With nothing added, the free term stands at 400. This is also where the first added term
    // will start, pushing the free term on by 190.
    QCOMPARE(layout.freeTermX(), 400);
    QCOMPARE(layout.equalsZeroX(), 444);
    QCOMPARE(layout.dialogWidth(), 490);
    QCOMPARE(layout.addedTermCount(), 0);
}

// Offsets count from the coefficient box of the added term itself. They come close to those of
// term 2 without matching them: the function exponent is at 66 here and at 275 - 208 = 67 there.
void TestTrigEquationLayout::addedTermsFollowAtTheirPitch_data() {
    QTest::addColumn<TermPart>("part");
    QTest::addColumn<int>("offset");
    QTest::newRow("coefficient") << TermPart::Coefficient << 0;
    QTest::newRow("function") << TermPart::Function << 38;
    QTest::newRow("function exponent") << TermPart::FunctionExponent << 66;
    QTest::newRow("(") << TermPart::OpenBracket << 90;
    QTest::newRow("argument") << TermPart::Argument << 101;
    QTest::newRow("X") << TermPart::XLabel << 138;
    QTest::newRow("x exponent") << TermPart::XExponent << 152;
    QTest::newRow(")") << TermPart::CloseBracket << 178;
}

void TestTrigEquationLayout::addedTermsFollowAtTheirPitch() {
    QFETCH(TermPart, part);
    QFETCH(int, offset);
    TrigEquationLayout layout;
    // Three terms added in one call come back as a single step of 3 * 190 = 570, not as three
    // steps.
    const CentredStep step = layout.addTerms(3);
    QCOMPARE(step.width, 570);
    QCOMPARE(layout.addedTermCount(), 3);
    for (int added = 1; added <= 3; ++added) {
        // The third added term is term 5 and starts at 400 + 190 * 2 = 780, so its argument box,
        // at offset 101, stands at 881.
        QCOMPARE(layout.x(added + 2, part), 400 + 190 * (added - 1) + offset);
    }
    QCOMPARE(layout.freeTermX(), 970);
    QCOMPARE(layout.equalsZeroX(), 1014);
}

// The gap between the old closing bracket and the new sub-term differs by term. Term 2 has its
// bracket at 386 and its first sub-term at 385, hence -1, while added terms gain 2 px with each
// further term: 1, 3, 5.
void TestTrigEquationLayout::subTermTakesThePlaceOfTheBracket_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("rightOfBracket");
    QTest::newRow("term 1") << First << 1;
    QTest::newRow("term 2") << Second << -1;
    QTest::newRow("added term 1") << 3 << 1;
    QTest::newRow("added term 2") << 4 << 3;
    QTest::newRow("added term 3") << 5 << 5;
}

void TestTrigEquationLayout::subTermTakesThePlaceOfTheBracket() {
    QFETCH(int, term);
    QFETCH(int, rightOfBracket);
    TrigEquationLayout layout;
    layout.addTerms(3);
    // A sub-term on term 1 first, so that the offsets take part as well.
    layout.addSubTerm(First, SubTermKind::X);
    for (int subTerm = 1; subTerm <= 2; ++subTerm) {
        // Read before the sub-term is added, since adding it moves the bracket on by 75. In the
        // row for term 1 the first pass reads 269, finds the new sub-term at 270 and the bracket
        // at 344.
        const int bracket = layout.x(term, TermPart::CloseBracket);
        layout.addSubTerm(term, SubTermKind::X);
        // The count after adding is the number of the newest sub-term.
        QCOMPARE(layout.subTermX(term, layout.term(term).subTermCount()), bracket + rightOfBracket);
        QCOMPARE(layout.x(term, TermPart::CloseBracket), bracket + 75);
    }
}

void TestTrigEquationLayout::subTermOnTermOneMovesEverythingAfterIt() {
    TrigEquationLayout layout;
    layout.addTerms(1);
    layout.addTerms(1);
    layout.addMark(Second);
    layout.addMark(FirstAdded);
    layout.addSubTerm(First, SubTermKind::X);

    // Inside a sub-term the X label stands 39 px and the exponent 51 px after the coefficient. The
    // argument box of term 1 keeps its 117, because the new room opens at the bracket and moves
    // what lies to the right of it.
    QCOMPARE(layout.subTermX(First, 1, SubTermPart::Coefficient), 195);
    QCOMPARE(layout.subTermX(First, 1, SubTermPart::XLabel), 234);
    QCOMPARE(layout.subTermX(First, 1, SubTermPart::Exponent), 246);
    QCOMPARE(layout.x(First, TermPart::Argument), 117);
    QCOMPARE(layout.x(First, TermPart::CloseBracket), 269);
    QCOMPARE(layout.x(Second, TermPart::Coefficient), 283);
    QCOMPARE(layout.markX(Second), 323);
    QCOMPARE(layout.x(3, TermPart::Coefficient), 475);
    QCOMPARE(layout.x(4, TermPart::Coefficient), 665);
    QCOMPARE(layout.markX(3), 513);
    QCOMPARE(layout.signBoxX(3), 517);
    QCOMPARE(layout.freeTermX(), 855);
    QCOMPARE(layout.equalsZeroX(), 899);

    // A third term follows the others with the same 75 px.
    layout.addTerms(1);
    QCOMPARE(layout.x(5, TermPart::Coefficient), 855);
    QCOMPARE(layout.x(5, TermPart::CloseBracket), 1033);
    QCOMPARE(layout.freeTermX(), 1045);
    QCOMPARE(layout.dialogWidth(), 490 + 3 * 190 + 75);
}

void TestTrigEquationLayout::subTermsOfAnAddedTermFollowTheirPitch() {
    TrigEquationLayout layout;
    layout.addTerms(2);
    layout.addSubTerm(4, SubTermKind::X);
    layout.addSubTerm(4, SubTermKind::FreeCoefficient);
    layout.addSubTerm(4, SubTermKind::X);
    // Term 4 starts at 590 with its bracket at 768, so its first sub-term is at 768 + 3 = 771 and
    // the next ones follow every 75 px. A free coefficient takes the same room as an X sub-term.
    // Term 3, to the left, does not move.
    QCOMPARE(layout.subTermX(4, 1), 771);
    QCOMPARE(layout.subTermX(4, 2), 846);
    QCOMPARE(layout.subTermX(4, 3, SubTermPart::Exponent), 921 + 51);
    QCOMPARE(layout.x(4, TermPart::CloseBracket), 768 + 225);
    QCOMPARE(layout.x(3, TermPart::CloseBracket), 578);
    QCOMPARE(layout.freeTermX(), 780 + 225);
}

void TestTrigEquationLayout::stepsOfTheGrowAndShrinkTable_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("centred");
    // The shifts are half the width, cut toward zero: 75 gives 37 and -75 gives -37, not -38.
    // Adding and then removing a sub-term therefore leaves no drift of a pixel.
    QTest::newRow("one sub-term added") << "add sub-term" << 75 << -37 << 37;
    QTest::newRow("one sub-term removed") << "remove sub-term" << -75 << 37 << -37;
    QTest::newRow("one term added") << "add 1" << 190 << -95 << 95;
    QTest::newRow("three terms added at once") << "add 3" << 570 << -285 << 285;
    QTest::newRow("no term added") << "add 0" << 0 << 0 << 0;
    QTest::newRow("one term removed") << "remove term" << -190 << 95 << -95;
}

void TestTrigEquationLayout::stepsOfTheGrowAndShrinkTable() {
    QFETCH(QString, change);
    QFETCH(int, width);
    QFETCH(int, left);
    QFETCH(int, centred);
    TrigEquationLayout layout;
    layout.addTerms(1);
    // The sub-term sits on term 2, not on the added term 3. That gives the removal row something
    // to take away and leaves term 3 bare, so that removing it yields a single step.
    layout.addSubTerm(Second, SubTermKind::X);
    const int widthBefore = layout.dialogWidth();
    const int centredBefore = layout.growth().centredShift();

    CentredStep step;
    if (change == "add sub-term") {
        step = layout.addSubTerm(First, SubTermKind::X);
    } else if (change == "remove sub-term") {
        step = layout.removeLastSubTerm(Second);
    } else if (change == "remove term") {
        const std::vector<CentredStep> steps = layout.removeLastTerm();
        QCOMPARE(steps.size(), std::size_t{1});
        step = steps.front();
    } else {
        // The last character of the row's text is the number of terms, so "add 3" adds three and
        // "add 0" expects a step of zeros. A count of two digits would not fit this form.
        step = layout.addTerms(change.back().digitValue());
    }
    QCOMPARE(step.width, width);
    QCOMPARE(step.left, left);
    QCOMPARE(step.centred, centred);
    QCOMPARE(layout.dialogWidth(), widthBefore + width);
    QCOMPARE(layout.growth().centredShift(), centredBefore + centred);
}

void TestTrigEquationLayout::removingTheLastTermGivesBackAllItTook() {
    TrigEquationLayout layout;
    layout.addSubTerm(First, SubTermKind::X);
    // Taken with one sub-term already on term 1, so the later comparison shows a return to this
    // state and not merely to zero.
    const CentredGrowth before = layout.growth();
    layout.addTerms(2);
    layout.addSubTerm(4, SubTermKind::X);
    layout.addSubTerm(4, SubTermKind::FreeCoefficient);
    layout.addSubTerm(4, SubTermKind::X);
    layout.addMark(4);

    // Term 4 gives back its three sub-terms first and then itself, one step for each. Separate
    // steps matter for the shift: three times 37 is 111, as when they were added, while half of
    // 225 in one go would be 112.
    const std::vector<CentredStep> steps = layout.removeLastTerm();
    QCOMPARE(steps.size(), std::size_t{4});
    for (int subTerm = 0; subTerm < 3; ++subTerm) {
        QCOMPARE(steps.at(subTerm).width, -75);
        QCOMPARE(steps.at(subTerm).left, 37);
    }
    QCOMPARE(steps.back().width, -190);
    QCOMPARE(layout.addedTermCount(), 1);
    QCOMPARE(layout.freeTermX(), 400 + 190 + 75);

    layout.removeLastTerm();
    // The two terms came in one step of 380 and left in two of 190. Half of each is a whole
    // number, so the shifts cancel exactly: 190 against 95 + 95.
    QCOMPARE(layout.growth().widthGain(), before.widthGain());
    QCOMPARE(layout.growth().leftShift(), before.leftShift());
    QCOMPARE(layout.growth().centredShift(), before.centredShift());
    // The two fixed terms cannot be removed, so with no added term left the call does nothing and
    // the sub-term of term 1 still counts in the width, 490 + 75 = 565.
    QVERIFY(layout.removeLastTerm().empty());
    QCOMPARE(layout.dialogWidth(), 565);

    // A term added again starts afresh.
    layout.addTerms(1);
    QCOMPARE(layout.term(FirstAdded).subTermCount(), 0);
    QVERIFY(!layout.term(FirstAdded).hasMark());
}

void TestTrigEquationLayout::removingAllAddedTermsKeepsTheFixedSubTerms() {
    TrigEquationLayout layout;
    layout.addSubTerm(Second, SubTermKind::FreeCoefficient);
    layout.addTerms(3);
    layout.addSubTerm(5, SubTermKind::X);
    layout.addMark(First);
    layout.addMark(FirstAdded);

    // One step of -75 gives back the sub-term of term 5, then a single step of -570 takes all
    // three terms. Sub-terms of the fixed terms stay, but their marks go.
    const std::vector<CentredStep> steps = layout.removeAddedTerms();
    QCOMPARE(steps.size(), std::size_t{2});
    QCOMPARE(steps.back().width, -570);
    QCOMPARE(steps.back().left, 285);
    QCOMPARE(layout.addedTermCount(), 0);
    QCOMPARE(layout.term(Second).subTermCount(), 1);
    QCOMPARE(layout.term(Second).freePosition(), 1);
    QVERIFY(!layout.term(First).hasMark());
    QCOMPARE(layout.dialogWidth(), 565);
    QCOMPARE(layout.freeTermX(), 475);
    // addMark returns false for a term that already has a mark, so true here confirms that the old
    // one was cleared.
    QVERIFY(layout.addMark(First));
}

void TestTrigEquationLayout::freeCoefficientIsKeptOncePerTerm() {
    TrigEquationLayout layout;
    layout.addSubTerm(First, SubTermKind::X);
    layout.addSubTerm(First, SubTermKind::FreeCoefficient);
    // freePosition is the place of the free coefficient among the sub-terms, counted from 1, with
    // 0 for none. Here it follows one X sub-term and gets 2.
    QCOMPARE(layout.term(First).freePosition(), 2);
    const CentredStep refused = layout.addSubTerm(First, SubTermKind::FreeCoefficient);
    QCOMPARE(refused.width, 0);
    QCOMPARE(layout.term(First).subTermCount(), 2);

    layout.addSubTerm(First, SubTermKind::X);
    // Sub-terms leave from the end. The first removal takes the X behind the free coefficient and
    // the position stays 2; the next takes the free coefficient itself and resets it to 0.
    layout.removeLastSubTerm(First);
    QCOMPARE(layout.term(First).freePosition(), 2);
    layout.removeLastSubTerm(First);
    QCOMPARE(layout.term(First).freePosition(), 0);
    QCOMPARE(layout.term(First).subTerm(1), SubTermKind::X);
    layout.removeLastSubTerm(First);
    QCOMPARE(layout.removeLastSubTerm(First).width, 0);
    QCOMPARE(layout.dialogWidth(), 490);
}

void TestTrigEquationLayout::capacitiesHold() {
    TrigEquationLayout layout;
    // The line holds 20 terms, 2 fixed and 18 added. A negative count is refused, while 0 is
    // accepted even when the line is full.
    QVERIFY(layout.canAddTerms(18));
    QVERIFY(!layout.canAddTerms(19));
    QVERIFY(!layout.canAddTerms(-1));
    layout.addTerms(17);
    QVERIFY(layout.canAddTerms(1));
    QVERIFY(!layout.canAddTerms(2));
    // Adding is all or nothing: with room for one term, a request for two adds none.
    QCOMPARE(layout.addTerms(2).width, 0);
    QCOMPARE(layout.addedTermCount(), 17);
    layout.addTerms(1);
    QVERIFY(!layout.canAddTerms(1));
    QVERIFY(layout.canAddTerms(0));

    for (int subTerm = 1; subTerm <= 50; ++subTerm) {
        QVERIFY(layout.canAddSubTerm(20));
        layout.addSubTerm(20, SubTermKind::X);
    }
    QVERIFY(!layout.canAddSubTerm(20));
    QCOMPARE(layout.addSubTerm(20, SubTermKind::X).width, 0);
    QCOMPARE(layout.term(20).subTermCount(), 50);
    // The limit of 50 sub-terms applies to a single term, so the full term 20 takes nothing away
    // from term 19.
    QVERIFY(layout.canAddSubTerm(19));
}

void TestTrigEquationLayout::marksStandOverTheirFunctions() {
    TrigEquationLayout layout;
    layout.addTerms(2);
    // The sign box stands 4 px right of its mark. The mark keeps close to the function label: 1 px
    // past it in term 1, 2 px in term 2 and level with it in added terms, as 400 + 38 = 438.
    QCOMPARE(layout.markX(First), 54);
    QCOMPARE(layout.signBoxX(First), 58);
    QCOMPARE(layout.markX(Second), 248);
    QCOMPARE(layout.signBoxX(Second), 252);
    QCOMPARE(layout.markX(3), 438);
    QCOMPARE(layout.markX(4), 628);
    layout.addSubTerm(First, SubTermKind::X);
    layout.addSubTerm(3, SubTermKind::X);
    // A term's own sub-terms lie right of its function and leave its mark alone, so term 3 moves
    // by the 75 px of term 1 only, while term 4 moves by both: 628 + 150 = 778.
    QCOMPARE(layout.markX(First), 54);
    QCOMPARE(layout.markX(Second), 323);
    QCOMPARE(layout.markX(3), 513);
    QCOMPARE(layout.markX(4), 778);
    QCOMPARE(layout.signBoxX(4), 782);
}

void TestTrigEquationLayout::markIsAddedOnce() {
    TrigEquationLayout layout;
    QVERIFY(layout.addMark(First));
    QVERIFY(!layout.addMark(First));
    QCOMPARE(layout.term(First).mark(), MarkState::Present);
    // Term 1 has nothing before it to join.
    QCOMPARE(layout.doubleClickMark(First), MarkChange::None);
    QCOMPARE(layout.term(First).mark(), MarkState::Present);
}

void TestTrigEquationLayout::joiningNeedsAMarkBefore() {
    TrigEquationLayout layout;
    // Both ends are needed: first term 2 has no mark of its own, then it has one but term 1 does
    // not. Either way the state stays as it was.
    QCOMPARE(layout.doubleClickMark(Second), MarkChange::None);
    layout.addMark(Second);
    QCOMPARE(layout.doubleClickMark(Second), MarkChange::None);
    QCOMPARE(layout.term(Second).mark(), MarkState::Present);

    layout.addMark(First);
    QCOMPARE(layout.doubleClickMark(Second), MarkChange::Joined);
    QCOMPARE(layout.term(Second).mark(), MarkState::Joined);
    layout.addTerms(1);
    layout.addMark(FirstAdded);
    // A joined mark before is a mark as well.
    QCOMPARE(layout.doubleClickMark(FirstAdded), MarkChange::Joined);
    // A double click on a joined mark undoes the join and leaves the mark standing.
    QCOMPARE(layout.doubleClickMark(Second), MarkChange::Unjoined);
    QCOMPARE(layout.term(Second).mark(), MarkState::Present);
}

// Removing a mark frees the joined marks that follow it, since they have lost what they were
// joined to. Marks before it stay as they are, so taking out the end of the run leaves term 2
// joined.
void TestTrigEquationLayout::removingAMarkWalksThroughJoinedMarks_data() {
    QTest::addColumn<int>("removed");
    QTest::addColumn<QList<int>>("unjoined");
    QTest::addColumn<QList<MarkState>>("after");
    using States = QList<MarkState>;
    QTest::newRow("the first of the run")
        << First << QList<int>{2, 3}
        << States{MarkState::Absent, MarkState::Present, MarkState::Present};
    QTest::newRow("the middle of the run")
        << Second << QList<int>{3}
        << States{MarkState::Present, MarkState::Absent, MarkState::Present};
    QTest::newRow("the end of the run")
        << FirstAdded << QList<int>{}
        << States{MarkState::Present, MarkState::Joined, MarkState::Absent};
}

void TestTrigEquationLayout::removingAMarkWalksThroughJoinedMarks() {
    QFETCH(int, removed);
    QFETCH(QList<int>, unjoined);
    QFETCH(QList<MarkState>, after);
    TrigEquationLayout layout = joinedRun();
    // A mark of its own after the run ends every walk.
    layout.addTerms(1);
    layout.addMark(4);
    // The first double click joins the mark to term 3 and the second frees it again, so it ends as
    // Present and the walk must stop in front of it.
    layout.doubleClickMark(4);
    layout.doubleClickMark(4);

    const std::vector<int> walked = layout.removeMark(removed);
    QCOMPARE(QList<int>(walked.begin(), walked.end()), unjoined);
    for (int term = First; term <= FirstAdded; ++term) {
        // The list counts from 0 and terms from 1.
        QCOMPARE(layout.term(term).mark(), after.at(term - 1));
    }
    QCOMPARE(layout.term(4).mark(), MarkState::Present);
    // With the mark gone, a second removal has nothing to free.
    QVERIFY(layout.removeMark(removed).empty());
}

KURVINEL_TEST_MAIN(TestTrigEquationLayout)
#include "tst_trigequationlayout.moc"
