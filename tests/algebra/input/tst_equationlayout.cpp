/*
 * Checks the pixel layout of an equation line: operations are applied to a new EquationLayout, and
 * the positions, widths and states it then reports are compared. Terms count from 1 in line order,
 * A, B and C first, then the rows, and D last, so D's position has to be asked for again when a
 * row comes or goes. The larger tables write operations as words, which run replays and
 * positionNamed resolves. The expected numbers rest on two widths: 84 for a row or an added inner
 * term, and 40 for a shown fraction.
 */
#include "algebra/input/equationlayout.h"
#include "tests/support/testmain.h"

Q_DECLARE_METATYPE(FractionState)

namespace {

// The moves of a fraction, as a test names them.
enum class Move { Open, CloseWithText, CloseEmpty, Expand };

// Hands back the step that the layout reports, so that a table case can check the width of its
// last move. The two closing moves differ only in the flag passed on; the cases expect it to
// decide between Collapsed and Emptied.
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

// A term named as a test writes it: "A", "B", "C", "D" or the row's TermPosition.
int positionNamed(const EquationLayout& layout, const QString& name) {
    // Index 2 of the list, "C", becomes position 3. "D" is resolved at the moment of the call: 4
    // without rows, 5 after one. Any other name is read as a number, and a text that is no number
    // gives 0.
    static const QStringList Fixed = {"A", "B", "C"};
    if (Fixed.contains(name)) {
        return static_cast<int>(Fixed.indexOf(name)) + 1;
    }
    return name == QStringLiteral("D") ? layout.slotD() : name.toInt();
}

// Runs operations written as "open B", "hang A", "inner A", "free A", "kind A
// 2", "mark B", "drop A", "row", "remove row", "remove rows", "drop all".
void run(EquationLayout& layout, const QStringList& operations) {
    for (const QString& operation : operations) {
        const QStringList words = operation.split(QLatin1Char(' '));
        const QString& verb = words.front();
        // Operations without a term are matched first, because the branch at the end reads a
        // second word as the name of a term, and "row" has none.
        if (verb == QStringLiteral("row")) {
            layout.appendRow();
        } else if (operation == QStringLiteral("remove row")) {
            layout.removeLastRow();
        } else if (operation == QStringLiteral("remove rows")) {
            layout.removeAllRows();
        } else if (operation == QStringLiteral("drop all")) {
            layout.removeAllDenominators();
        } else {
            // The position is worked out anew for each operation, so "D" in a later operation
            // already counts the rows that earlier ones added.
            const int position = positionNamed(layout, words.at(1));
            if (verb == QStringLiteral("open")) {
                layout.openFraction(position);
            } else if (verb == QStringLiteral("hang")) {
                layout.hangDenominator(position);
            } else if (verb == QStringLiteral("inner")) {
                layout.addInnerTerm(position);
            } else if (verb == QStringLiteral("free")) {
                // The kind is chosen just before adding, since the layout falls back to the
                // X-power kind after a free coefficient has been added.
                layout.chooseInnerTermKind(position, InnerTermKind::FreeCoefficient);
                layout.addInnerTerm(position);
            } else if (verb == QStringLiteral("mark")) {
                layout.toggleChainMark(position);
            } else if (verb == QStringLiteral("drop")) {
                layout.removeDenominator(position);
            } else {
                // A misspelt operation ends the run rather than leaving the case to compare an
                // untouched layout. Operations that the layout refuses are different: their
                // results are ignored here, so a table can include them.
                qFatal("unknown operation %s", qPrintable(operation));
            }
        }
    }
}

// The marks of every term in line order, "m" for marked and "-" otherwise.
QString marks(const EquationLayout& layout) {
    QString shown;
    // One character is written per term, so the length of the text also checks the number of
    // terms: 4 without rows, 6 with two.
    for (int position = 1; position <= layout.termCount(); ++position) {
        shown += layout.term(position).chainMarked ? QLatin1Char('m') : QLatin1Char('-');
    }
    return shown;
}

} // namespace

