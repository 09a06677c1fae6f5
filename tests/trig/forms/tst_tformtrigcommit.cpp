#include "platform/widgets/gesturelabel.h"
#include "tests/support/controls.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/trig/forms/tformtrigsteps.h"
#include "tests/trig/model/trigterms.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointF>
#include <QPushButton>

// The trigonometric input dialog's OK, Cancel and clearing: what reaches the record.
class TestTFormTrigCommit : public QObject {
    Q_OBJECT
private slots:
    void commitWritesTheRecord_data();
    void commitWritesTheRecord();
    void badSignsBlockTheCommit_data();
    void badSignsBlockTheCommit();
    void textThatIsNoNumberChangesNothing_data();
    void textThatIsNoNumberChangesNothing();
    void onlyCommittedTermsReachTheSolver_data();
    void onlyCommittedTermsReachTheSolver();
    void closingButtonsClearWhenAsked_data();
    void closingButtonsClearWhenAsked();
    void clearAllEmptiesEveryBoxAndKeepsTheShape();
    void removeCoefficientsDropsAddedTermsAndMarks();
};

void TestTFormTrigCommit::commitWritesTheRecord_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("term");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("power");
    QTest::addColumn<QList<QPointF>>("items");
    using Items = QList<QPointF>;
    QTest::newRow("empty dialog") << Setup::Nothing << 1 << 0.0 << 0 << 0.0 << Items{};
    QTest::newRow("2 and 3 in EditA and Edit1")
        << Setup::TwoAndThree << 1 << 2.0 << 1 << 1.0 << Items{{3, 1}};
    QTest::newRow("empty Edit1 with two X sub-terms")
        << Setup::TwoXSubTermsWithoutFirstArgument << 1 << 1.0 << 1 << 1.0 << Items{{4, 1}, {5, 2}};
    QTest::newRow("free coefficient 5 in term 2")
        << Setup::FreeCoefficientInTermTwo << 2 << 1.0 << 2 << 1.0 << Items{{5, 0}};
    QTest::newRow("cos on Label9") << Setup::CosOnLabel9 << 1 << 1.0 << 2 << 1.0 << Items{};
    QTest::newRow("argument without coefficient")
        << Setup::ArgumentWithoutCoefficient << 1 << 0.0 << 0 << 0.0 << Items{};
}

void TestTFormTrigCommit::commitWritesTheRecord() {
    QFETCH(Setup, setup);
    QFETCH(int, term);
    QFETCH(double, coefficient);
    QFETCH(int, function);
    QFETCH(double, power);
    QFETCH(QList<QPointF>, items);
    TrigBench bench;
    bench.open([&] {
        prepare(bench, setup);
        button(bench, "ButtonOK")->click();
        QVERIFY(!bench.form.isVisible());
    });
    QCOMPARE(bench.form.result(), int(QDialog::Accepted));
    QVERIFY(bench.messagesShown().isEmpty());
    const TrigEquation& equation = bench.equation;
    QVERIFY(equation.EquationReady);
    QCOMPARE(equation.ExtraTermCount, 0);
    QCOMPARE(equation.TermCoefficient.at(term), coefficient);
    QCOMPARE(equation.FunctionKind.at(term), function);
    QCOMPARE(equation.FunctionPower.at(term), power);
    QCOMPARE(TrigTerms::itemsOf(equation, term), items);
    QCOMPARE(equation.freeTerm(), 0.0);
    QCOMPARE(equation.TermCoefficient.at(3 - term), 0.0);
}

void TestTFormTrigCommit::badSignsBlockTheCommit_data() {
    QTest::addColumn<bool>("committedBefore");
    QTest::addColumn<bool>("twoBad");
    QTest::newRow("a joined mark with a letter in its hidden sign box") << true << false;
    QTest::newRow("before any commit") << false << false;
    QTest::newRow("two bad signs, one message each") << true << true;
}

