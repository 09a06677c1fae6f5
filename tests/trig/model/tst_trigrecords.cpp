/*
 * Checks the plain records behind the trigonometric tab: the equation's tables, the history of
 * drawn graphs and the workspace that holds both. Their slots are numbered from 1. The numbers of
 * terms, argument items and graphs are kept beside the tables, and the tests show that the methods
 * go by those counts rather than by what lies in the slots past them. Each test builds a fresh
 * record, so none depends on another.
 */
#include "tests/support/testmain.h"
#include "trig/model/trigequation.h"
#include "trig/model/trigplothistory.h"
#include "trig/model/trigworkspace.h"

#include <memory>
#include <stdexcept>

class TestTrigRecords : public QObject {
    Q_OBJECT
private slots:
    void equationTablesRefuseSlotsBeyondCapacity();
    void freeTermFollowsTheCommittedTerms_data();
    void freeTermFollowsTheCommittedTerms();
    void slotAfterTheLastTermIsNeverJoined();
    void argumentItemsAreNumberedWithoutGaps();
    void argumentItemsStopAtCapacity();
    void resetTermClearsAllButTheFunctionKind();
    void historyRecordsColoursInDrawingOrder();
    void historyRefusesOnlyRecordedColours();
    void historyStopsRecordingWhenFull();
    void workspaceStartsWithoutEquationOrGraphs();
};

void TestTrigRecords::equationTablesRefuseSlotsBeyondCapacity() {
    // The last valid slot differs by table: 100 for terms and argument items, 20 for powers and 50
    // for the modulus fields. Writing to each last slot first shows that no capacity is one too
    // small.
    auto equation = std::make_unique<TrigEquation>();
    equation->TermCoefficient.at(100) = 1.0;
    equation->FunctionKind.at(100) = TrigEquation::Ctg;
    equation->ArgumentCount.at(100) = 1;
    equation->FunctionPower.at(20) = 2.0;
    equation->ModulusSign.at(50) = TrigEquation::ModulusMinus;
    equation->ModulusJoined.at(50) = TrigEquation::Joined;
    equation->ArgumentCoefficient.at(100, 100) = 3.0;
    equation->ArgumentExponent.at(100, 100) = 4.0;
    QCOMPARE(equation->ArgumentCoefficient.at(100, 100), 3.0);
    QCOMPARE(equation->ArgumentExponent.at(100, 100), 4.0);

    QVERIFY_THROWS_EXCEPTION(std::out_of_range, equation->TermCoefficient.at(101));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, equation->FunctionKind.at(101));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, equation->ArgumentCount.at(101));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, equation->FunctionPower.at(21));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, equation->ModulusSign.at(51));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, equation->ModulusJoined.at(51));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, equation->ArgumentCoefficient.at(100, 101));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, equation->ArgumentExponent.at(101, 100));
    // Slot 0 is out of range as well and does not stand for the first element.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, equation->TermCoefficient.at(0));
}

void TestTrigRecords::freeTermFollowsTheCommittedTerms_data() {
    QTest::addColumn<int>("extraTerms");
    QTest::addColumn<int>("slot");
    QTest::newRow("no added terms: slot 3") << 0 << 3;
    QTest::newRow("one added term: slot 4") << 1 << 4;
    // The slot is extraTerms + 3, because two terms are present from the start and the free term
    // follows the last one. Slot 21 therefore means 18 added terms, 20 terms in all, which is also
    // the capacity of FunctionPower.
    QTest::newRow("most added terms: slot 21") << TrigEquation::MaxExtraTerms << 21;
}

void TestTrigRecords::freeTermFollowsTheCommittedTerms() {
    QFETCH(int, extraTerms);
    QFETCH(int, slot);
    auto equation = std::make_unique<TrigEquation>();
    equation->ExtraTermCount = extraTerms;
    equation->setFreeTerm(-0.5);
    QCOMPARE(equation->TermCoefficient.at(slot), -0.5);
    // The last term's own coefficient must stay untouched; a free term stored one slot too low
    // would overwrite it.
    QCOMPARE(equation->TermCoefficient.at(slot - 1), 0.0);
    QCOMPARE(equation->freeTerm(), -0.5);
    // The free term is not counted as a term: with one added term it sits in slot 4 while
    // termCount() is 3.
    QCOMPARE(equation->termCount(), slot - 1);
}

void TestTrigRecords::slotAfterTheLastTermIsNeverJoined() {
    auto equation = std::make_unique<TrigEquation>();
    equation->ModulusJoined.at(2) = TrigEquation::Joined;
    // Slot 3 is flagged although the equation has two terms; the flag must be ignored until
    // ExtraTermCount makes slot 3 a term.
    equation->ModulusJoined.at(3) = TrigEquation::Joined;
    QVERIFY(!equation->isJoined(1));
    QVERIFY(equation->isJoined(2));
    QVERIFY(!equation->isJoined(3));
    equation->ExtraTermCount = 1;
    QVERIFY(equation->isJoined(3));
}

void TestTrigRecords::argumentItemsAreNumberedWithoutGaps() {
    auto equation = std::make_unique<TrigEquation>();
    QVERIFY(equation->appendArgumentItem(2, 3.0, 1.0));
    // An exponent of 0 makes a constant item, since x^0 is 1: the two calls build the argument 3x
    // + 5.
    QVERIFY(equation->appendArgumentItem(2, 5.0, 0.0));
    QCOMPARE(equation->ArgumentCount.at(2), 2);
    QCOMPARE(equation->ArgumentCoefficient.at(2, 1), 3.0);
    QCOMPARE(equation->ArgumentExponent.at(2, 1), 1.0);
    QCOMPARE(equation->ArgumentCoefficient.at(2, 2), 5.0);
    QCOMPARE(equation->ArgumentExponent.at(2, 2), 0.0);
    QCOMPARE(equation->ArgumentCount.at(1), 0);
}