// The macro must stand at global scope and after the definition of Move, so it comes once the
// unnamed namespace is closed. It registers the type for the table columns and QFETCH.
Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(DenominatorElement)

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

    void denominatorPlaces_data();
    void denominatorPlaces();
    void kindsDecideWhatIsAdded();
    void chainMarks_data();
    void chainMarks();
    void markedTermTakesNoDenominator();
    void removingAllRowsKeepsSlotD();
    void removingAllDenominatorsGivesBackTheirWidth();
};

// A's numerator takes the place of its coefficient at 24, and all that stands to the right of the
// fraction moves by 40: A's X label from 67 to 107, B's coefficient from 107 to 147, and the end
// of the line from 325 to 365.
void TestEquationLayout::fractionInSlotAMovesWhatFollows() {
    EquationLayout layout;
    const CentredStep step = layout.openFraction(SlotA);
    QCOMPARE(step.width, FractionWidth);
    // The gain is split evenly about the centre: 40 of width moves the left edge by -20, and
    // centred is the other half, 20.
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

// D is the last term, so its fraction has only the end of the line to push, from 325 to 365. C's
// exponent stays at 247 and D's own coefficient at 273.
void TestEquationLayout::fractionInSlotDMovesOnlyTheEnd() {
    EquationLayout layout;
    layout.openFraction(layout.slotD());
    QCOMPARE(layout.x(layout.slotD(), TermElement::Coefficient), 273);
    QCOMPARE(layout.x(layout.slotD(), TermElement::Slash), 309);
    QCOMPARE(layout.x(layout.slotD(), TermElement::Denominator), 316);
    QCOMPARE(layout.x(SlotC, TermElement::Exponent), 247);
    QCOMPARE(layout.equalsZeroX(), 365);
}

// Each case replays the moves in "before" and then makes one more, whose state and width change
// are compared. The width changes only when the fraction enters or leaves Shown, by 40 or -40; a
// move that does not apply leaves the state alone and reports 0.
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
    // A collapsed fraction still holds its text and comes back only by Expand; an emptied one
    // comes back only by Open. The next cases pair each state with both moves.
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
    // Measured after the earlier moves, so that delta covers the last one alone. For "expand
    // collapsed", opening and closing bring the gain back to 0, and expanding makes it 40.
    const int widthBefore = layout.growth().widthGain();
    const CentredStep step = apply(layout, SlotB, move);
    QCOMPARE(layout.term(SlotB).fraction, state);
    QCOMPARE(step.width, delta);
    QCOMPARE(layout.growth().widthGain(), widthBefore + delta);
    // The extra width must depend on the state and not on the path to it: C's coefficient stands
    // at 231 while B's fraction is shown and at 191 in every other state.
    const int extraWidth = state == FractionState::Shown ? FractionWidth : 0;
    QCOMPARE(layout.term(SlotB).extraWidth, extraWidth);
    QCOMPARE(layout.x(SlotC, TermElement::Coefficient), 191 + extraWidth);
}

// The new row gets position 4 and the place at 273 that D held, while D becomes term 5 and moves
// by 84 to 357. The end goes from 325 to 409, and the left edge by half of 84.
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

// Two rows gain 2 * 84 = 168. With B's fraction open before them, each place checked lies 40
// further right and the gain is 208.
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
    // The left shift follows the total gain, not just the latest step: -84 in the first case, -104
    // in the second.
    QCOMPARE(layout.growth().leftShift(), -widthGain / 2);
}