void TestTFormTrigCommit::badSignsBlockTheCommit() {
    QFETCH(bool, committedBefore);
    QFETCH(bool, twoBad);
    TrigBench bench;
    bench.open([&] {
        bench.probe.named<QCheckBox>(QStringLiteral("Ochist"))->setChecked(false);
        Gesture::type(edit(bench, "EditA"), "7");
        Gesture::type(edit(bench, "Edit1"), "2");
        if (committedBefore) {
            button(bench, "ButtonOK")->click();
        }
    });
    const QList<double> before = snapshot(bench.equation);
    const TrigSum typedBefore = bench.equation.Typed;
    QStringList messages{MessageBox};
    if (twoBad) {
        messages << MessageBox;
    }
    bench.script.clearShown();
    bench.open(
        [&] {
            Gesture::trigger(bench.form, "N5");
            Gesture::altClick(label(bench, "Label9"));
            Gesture::altClick(label(bench, "Label3"));
            Gesture::altClick(bench.probe.label(3, TermPart::Function));
            Gesture::click(bench.probe.mark(2));
            Gesture::type(bench.probe.sign(2), "a");
            Gesture::doubleClick(bench.probe.mark(2));
            QVERIFY(bench.probe.sign(2)->isHidden());
            if (twoBad) {
                Gesture::click(bench.probe.mark(3));
                Gesture::type(bench.probe.sign(3), "+-");
            }
            Gesture::type(edit(bench, "EditB"), "5");
            button(bench, "ButtonKoef")->click();
            button(bench, "ButtonOK")->click();
            QVERIFY(bench.form.isVisible());
            QVERIFY(panelOpen(bench));
            QCOMPARE(edit(bench, "EditB")->text(), QStringLiteral("5"));
        },
        messages);
    QVERIFY(bench.script.unexpected().isEmpty());
    QCOMPARE(bench.messagesShown(), messages);
    QCOMPARE(bench.script.shown().back().text, BadSign);
    QCOMPARE(snapshot(bench.equation), before);
    QVERIFY(bench.equation.Typed == typedBefore);
    QCOMPARE(bench.equation.EquationReady, committedBefore);
}

void TestTFormTrigCommit::textThatIsNoNumberChangesNothing_data() {
    QTest::addColumn<bool>("committedBefore");
    QTest::addColumn<QString>("box");
    QTest::newRow("function exponent of an added term") << true << "EditPower3";
    QTest::newRow("free term") << true << "EditC";
    QTest::newRow("sub-term exponent, before any commit") << false << "EditSubTermPower2_1";
}

void TestTFormTrigCommit::textThatIsNoNumberChangesNothing() {
    QFETCH(bool, committedBefore);
    QFETCH(QString, box);
    TrigBench bench;
    bench.open([&] {
        bench.probe.named<QCheckBox>(QStringLiteral("Ochist"))->setChecked(false);
        Gesture::type(edit(bench, "EditA"), "7");
        Gesture::type(edit(bench, "Edit1"), "2");
        Gesture::type(edit(bench, "EditC"), "1");
        if (committedBefore) {
            button(bench, "ButtonOK")->click();
        }
    });
    const QList<double> before = snapshot(bench.equation);
    const TrigSum typedBefore = bench.equation.Typed;
    const double freeTerm = bench.equation.freeTerm();
    bench.script.clearShown();
    bench.open(
        [&] {
            Gesture::trigger(bench.form, "N5");
            Gesture::type(bench.probe.box(3, TermPart::Coefficient), "3");
            Gesture::type(edit(bench, "EditB"), "4");
            Gesture::ctrlClick(label(bench, "Label7"));
            Gesture::type(bench.probe.subTerms(2).front().coefficient, "1");
            Gesture::type(bench.probe.named<QLineEdit>(box), "1.5");
            Gesture::altClick(label(bench, "Label9"));
            button(bench, "ButtonKoef")->click();
            button(bench, "ButtonOK")->click();
            QVERIFY(bench.form.isVisible());
            QCOMPARE(bench.probe.named<QLineEdit>(box)->text(), QStringLiteral("1.5"));
            QVERIFY(!panelOpen(bench));
        },
        {MessageBox});
    QVERIFY(bench.script.unexpected().isEmpty());
    QCOMPARE(bench.messagesShown(), QStringList{MessageBox});
    QCOMPARE(snapshot(bench.equation), before);
    QVERIFY(bench.equation.Typed == typedBefore);
    QCOMPARE(bench.equation.freeTerm(), freeTerm);
}

