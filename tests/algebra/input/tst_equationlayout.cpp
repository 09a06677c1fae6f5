#include "algebra/input/equationlayout.h"
#include "tests/support/testmain.h"

Q_DECLARE_METATYPE(FractionState)

namespace {

// The moves of a fraction, as a test names them.
enum class Move { Open, CloseWithText, CloseEmpty, Expand };

CentredStep apply(EquationLayout& layout, int position, Move move) {
    switch (move) {
    case Move::Open:
        return layout.openFraction(position);
    case Move::CloseWithText:
        return layout.closeFraction(position, true);
    case Move::CloseEmpty:
        return layout.closeFraction(position, false);
    case Move::Expand:
        return layout.expandFraction(position);
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Move)

class TestEquationLayout : public QObject {
    Q_OBJECT
private slots:
    void fractionInSlotAMovesWhatFollows();
    void fractionInSlotDMovesOnlyTheEnd();
    void fractionMoves_data();
    void fractionMoves();
    void firstRowTakesSlotDsPlace();
    void twoRowsFollowAFractionBefore_data();
    void twoRowsFollowAFractionBefore();
    void rowFractionMovesOnlyWhatFollowsIt();
    void denominatorWidensByItsInnerTerms();
    void removingTheLastRowGivesBackAllItTook();
    void slotDKeepsItsStateAcrossRows();
    void capacitiesHold();
};

void TestEquationLayout::fractionInSlotAMovesWhatFollows() {
    EquationLayout layout;
    const CentredStep step = layout.openFraction(SlotA);
    QCOMPARE(step.width, FractionWidth);
    QCOMPARE(step.left, -20);
    QCOMPARE(step.centred, 20);

    QCOMPARE(layout.x(SlotA, TermElement::XLabel), 107);
    QCOMPARE(layout.x(SlotA, TermElement::Exponent), 121);
    QCOMPARE(layout.x(SlotA, TermElement::Numerator), 24);
    QCOMPARE(layout.x(SlotA, TermElement::Slash), 61);
    QCOMPARE(layout.x(SlotA, TermElement::Denominator), 68);
    QCOMPARE(layout.x(SlotA, TermElement::Dots), 40);
    QCOMPARE(layout.labelDisplacement(SlotA), 40);

    QCOMPARE(layout.x(SlotB, TermElement::Coefficient), 147);
    QCOMPARE(layout.x(SlotB, TermElement::XLabel), 192);
    QCOMPARE(layout.x(SlotC, TermElement::Exponent), 287);
    QCOMPARE(layout.x(layout.slotD(), TermElement::Coefficient), 313);
    QCOMPARE(layout.x(layout.slotD(), TermElement::Dots), 329);
    QCOMPARE(layout.equalsZeroX(), 365);
    QCOMPARE(layout.growth().widthGain(), 40);
    QCOMPARE(layout.growth().leftShift(), -20);
}

void TestEquationLayout::fractionInSlotDMovesOnlyTheEnd() {
    EquationLayout layout;
    layout.openFraction(layout.slotD());
    QCOMPARE(layout.x(layout.slotD(), TermElement::Coefficient), 273);
    QCOMPARE(layout.x(layout.slotD(), TermElement::Slash), 309);
    QCOMPARE(layout.x(layout.slotD(), TermElement::Denominator), 316);
    QCOMPARE(layout.x(SlotC, TermElement::Exponent), 247);
    QCOMPARE(layout.equalsZeroX(), 365);
}

void TestEquationLayout::fractionMoves_data() {
    QTest::addColumn<QList<Move>>("before");
    QTest::addColumn<Move>("move");
    QTest::addColumn<FractionState>("state");
    QTest::addColumn<int>("delta");

    using L = QList<Move>;
    QTest::newRow("open a fresh term") << L{} << Move::Open << FractionState::Shown << 40;
    QTest::newRow("open again while shown")
        << L{Move::Open} << Move::Open << FractionState::Shown << 0;
    QTest::newRow("close with text")
        << L{Move::Open} << Move::CloseWithText << FractionState::Collapsed << -40;
    QTest::newRow("close empty") << L{Move::Open} << Move::CloseEmpty << FractionState::Emptied
                                 << -40;
    QTest::newRow("open while collapsed")
        << L{Move::Open, Move::CloseWithText} << Move::Open << FractionState::Collapsed << 0;
    QTest::newRow("expand collapsed")
        << L{Move::Open, Move::CloseWithText} << Move::Expand << FractionState::Shown << 40;
    QTest::newRow("reopen emptied")
        << L{Move::Open, Move::CloseEmpty} << Move::Open << FractionState::Shown << 40;
    QTest::newRow("expand emptied")
        << L{Move::Open, Move::CloseEmpty} << Move::Expand << FractionState::Emptied << 0;
    QTest::newRow("expand shown") << L{Move::Open} << Move::Expand << FractionState::Shown << 0;
    QTest::newRow("expand a fresh term") << L{} << Move::Expand << FractionState::None << 0;
    QTest::newRow("close a fresh term") << L{} << Move::CloseWithText << FractionState::None << 0;
    QTest::newRow("close collapsed")
        << L{Move::Open, Move::CloseWithText} << Move::CloseEmpty << FractionState::Collapsed << 0;
}

void TestEquationLayout::fractionMoves() {
    QFETCH(QList<Move>, before);
    QFETCH(Move, move);
    QFETCH(FractionState, state);
    QFETCH(int, delta);

    EquationLayout layout;
    for (Move earlier : before) {
        apply(layout, SlotB, earlier);
    }
    const int widthBefore = layout.growth().widthGain();
    const CentredStep step = apply(layout, SlotB, move);
    QCOMPARE(layout.term(SlotB).fraction, state);
    QCOMPARE(step.width, delta);
    QCOMPARE(layout.growth().widthGain(), widthBefore + delta);
    const int extraWidth = state == FractionState::Shown ? FractionWidth : 0;
    QCOMPARE(layout.term(SlotB).extraWidth, extraWidth);
    QCOMPARE(layout.x(SlotC, TermElement::Coefficient), 191 + extraWidth);
}

void TestEquationLayout::firstRowTakesSlotDsPlace() {
    EquationLayout layout;
    const CentredStep step = layout.appendRow();
    QCOMPARE(layout.rowCount(), 1);
    QCOMPARE(layout.slotD(), 5);
    QCOMPARE(layout.x(4, TermElement::Coefficient), 273);
    QCOMPARE(layout.x(4, TermElement::XLabel), 317);
    QCOMPARE(layout.x(4, TermElement::Exponent), 331);
    QCOMPARE(layout.x(layout.slotD(), TermElement::Coefficient), 357);
    QCOMPARE(layout.equalsZeroX(), 409);
    QCOMPARE(step.width, 84);
    QCOMPARE(step.left, -42);
    QCOMPARE(step.centred, 42);
}

void TestEquationLayout::twoRowsFollowAFractionBefore_data() {
    QTest::addColumn<bool>("fractionInB");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("widthGain");
    QTest::newRow("fresh dialog") << false << 0 << 168;
    QTest::newRow("fraction shown in B") << true << 40 << 208;
}

void TestEquationLayout::twoRowsFollowAFractionBefore() {
    QFETCH(bool, fractionInB);
    QFETCH(int, shift);
    QFETCH(int, widthGain);
    EquationLayout layout;
    if (fractionInB) {
        layout.openFraction(SlotB);
    }
    layout.appendRow();
    layout.appendRow();
    QCOMPARE(layout.x(4, TermElement::Coefficient), 273 + shift);
    QCOMPARE(layout.x(5, TermElement::Coefficient), 357 + shift);
    QCOMPARE(layout.x(4, TermElement::XLabel), 317 + shift);
    QCOMPARE(layout.x(5, TermElement::XLabel), 401 + shift);
    QCOMPARE(layout.x(4, TermElement::Exponent), 331 + shift);
    QCOMPARE(layout.x(5, TermElement::Exponent), 415 + shift);
    QCOMPARE(layout.x(layout.slotD(), TermElement::Coefficient), 441 + shift);
    QCOMPARE(layout.equalsZeroX(), 493 + shift);
    QCOMPARE(layout.growth().widthGain(), widthGain);
    QCOMPARE(layout.growth().leftShift(), -widthGain / 2);
}

void TestEquationLayout::rowFractionMovesOnlyWhatFollowsIt() {
    EquationLayout layout;
    layout.appendRow();
    layout.appendRow();
    layout.openFraction(4);
    QCOMPARE(layout.x(4, TermElement::Coefficient), 273);
    QCOMPARE(layout.x(4, TermElement::Numerator), 273);
    QCOMPARE(layout.x(4, TermElement::Slash), 311);
    QCOMPARE(layout.x(4, TermElement::Denominator), 318);
    QCOMPARE(layout.x(4, TermElement::Dots), 283);
    QCOMPARE(layout.x(4, TermElement::XLabel), 357);
    QCOMPARE(layout.x(5, TermElement::Coefficient), 397);
    QCOMPARE(layout.x(layout.slotD(), TermElement::Coefficient), 481);
    QCOMPARE(layout.equalsZeroX(), 533);
}

void TestEquationLayout::denominatorWidensByItsInnerTerms() {
    EquationLayout layout;
    QVERIFY(layout.hangDenominator(SlotA));
    QVERIFY(!layout.hangDenominator(SlotA));
    QCOMPARE(layout.growth().widthGain(), 0);
    QCOMPARE(layout.addInnerTerm(SlotA).width, 84);
    QCOMPARE(layout.addInnerTerm(SlotA).width, 84);
    QCOMPARE(layout.term(SlotA).innerTermCount, 3);
    QCOMPARE(layout.x(SlotA, TermElement::XLabel), 67);
    QCOMPARE(layout.x(SlotB, TermElement::Coefficient), 107 + 168);
    QCOMPARE(layout.x(layout.slotD(), TermElement::Coefficient), 273 + 168);
    QCOMPARE(layout.equalsZeroX(), 325 + 168);
    QCOMPARE(layout.growth().widthGain(), 168);

    // A denominator under D widens only the end of the line.
    QVERIFY(layout.hangDenominator(layout.slotD()));
    layout.addInnerTerm(layout.slotD());
    QCOMPARE(layout.x(layout.slotD(), TermElement::Coefficient), 273 + 168);
    QCOMPARE(layout.equalsZeroX(), 325 + 168 + 84);

    QCOMPARE(layout.removeDenominator(SlotA).width, -168);
    QVERIFY(!layout.term(SlotA).hasDenominator());
    QCOMPARE(layout.equalsZeroX(), 325 + 84);
    QCOMPARE(layout.addInnerTerm(SlotA).width, 0);
}

void TestEquationLayout::removingTheLastRowGivesBackAllItTook() {
    EquationLayout layout;
    layout.appendRow();
    layout.appendRow();
    layout.openFraction(5);
    layout.hangDenominator(5);
    layout.addInnerTerm(5);
    const CentredStep step = layout.removeLastRow();
    QCOMPARE(step.width, -(84 + 40 + 84));
    QCOMPARE(step.left, 104);
    QCOMPARE(layout.rowCount(), 1);
    QCOMPARE(layout.x(layout.slotD(), TermElement::Coefficient), 357);
    QCOMPARE(layout.equalsZeroX(), 409);
    QCOMPARE(layout.growth().widthGain(), 84);

    // A row appended after it starts fresh.
    layout.appendRow();
    QCOMPARE(layout.term(5).fraction, FractionState::None);
    QVERIFY(!layout.term(5).hasDenominator());
}

void TestEquationLayout::slotDKeepsItsStateAcrossRows() {
    EquationLayout layout;
    layout.openFraction(layout.slotD());
    layout.hangDenominator(layout.slotD());
    layout.appendRow();
    QCOMPARE(layout.term(layout.slotD()).fraction, FractionState::Shown);
    QVERIFY(layout.term(layout.slotD()).hasDenominator());
    QCOMPARE(layout.term(4).fraction, FractionState::None);
    QCOMPARE(layout.labelDisplacement(layout.slotD()), 40);
    layout.removeLastRow();
    QCOMPARE(layout.slotD(), 4);
    QCOMPARE(layout.term(layout.slotD()).fraction, FractionState::Shown);
    QVERIFY(layout.term(layout.slotD()).hasDenominator());
    QCOMPARE(layout.removeLastRow().width, 0);
}

void TestEquationLayout::capacitiesHold() {
    EquationLayout layout;
    for (int row = 1; row <= MaxRowCount; ++row) {
        QVERIFY(layout.canAppendRow());
        layout.appendRow();
    }
    QVERIFY(!layout.canAppendRow());
    QCOMPARE(layout.appendRow().width, 0);
    QCOMPARE(layout.rowCount(), MaxRowCount);
    QCOMPARE(layout.termCount(), MaxTermCount);
    QCOMPARE(layout.equalsZeroX(), 325 + 84 * MaxRowCount);

    layout.hangDenominator(SlotA);
    for (int inner = 2; inner <= MaxInnerTermCount; ++inner) {
        layout.addInnerTerm(SlotA);
    }
    QCOMPARE(layout.addInnerTerm(SlotA).width, 0);
    QCOMPARE(layout.term(SlotA).innerTermCount, MaxInnerTermCount);
}

KURVINEL_TEST_MAIN(TestEquationLayout)
#include "tst_equationlayout.moc"