// Row 4 keeps its own start at 273, and its X label moves from 317 to 357. Row 5, D and the end of
// the line each move by 40 as well.
void TestEquationLayout::rowFractionMovesOnlyWhatFollowsIt() {
    EquationLayout layout;
    layout.appendRow();
    layout.appendRow();
    layout.openFraction(4);
    QCOMPARE(layout.x(4, TermElement::Coefficient), 273);
    QCOMPARE(layout.x(4, TermElement::Numerator), 273);
    // The offsets inside a fraction depend on the kind of term. From the start of the numerator
    // the slash is 38 px away in a row, 37 in A and 36 in D, so one set of offsets cannot serve
    // them all.
    QCOMPARE(layout.x(4, TermElement::Slash), 311);
    QCOMPARE(layout.x(4, TermElement::Denominator), 318);
    QCOMPARE(layout.x(4, TermElement::Dots), 283);
    QCOMPARE(layout.x(4, TermElement::XLabel), 357);
    QCOMPARE(layout.x(5, TermElement::Coefficient), 397);
    QCOMPARE(layout.x(layout.slotD(), TermElement::Coefficient), 481);
    QCOMPARE(layout.equalsZeroX(), 533);
}

// The first inner term fits under the term as it stands, so hanging a denominator gains nothing;
// each further inner term adds 84. Three inner terms therefore gain 168, which moves B but not A's
// own X label.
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

    // Removing A's denominator gives back just its own 168, and the 84 gained under D stays.
    // Without a denominator there is nothing to extend, so the next call reports a width of 0.
    QCOMPARE(layout.removeDenominator(SlotA).width, -168);
    QVERIFY(!layout.term(SlotA).hasDenominator());
    QCOMPARE(layout.equalsZeroX(), 325 + 84);
    QCOMPARE(layout.addInnerTerm(SlotA).width, 0);
}

// Row 5 took 84 for itself, 40 for its fraction and 84 for its second inner term, 208 in all.
// Removing it must return the whole sum, so the left edge moves back right by 104.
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

// D's state has to travel with D and not stay at a fixed position: adding a row moves it from 4 to
// 5, and the new row at 4 must start without a fraction or denominator.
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
    // With no rows left the call changes nothing and reports 0.
    QCOMPARE(layout.removeLastRow().width, 0);
}

// Going one past either capacity is refused with a step of width 0, and the counts stay at their
// maximum.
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
    // Starts at 2 because hanging the denominator already supplies the first inner term.
    for (int inner = 2; inner <= MaxInnerTermCount; ++inner) {
        layout.addInnerTerm(SlotA);
    }
    QCOMPARE(layout.addInnerTerm(SlotA).width, 0);
    QCOMPARE(layout.term(SlotA).innerTermCount, MaxInnerTermCount);
}

void TestEquationLayout::denominatorPlaces_data() {
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QString>("term");
    QTest::addColumn<DenominatorElement>("element");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("x");

    using S = QStringList;
    const auto bar = DenominatorElement::Bar;
    const auto box = DenominatorElement::Coefficient;
    const auto label = DenominatorElement::XLabel;
    const auto exponent = DenominatorElement::Exponent;
    const auto free = DenominatorElement::FreeCoefficient;
    // Under A the box, X label, bar and exponent of the first inner term stand at 24, 68, 71 and
    // 81. The places in the cases below are reached from these by adding widths, except under D.
    QTest::newRow("bar under A") << S{"hang A"} << "A" << bar << 1 << 71;
    QTest::newRow("box under A") << S{"hang A"} << "A" << box << 1 << 24;
    QTest::newRow("X under A") << S{"hang A"} << "A" << label << 1 << 68;
    QTest::newRow("exponent under A") << S{"hang A"} << "A" << exponent << 1 << 81;
    QTest::newRow("second X under A") << S{"hang A", "inner A"} << "A" << label << 2 << 152;
    QTest::newRow("third box under A")
        << S{"hang A", "inner A", "inner A"} << "A" << box << 3 << 192;
    // The free box takes the second place, 84 further on, plus its 9 px: 117 where an ordinary box
    // would stand at 108.
    QTest::newRow("free box 9 px right of a box")
        << S{"hang A", "free A"} << "A" << free << 2 << 24 + 84 + 9;
    QTest::newRow("bar keeps its place when A widens")
        << S{"hang A", "inner A"} << "A" << bar << 1 << 71;
    // Each term further right adds 84, so the bar goes from 71 under A to 155 under B. A fraction
    // in A or in B itself adds another 40.
    QTest::newRow("bar under B") << S{"hang B"} << "B" << bar << 1 << 155;
    QTest::newRow("B after A's fraction") << S{"open A", "hang B"} << "B" << bar << 1 << 195;
    QTest::newRow("B under its own fraction") << S{"open B", "hang B"} << "B" << box << 1 << 148;
    QTest::newRow("C after A's three inner terms")
        << S{"hang A", "inner A", "inner A", "hang C"} << "C" << label << 1 << 236 + 168;
    QTest::newRow("bar under a row") << S{"row", "hang 4"} << "4" << bar << 1 << 323;
    // D has a base of its own: its bar is at 283, while a row at the same position 4 has its bar
    // at 323.
    QTest::newRow("bar under D") << S{"hang D"} << "D" << bar << 1 << 283;
    QTest::newRow("box under D") << S{"hang D"} << "D" << box << 1 << 276;
    QTest::newRow("D's bar follows a row") << S{"hang D", "row"} << "D" << bar << 1 << 283 + 84;
    QTest::newRow("D's bar under its fraction") << S{"open D", "hang D"} << "D" << bar << 1 << 323;
    // The row took 84 for itself and 84 for its second inner term; removing it must return both
    // for D's bar to be back at 283.
    QTest::newRow("D's bar back after the row goes")
        << S{"row", "hang 4", "inner 4", "hang D", "remove row"} << "D" << bar << 1 << 283;
}