void TestTFormTrigCommit::onlyCommittedTermsReachTheSolver_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("dialogTerms");
    QTest::newRow("a term added, then Отмена") << "add" << 2;
    QTest::newRow("the last term removed, window closed") << "remove" << 0;
    QTest::newRow("Удалить коэффициенты, then Отмена") << "remove all" << 0;
}

void TestTFormTrigCommit::onlyCommittedTermsReachTheSolver() {
    QFETCH(QString, change);
    QFETCH(int, dialogTerms);
    TrigBench bench;
    bench.open([&] {
        bench.probe.named<QCheckBox>(QStringLiteral("Ochist"))->setChecked(false);
        Gesture::trigger(bench.form, "N5");
        Gesture::type(bench.probe.box(3, TermPart::Coefficient), "3");
        Gesture::type(edit(bench, "EditC"), "8");
        button(bench, "ButtonOK")->click();
    });
    QCOMPARE(bench.equation.ExtraTermCount, 1);
    const QList<double> committed = snapshot(bench.equation);
    bench.open([&] {
        if (change == "add") {
            Gesture::addTerms(bench.form, "1");
            button(bench, "ButtonClose")->click();
        } else if (change == "remove") {
            Gesture::ctrlClick(bench.probe.label(3, TermPart::Function));
            Gesture::closeWindow(bench.form);
        } else {
            Gesture::trigger(bench.form, "N6");
            button(bench, "ButtonClose")->click();
        }
    });
    QCOMPARE(bench.probe.addedTermCount(), dialogTerms);
    QCOMPARE(snapshot(bench.equation), committed);
    QCOMPARE(bench.equation.freeTerm(), 8.0);

    bench.open([&] { button(bench, "ButtonOK")->click(); });
    QCOMPARE(bench.equation.ExtraTermCount, dialogTerms);
    QCOMPARE(bench.equation.freeTerm(), 8.0);
}

void TestTFormTrigCommit::closingButtonsClearWhenAsked_data() {
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("clear");
    QTest::newRow("ОК, clearing") << "ButtonOK" << true;
    QTest::newRow("ОК, keeping") << "ButtonOK" << false;
    QTest::newRow("Отмена, clearing") << "ButtonClose" << true;
    QTest::newRow("Отмена, keeping") << "ButtonClose" << false;
}

void TestTFormTrigCommit::closingButtonsClearWhenAsked() {
    QFETCH(QString, closing);
    QFETCH(bool, clear);
    TrigBench bench;
    QList<QLineEdit*> boxes;
    bench.open([&] {
        bench.probe.named<QCheckBox>(QStringLiteral("Ochist"))->setChecked(clear);
        Gesture::trigger(bench.form, "N5");
        Gesture::ctrlClick(label(bench, "Label2"));
        Gesture::altClick(bench.probe.label(3, TermPart::Function));
        Gesture::click(bench.probe.mark(3));
        boxes = {edit(bench, "EditA"),
                 edit(bench, "Edit1"),
                 bench.probe.box(3, TermPart::Coefficient),
                 bench.probe.box(3, TermPart::XExponent),
                 bench.probe.subTerms(1).front().coefficient,
                 bench.probe.sign(3),
                 edit(bench, "EditC")};
        for (QLineEdit* box : boxes) {
            Gesture::type(box, box == bench.probe.sign(3) ? "-" : "2");
        }
        button(bench, "ButtonKoef")->click();
        bench.probe.named<QPushButton>(closing)->click();
        QVERIFY(!bench.form.isVisible());
        QVERIFY(!panelOpen(bench));
    });
    const bool ok = closing == "ButtonOK";
    QCOMPARE(bench.equation.EquationReady, ok);
    QCOMPARE(bench.equation.TermCoefficient.at(3), ok ? 2.0 : 0.0);
    QCOMPARE(bench.equation.ModulusSign.at(3), ok ? 10 : 0);
    bench.open([&] {
        for (QLineEdit* box : boxes) {
            QCOMPARE(box->text().isEmpty(), clear);
        }
        QVERIFY(button(bench, "ButtonKoef")->isVisible());
        QCOMPARE(bench.probe.addedTermCount(), 1);
        QCOMPARE(bench.probe.subTerms(1).size(), std::size_t{1});
        QVERIFY(bench.probe.mark(3));
    });
}