void TestTrigRecords::argumentItemsStopAtCapacity() {
    auto equation = std::make_unique<TrigEquation>();
    for (int item = 1; item <= TrigEquation::ArgumentSlots; ++item) {
        // Each coefficient equals its item number, so the 100.0 expected below shows that the
        // refused item did not overwrite the last slot.
        QVERIFY(equation->appendArgumentItem(1, item, 1.0));
    }
    QVERIFY(!equation->appendArgumentItem(1, -7.0, 2.0));
    QCOMPARE(equation->ArgumentCount.at(1), TrigEquation::ArgumentSlots);
    QCOMPARE(equation->ArgumentCoefficient.at(1, TrigEquation::ArgumentSlots), 100.0);
    // Nor may the refused item spill into the first item of the next term.
    QCOMPARE(equation->ArgumentCoefficient.at(2, 1), 0.0);
}

void TestTrigRecords::resetTermClearsAllButTheFunctionKind() {
    auto equation = std::make_unique<TrigEquation>();
    equation->TermCoefficient.at(2) = 4.0;
    equation->FunctionKind.at(2) = TrigEquation::Tg;
    equation->FunctionPower.at(2) = 3.0;
    equation->ModulusSign.at(2) = TrigEquation::ModulusPlus;
    equation->ModulusJoined.at(2) = TrigEquation::Joined;
    equation->appendArgumentItem(2, 2.0, 3.0);
    equation->appendArgumentItem(2, 6.0, 0.5);
    // Slot 1 is filled to show that resetting slot 2 leaves its neighbour alone.
    equation->TermCoefficient.at(1) = 9.0;

    equation->resetTerm(2);

    QCOMPARE(equation->TermCoefficient.at(2), 0.0);
    QCOMPARE(equation->FunctionPower.at(2), 0.0);
    QCOMPARE(equation->ModulusSign.at(2), TrigEquation::NoModulus);
    QCOMPARE(equation->ModulusJoined.at(2), 0);
    QCOMPARE(equation->ArgumentCount.at(2), 0);
    // The argument tables must be cleared too, beyond the first item, and not just the count set
    // to 0.
    QCOMPARE(equation->ArgumentCoefficient.at(2, 2), 0.0);
    QCOMPARE(equation->ArgumentExponent.at(2, 2), 0.0);
    // The function kind survives a reset, so code that reuses the slot has to set it if it needs
    // another one.
    QCOMPARE(equation->FunctionKind.at(2), TrigEquation::Tg);
    QCOMPARE(equation->TermCoefficient.at(1), 9.0);
}

void TestTrigRecords::historyRecordsColoursInDrawingOrder() {
    TrigPlotHistory history;
    QVERIFY(history.append(Colors::Red));
    QVERIFY(history.append(rgbColor(10, 20, 30)));
    QCOMPARE(history.TrigGraphCount, 2);
    QCOMPARE(history.Entries.at(1).Color, Colors::Red);
    QCOMPARE(history.Entries.at(2).Color, rgbColor(10, 20, 30));
    QCOMPARE(history.latestColor(), rgbColor(10, 20, 30));
}

void TestTrigRecords::historyRefusesOnlyRecordedColours() {
    TrigPlotHistory history;
    // The empty slots hold 0, black, which no graph has used yet.
    QVERIFY(!history.hasColor(Colors::Black));
    history.append(Colors::Red);
    QVERIFY(history.hasColor(Colors::Red));
    QVERIFY(!history.hasColor(Colors::Black));
    // Colours are compared exactly: a nearly equal red counts as a different colour.
    QVERIFY(!history.hasColor(rgbColor(254, 0, 0)));
}

void TestTrigRecords::historyStopsRecordingWhenFull() {
    TrigPlotHistory history;
    for (int graph = 1; graph <= TrigPlotHistory::GraphSlots; ++graph) {
        QVERIFY(!history.isFull());
        QVERIFY(history.append(rgbColor(graph, 0, 0)));
    }
    QVERIFY(history.isFull());
    // A full history refuses the entry and returns false, but still remembers the colour for
    // latestColor(); hasColor() goes by the recorded entries and so does not know it.
    QVERIFY(!history.append(Colors::White));
    QCOMPARE(history.TrigGraphCount, TrigPlotHistory::GraphSlots);
    QVERIFY(!history.hasColor(Colors::White));
    QVERIFY(history.hasColor(rgbColor(TrigPlotHistory::GraphSlots, 0, 0)));
    // The graph drawn beyond the table is the latest all the same.
    QCOMPARE(history.latestColor(), Colors::White);
}

void TestTrigRecords::workspaceStartsWithoutEquationOrGraphs() {
    const auto workspace = std::make_unique<TrigWorkspace>();
    QVERIFY(!workspace->Equation.EquationReady);
    // A fresh equation already counts two terms, so termCount() cannot tell whether one was
    // entered; EquationReady does.
    QCOMPARE(workspace->Equation.termCount(), 2);
    QCOMPARE(workspace->PlotHistory.TrigGraphCount, 0);
    QVERIFY(!workspace->TrigColorChosen);
    // Not red: a first solve without a chosen colour switches to red itself.
    QCOMPARE(workspace->TrigGraphColor, rgbColor(10, 10, 10));
}

KURVINEL_TEST_MAIN(TestTrigRecords)
#include "tst_trigrecords.moc"