void TestEquationLayout::denominatorPlaces() {
    QFETCH(QStringList, operations);
    QFETCH(QString, term);
    QFETCH(DenominatorElement, element);
    QFETCH(int, inner);
    QFETCH(int, x);
    EquationLayout layout;
    run(layout, operations);
    // The name is resolved after all operations have run, so "D" means its final position.
    QCOMPARE(layout.denominatorX(positionNamed(layout, term), element, inner), x);
}

void TestEquationLayout::kindsDecideWhatIsAdded() {
    EquationLayout layout;
    QVERIFY(!layout.addsInnerTerm(SlotB));
    QCOMPARE(layout.addInnerTerm(SlotB).width, 0);
    layout.hangDenominator(SlotB);
    QCOMPARE(layout.term(SlotB).nextKind, InnerTermKind::XPower);
    QVERIFY(layout.canChooseFreeCoefficient(SlotB));

    // These kinds can be chosen but add nothing: the step is 0 and the count stays at 1. Neither
    // choice may stop the free coefficient from being chosen afterwards.
    for (InnerTermKind inert : {InnerTermKind::Exponential, InnerTermKind::Logarithm}) {
        layout.chooseInnerTermKind(SlotB, inert);
        QVERIFY(!layout.addsInnerTerm(SlotB));
        QCOMPARE(layout.addInnerTerm(SlotB).width, 0);
        QCOMPARE(layout.term(SlotB).innerTermCount, 1);
    }

    layout.chooseInnerTermKind(SlotB, InnerTermKind::FreeCoefficient);
    QCOMPARE(layout.addInnerTerm(SlotB).width, TermPitch);
    QCOMPARE(layout.term(SlotB).innerTermCount, 2);
    // The free coefficient became the second inner term, so its index is 2. From then on a further
    // one is refused, and the index must not move when more X-power terms are added.
    QVERIFY(layout.isFreeCoefficient(SlotB, 2));
    QVERIFY(!layout.isFreeCoefficient(SlotB, 1));
    QCOMPARE(layout.term(SlotB).nextKind, InnerTermKind::XPower);
    QVERIFY(!layout.canChooseFreeCoefficient(SlotB));

    // A second free coefficient cannot be chosen: the next term is an X-power one.
    layout.chooseInnerTermKind(SlotB, InnerTermKind::FreeCoefficient);
    QCOMPARE(layout.term(SlotB).nextKind, InnerTermKind::XPower);
    layout.addInnerTerm(SlotB);
    QVERIFY(!layout.isFreeCoefficient(SlotB, 3));
    QCOMPARE(layout.term(SlotB).freeIndex, 2);

    // A new denominator starts over.
    layout.removeDenominator(SlotB);
    layout.hangDenominator(SlotB);
    QVERIFY(layout.canChooseFreeCoefficient(SlotB));
    QCOMPARE(layout.term(SlotB).innerTermCount, 1);
}