void TestTFormTrigCommit::clearAllEmptiesEveryBoxAndKeepsTheShape() {
    TrigBench bench;
    bench.open([&] {
        Gesture::trigger(bench.form, "N5");
        chooseKind(bench, 2, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(label(bench, "Label7"));
        Gesture::ctrlClick(label(bench, "Label7"));
        Gesture::ctrlClick(bench.probe.label(3, TermPart::XLabel));
        Gesture::altClick(label(bench, "Label3"));
        Gesture::altClick(bench.probe.label(3, TermPart::Function));
        Gesture::click(bench.probe.mark(2));
        Gesture::doubleClick(bench.probe.mark(3));
        bench.probe.functionItem(2, 1)->trigger();
        const QList<QLineEdit*> boxes = bench.form.findChildren<QLineEdit*>();
        for (QLineEdit* box : boxes) {
            box->setText(QStringLiteral("1"));
        }
        Gesture::trigger(bench.form, "N7");
        for (const QLineEdit* box : boxes) {
            if (box->objectName() != QStringLiteral("EditK")) {
                QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
            }
        }
        QVERIFY(bench.form.isVisible());
        QCOMPARE(bench.probe.addedTermCount(), 1);
        QCOMPARE(bench.probe.subTerms(2).size(), std::size_t{2});
        QCOMPARE(bench.probe.subTerms(2).front().kind, SubTermKind::FreeCoefficient);
        QCOMPARE(bench.probe.subTerms(3).size(), std::size_t{1});
        QCOMPARE(Controls::textColour(*bench.probe.mark(3)), Maroon);
        QVERIFY(bench.probe.sign(2)->isVisible());
        QCOMPARE(label(bench, "Label3")->caption(), QStringLiteral("tg"));
        QCOMPARE(bench.form.width(), RestWidth + 190 + 225);
    });
}

void TestTFormTrigCommit::removeCoefficientsDropsAddedTermsAndMarks() {
    TrigBench bench;
    bench.open([&] {
        Gesture::addTerms(bench.form, "2");
        Gesture::ctrlClick(label(bench, "Label2"));
        Gesture::ctrlClick(bench.probe.label(3, TermPart::XLabel));
        Gesture::altClick(label(bench, "Label9"));
        Gesture::altClick(bench.probe.label(3, TermPart::Function));
        Gesture::trigger(bench.form, "N6");
        QCOMPARE(bench.probe.addedTermCount(), 0);
        QVERIFY(!bench.probe.mark(1));
        QVERIFY(!bench.probe.mark(3));
        QVERIFY(!bench.probe.sign(1));
        QCOMPARE(bench.probe.subTerms(1).size(), std::size_t{1});
        QCOMPARE(bench.form.width(), RestWidth + 75);
        QCOMPARE(bench.form.geometry().x(), RestLeft - 37);
        QCOMPARE(button(bench, "ButtonOK")->x(), 112 + 37);
        QCOMPARE(edit(bench, "EditC")->x(), 475);
        QCOMPARE(label(bench, "Label15")->x(), 519);
        Gesture::altClick(label(bench, "Label9"));
        QVERIFY(bench.probe.mark(1));
        QCOMPARE(bench.probe.mark(1)->x(), 54);
        // A term added again starts afresh.
        Gesture::trigger(bench.form, "N5");
        QVERIFY(bench.probe.subTerms(3).empty());
        QVERIFY(!bench.probe.mark(3));
        QCOMPARE(bench.probe.part(3, TermPart::Coefficient)->x(), 475);
    });
    QVERIFY(bench.messagesShown().isEmpty());
}

KURVINEL_TEST_MAIN(TestTFormTrigCommit)
#include "tst_tformtrigcommit.moc"