// A mark needs a left neighbour that has a denominator or is itself marked, and a term with its
// own denominator takes none. The expected text has one character per term, so "-mm-" means that B
// and C are marked.
void TestEquationLayout::chainMarks_data() {
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QString>("marks");

    using S = QStringList;
    QTest::newRow("no neighbour to lean on") << S{"mark B", "mark C", "mark D"} << "----";
    QTest::newRow("A takes no mark") << S{"hang B", "mark A"} << "----";
    QTest::newRow("B leans on A's denominator") << S{"hang A", "mark B"} << "-m--";
    QTest::newRow("C leans on marked B") << S{"hang A", "mark B", "mark C"} << "-mm-";
    QTest::newRow("C skips no term") << S{"hang A", "mark C"} << "----";
    QTest::newRow("a term with a denominator takes none")
        << S{"hang A", "hang B", "mark B"} << "----";
    // "mark" toggles, so the second "mark B" takes B's mark away, and C, which leaned on it, loses
    // its mark too. The run to the right ends at the first unmarked term.
    QTest::newRow("unmarking runs on") << S{"hang A", "mark B", "mark C", "mark B"} << "----";
    QTest::newRow("unmarking from the middle")
        << S{"hang A", "mark B", "mark C", "mark C"} << "-m--";
    QTest::newRow("unmarking stops at the first unmarked")
        << S{"hang A", "mark B", "hang C", "mark D", "mark B"} << "---m";
    QTest::newRow("dropping a denominator clears its chain")
        << S{"hang A", "mark B", "mark C", "mark D", "drop A"} << "----";
    QTest::newRow("dropping stops at the first unmarked")
        << S{"hang A", "mark B", "hang C", "mark D", "drop A"} << "---m";
    QTest::newRow("D's denominator has no chain")
        << S{"hang A", "mark B", "hang D", "drop D"} << "-m--";
    QTest::newRow("marks run through the rows")
        << S{"hang C", "row", "row", "mark 4", "mark 5", "mark D"} << "---mmm";
    QTest::newRow("D leans on the last row") << S{"row", "hang 4", "mark D"} << "----m";
    // The new row comes in as term 4, unmarked, between C and D. D keeps its mark at position 5,
    // so a mark is not checked again when a row is inserted.
    QTest::newRow("adding a row keeps D's mark") << S{"hang C", "mark D", "row"} << "----m";
    // Removing row 5 takes away the neighbour that D leaned on and clears D's mark, while row 4
    // keeps its own: six terms become the five of "---m-".
    QTest::newRow("removing the last row clears D's mark")
        << S{"hang C", "row", "row", "mark 4", "mark 5", "mark D", "remove row"} << "---m-";
    // B's mark goes as well, although it leans on A and not on a row.
    QTest::newRow("removing the rows clears every mark")
        << S{"hang A", "mark B", "row", "hang 4", "mark D", "remove rows"} << "----";
    QTest::newRow("removing the denominators clears every mark")
        << S{"hang A", "mark B", "mark C", "row", "hang 4", "mark D", "drop all"} << "-----";
}

void TestEquationLayout::chainMarks() {
    QFETCH(QStringList, operations);
    QFETCH(QString, marks);
    EquationLayout layout;
    run(layout, operations);
    // The fetched variable hides the function of the same name, hence the explicit global scope.
    QCOMPARE(::marks(layout), marks);
    // Marks widen nothing.
    for (int position = 1; position <= layout.termCount(); ++position) {
        // Only inner terms after the first gain width: three would give 2 * 84 = 168. The
        // operations in this table add none, so a marked or hung term must report 0.
        QCOMPARE(layout.gainedWidth(position),
                 layout.term(position).hasDenominator()
                     ? TermPitch * (layout.term(position).innerTermCount - 1)
                     : 0);
    }
}

// The mark on B already ties it to A's denominator, so it can take none of its own. C is neither
// marked nor provided with a denominator, so it still can.
void TestEquationLayout::markedTermTakesNoDenominator() {
    EquationLayout layout;
    run(layout, {"hang A", "mark B"});
    QVERIFY(!layout.canHangDenominator(SlotB));
    QVERIFY(!layout.hangDenominator(SlotB));
    QVERIFY(!layout.term(SlotB).hasDenominator());
    QVERIFY(!layout.hangDenominator(SlotA));
    QVERIFY(layout.hangDenominator(SlotC));
}

// Rows 4, 5 and 6 are added and D moves to 7. The rows hold 3 * 84 for themselves, plus 40 and 84
// for the fraction and second inner term of row 5; row 6's single inner term gained nothing. That
// makes 376 to give back.
void TestEquationLayout::removingAllRowsKeepsSlotD() {
    EquationLayout layout;
    run(layout, {"open A", "row", "row", "row", "open 5", "hang 5", "inner 5", "hang 6", "open D",
                 "hang D", "inner D"});
    const int gainBefore = layout.growth().widthGain();
    const CentredStep step = layout.removeAllRows();
    QCOMPARE(step.width, -(3 * 84 + 40 + 84));
    QCOMPARE(layout.growth().widthGain(), gainBefore + step.width);
    QCOMPARE(layout.rowCount(), 0);
    QCOMPARE(layout.slotD(), 4);
    QCOMPARE(layout.term(4).fraction, FractionState::Shown);
    QCOMPARE(layout.term(4).innerTermCount, 2);
    QVERIFY(layout.hasDenominators());
    QCOMPARE(layout.x(layout.slotD(), TermElement::Numerator), 273 + 40);
    QCOMPARE(layout.denominatorX(layout.slotD(), DenominatorElement::Bar), 283 + 40 + 40);
    // What remains is A's fraction, D's fraction and D's second inner term: 40 + 40 + 84 = 164,
    // which puts the end at 489.
    QCOMPARE(layout.equalsZeroX(), 325 + 40 + 40 + 84);

    // New rows start with nothing of the old ones.
    layout.appendRow();
    layout.appendRow();
    QCOMPARE(layout.term(5).fraction, FractionState::None);
    QVERIFY(!layout.term(4).hasDenominator());
    QVERIFY(!layout.term(5).hasDenominator());
    QVERIFY(layout.term(layout.slotD()).hasDenominator());
}

// Only the added inner terms give width back: 168 under A and 84 under D. The denominator under
// row 4 has a single inner term and returns nothing, so the step is -252 and the left edge moves
// right by 126.
void TestEquationLayout::removingAllDenominatorsGivesBackTheirWidth() {
    EquationLayout layout;
    QVERIFY(!layout.hasDenominators());
    run(layout, {"hang A", "inner A", "inner A", "row", "hang 4", "hang D", "inner D", "open B"});
    QVERIFY(layout.hasDenominators());
    QCOMPARE(layout.growth().widthGain(), 168 + 84 + 84 + 40);
    const CentredStep step = layout.removeAllDenominators();
    QCOMPARE(step.width, -(168 + 84));
    QCOMPARE(step.left, 126);
    QVERIFY(!layout.hasDenominators());
    // The row and B's open fraction keep their widths, which puts the end at 325 + 84 + 40 = 449.
    QCOMPARE(layout.equalsZeroX(), 325 + 84 + 40);
    QVERIFY(layout.hangDenominator(SlotA));
    QCOMPARE(layout.term(SlotA).innerTermCount, 1);
}

// The test class is declared in a source file, so the moc output included next has to be compiled
// along with it.
KURVINEL_TEST_MAIN(TestEquationLayout)
#include "tst_equationlayout.moc"
