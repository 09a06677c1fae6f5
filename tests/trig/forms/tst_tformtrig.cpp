/*
 * Drives the input dialog the way a user does and compares the controls' geometry, texts and
 * visibility with fixed numbers. Each test builds its own fixture, passes its steps to
 * fixture.open together with the messages it expects, and checks what is left once the dialog has
 * closed. The layout follows a few constants: an added term shifts what stands to its right by 190
 * pixels, a sub-term by 75, and the window grows by the same amount about its centre. The equation
 * behind the dialog stays untouched here, as no test presses OK.
 */
#include "platform/widgets/gesturelabel.h"
#include "tests/support/controls.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/trig/forms/tformtrigsteps.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointF>
#include <QPushButton>

// The trigonometric input dialog: its design, its terms and the add-terms panel.
class TestTFormTrig : public QObject {
    Q_OBJECT
private slots:
    void freshDialogStandsAtItsDesign_data();
    void freshDialogStandsAtItsDesign();
    void freshDialogHasItsMenuFontsAndPanel();
    void termsAddedAtOnceAgainstTheScreen_data();
    void termsAddedAtOnceAgainstTheScreen();
    void countsThatAreNoWholeNumber_data();
    void countsThatAreNoWholeNumber();
    void menuItemAddsOneTermAtItsPlace();
    void subTermOnTermOneMovesTheAddedTermsAndTheirMarks();
    void ctrlClickOnAnAddedFunctionRemovesTheLastTerm_data();
    void ctrlClickOnAnAddedFunctionRemovesTheLastTerm();
    void windowButtonOnlyHidesTheDialog();
};

void TestTFormTrig::freshDialogStandsAtItsDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // The first eight rows are term 1 from its coefficient to its closing bracket, the next eight
    // term 2 in the same order, and EditC comes last. Both terms span 185 pixels: 16 to 201 and
    // 208 to 393.
    QTest::newRow("EditA") << "EditA" << QRect(16, 72, 34, 21);
    QTest::newRow("Label9") << "Label9" << QRect(53, 71, 24, 24);
    QTest::newRow("Edit10") << "Edit10" << QRect(82, 58, 22, 21);
    QTest::newRow("Label4") << "Label4" << QRect(106, 70, 7, 23);
    QTest::newRow("Edit1") << "Edit1" << QRect(117, 72, 34, 21);
    QTest::newRow("Label2") << "Label2" << QRect(156, 74, 13, 22);
    QTest::newRow("Edit100") << "Edit100" << QRect(168, 56, 22, 21);
    QTest::newRow("Label6") << "Label6" << QRect(194, 70, 7, 23);
    QTest::newRow("EditB") << "EditB" << QRect(208, 72, 34, 21);
    QTest::newRow("Label3") << "Label3" << QRect(246, 72, 29, 24);
    QTest::newRow("Edit20") << "Edit20" << QRect(275, 58, 22, 21);
    QTest::newRow("Label5") << "Label5" << QRect(298, 70, 7, 23);
    QTest::newRow("Edit2") << "Edit2" << QRect(309, 72, 34, 21);
    QTest::newRow("Label7") << "Label7" << QRect(346, 74, 13, 22);
    QTest::newRow("Edit200") << "Edit200" << QRect(360, 56, 22, 21);
    QTest::newRow("Label8") << "Label8" << QRect(386, 70, 7, 23);
    QTest::newRow("EditC") << "EditC" << QRect(400, 72, 34, 21);
}

void TestTFormTrig::freshDialogStandsAtItsDesign() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    TrigFixture fixture;
    const QWidget* control = fixture.probe.named(name);
    // Stops a wrong name here, before the pointer is used.
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    // Only the position of "=0" is compared, so its size is left open.
    QCOMPARE(fixture.probe.named("Label15")->pos(), QPoint(444, 72));
}

void TestTFormTrig::freshDialogHasItsMenuFontsAndPanel() {
    TrigFixture fixture;
    QCOMPARE(fixture.form.objectName(), QStringLiteral("FormTrig"));
    QCOMPARE(fixture.form.windowTitle(), QStringLiteral("Ввод уравнения"));
    QCOMPARE(fixture.form.size(), QSize(RestWidth, 320));
    // (1024 - 490) / 2 = 267, the left edge from which the later tests subtract.
    QCOMPARE(fixture.form.geometry().x(), RestLeft);

    QCOMPARE(label(fixture, "Label9")->caption(), QStringLiteral("sin"));
    QCOMPARE(label(fixture, "Label3")->caption(), QStringLiteral("cos"));
    QCOMPARE(label(fixture, "Label15")->caption(), QStringLiteral("=0"));
    QCOMPARE(label(fixture, "Label1")->caption(),
             QStringLiteral("Введите коэффициенты уравнения:"));
    // Bold "Times New Roman": function names 16 pt, brackets 15 pt, "X" 14 pt.
    const QFont function = label(fixture, "Label9")->font();
    QVERIFY(function.bold());
    // The family is the one the program's "Times New Roman" is drawn with, so this font must be
    // installed where the tests run.
    QCOMPARE(function.family(), QStringLiteral("Liberation Serif"));
    // At 96 dots per inch a point is 4/3 of a pixel: 16 pt gives 21.3, rounded to 21, and below 15
    // pt gives 20 and 14 pt gives 18.7, rounded to 19.
    QCOMPARE(function.pixelSize(), 21);
    // Drawn as any desktop program's text: antialiased and kerned.
    for (const QFont& font :
         {function, fixture.form.font(), fixture.probe.named("Ochist")->font()}) {
        QVERIFY(!(font.styleStrategy() & QFont::NoAntialias));
        QVERIFY(font.kerning());
    }
    QCOMPARE(label(fixture, "Label4")->font().pixelSize(), 20);
    QCOMPARE(label(fixture, "Label7")->font().pixelSize(), 19);
    for (const char* name : {"Label9", "Label2", "Label3", "Label7", "Label6"}) {
        QCOMPARE(Controls::textColour(*label(fixture, name)), Blue);
    }
    // Label6 is blue like the others but is left out here, since it is a bracket and not a control
    // that the tests click.
    for (const char* name : {"Label9", "Label2", "Label3", "Label7"}) {
        QCOMPARE(label(fixture, name)->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(fixture.probe.kindItem(1, ArgumentKind::X)->text(), QStringLiteral("X"));
    QVERIFY(fixture.probe.kindItem(2, ArgumentKind::X)->isChecked());
    QCOMPARE(fixture.probe.kindItem(2, ArgumentKind::FreeCoefficient)->text(),
             QStringLiteral("Свободный коэффициент"));
    QCOMPARE(fixture.probe.kindItem(1, ArgumentKind::Exponential)->text(),
             QStringLiteral("Показательная"));
    QCOMPARE(fixture.probe.kindItem(1, ArgumentKind::Logarithm)->text(),
             QStringLiteral("Логарифм"));

    const auto* menuBar = fixture.probe.named<QMenuBar>(QStringLiteral("MainMenu1"));
    QVERIFY(menuBar);
    QCOMPARE(menuBar->actions().size(), 2);
    QCOMPARE(menuBar->actions().front()->text(), QStringLiteral("Меню"));
    QCOMPARE(menuBar->actions().back()->text(), QStringLiteral("Ввести строкой..."));
    QCOMPARE(menuBar->actions().back()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    QStringList captions;
    for (const QAction* item : menuBar->actions().front()->menu()->actions()) {
        // Joins the object name and the caption, so one comparison covers names, texts, order and
        // number of the items. Other tests trigger N5 by that name.
        captions << item->objectName() + QLatin1Char(' ') + item->text();
    }
    QCOMPARE(captions, (QStringList{"N5 Добавить коэффициент", "N6 Удалить коэффициенты",
                                    "N7 Очистить все"}));

    // isVisible() is false for every child of a hidden window, so these checks have to run while
    // the dialog is open.
    fixture.open([&] {
        QVERIFY(button(fixture, "ButtonKoef")->isVisible());
        QCOMPARE(button(fixture, "ButtonKoef")->text(), QStringLiteral("Добавить коэффициенты"));
        QVERIFY(!panelOpen(fixture));
        QVERIFY(!button(fixture, "ButtonDob")->isVisible());
        QVERIFY(!label(fixture, "Label10")->isVisible());
        QCOMPARE(label(fixture, "Label10")->caption(), QStringLiteral("коэффициент(а,ов)"));
        const auto* ochist = fixture.probe.named<QCheckBox>(QStringLiteral("Ochist"));
        QVERIFY(ochist->isChecked());
        QCOMPARE(ochist->text(), QStringLiteral("Очищать графы при закрытии окна"));
        QCOMPARE(button(fixture, "ButtonOK")->text(), QStringLiteral("ОК"));
        QCOMPARE(button(fixture, "ButtonClose")->text(), QStringLiteral("Отмена"));
        // The button swaps itself for the panel: EditK, ButtonDob and Label10 appear and
        // ButtonKoef goes.
        button(fixture, "ButtonKoef")->click();
        QVERIFY(panelOpen(fixture));
        QVERIFY(button(fixture, "ButtonDob")->isVisible());
        QVERIFY(label(fixture, "Label10")->isVisible());
        QVERIFY(!button(fixture, "ButtonKoef")->isVisible());
    });
}

void TestTFormTrig::termsAddedAtOnceAgainstTheScreen_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("added");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no term") << "0" << 0 << QStringList{};
    // No term and one term cover the low end, where the window has room to spare.
    QTest::newRow("one term") << "1" << 1 << QStringList{};
    // 490 + 3·185 stays within the screen and its 30 px; 490 + 4·185 does not.
    QTest::newRow("three terms") << "3" << 3 << QStringList{};
    // The request is taken whole or not at all: four terms add none, although three of them would
    // have fitted.
    QTest::newRow("four terms") << "4" << 0 << QStringList{FormError4};
}

void TestTFormTrig::termsAddedAtOnceAgainstTheScreen() {
    QFETCH(QString, count);
    QFETCH(int, added);
    QFETCH(QStringList, shown);
    TrigFixture fixture;
    fixture.open(
        [&] {
            Gesture::addTerms(fixture.form, count);
            // The panel closes and its field is emptied on each of these counts, 0 and the refused
            // 4 included.
            QVERIFY(!panelOpen(fixture));
            QVERIFY(button(fixture, "ButtonKoef")->isVisible());
            QVERIFY(edit(fixture, "EditK")->text().isEmpty());
            QCOMPARE(fixture.probe.addedTermCount(), added);
            // The fit is judged with 185 pixels a term, but the window grows by 190. Three terms
            // therefore give 490 + 570 = 1060, and the left edge lands at 267 - 285 = -18, partly
            // off a 1024-pixel screen.
            QCOMPARE(fixture.form.width(), RestWidth + 190 * added);
            QCOMPARE(fixture.form.geometry().x(), RestLeft - 95 * added);
            QCOMPARE(edit(fixture, "EditC")->x(), 400 + 190 * added);
            QCOMPARE(label(fixture, "Label15")->x(), 444 + 190 * added);
            // The buttons and the heading move by half the growth, 95 pixels a term, which keeps
            // them in the middle of the dialog.
            QCOMPARE(button(fixture, "ButtonOK")->x(), 112 + 95 * added);
            QCOMPARE(label(fixture, "Label1")->x(), 60 + 95 * added);
            // Added terms are numbered from 3, and the first of them takes the place that EditC
            // had at 400.
            for (int term = 3; term < 3 + added; ++term) {
                QCOMPARE(fixture.probe.part(term, TermPart::Coefficient)->x(),
                         400 + 190 * (term - 3));
                QVERIFY(fixture.probe.part(term, TermPart::CloseBracket)->isVisible());
            }
        },
        shown);
    QCOMPARE(fixture.messagesShown(), shown);
    QVERIFY(fixture.script.unexpected().isEmpty());
    // Adding terms changes the dialog alone; the equation keeps its count until a commit.
    QCOMPARE(fixture.equation.ExtraTermCount, 0);
}

void TestTFormTrig::countsThatAreNoWholeNumber_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("countMessage");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<QString>("left");
    // A number that is read but is negative or not whole gets the count message and its text is
    // cleared. Text that fails as a number gets another message and is left for the user to
    // correct.
    QTest::newRow("fraction") << "1,5" << true << true << "";
    QTest::newRow("negative") << "-2" << true << true << "";
    QTest::newRow("no number") << "abc" << false << true << "abc";
    QTest::newRow("nothing typed") << "" << false << true << "";
    // A whole count in real form passes the real reading and fails the
    // integer one, which comes before the panel closes.
    QTest::newRow("whole count in real form") << "2,0" << false << true << "2,0";
}

void TestTFormTrig::countsThatAreNoWholeNumber() {
    QFETCH(QString, count);
    QFETCH(bool, countMessage);
    QFETCH(bool, stillOpen);
    QFETCH(QString, left);
    TrigFixture fixture;
    fixture.open([&] { Gesture::addTerms(fixture.form, count); }, {MessageBox});
    QVERIFY(fixture.script.unexpected().isEmpty());
    QCOMPARE(fixture.messagesShown(), QStringList{MessageBox});
    QCOMPARE(fixture.script.shown().back().title, QStringLiteral("Ошибка"));
    // Compares two truths: where the row says false, the box may hold any text but the count
    // message.
    QCOMPARE(fixture.script.shown().back().text == BadCount, countMessage);
    QCOMPARE(fixture.probe.addedTermCount(), 0);
    QCOMPARE(fixture.form.width(), RestWidth);
    QCOMPARE(edit(fixture, "EditK")->text(), left);
    // isHidden() tells whether the control was itself hidden, so it still works after the dialog
    // has closed, when isVisible() would be false for both buttons.
    QCOMPARE(button(fixture, "ButtonDob")->isHidden(), !stillOpen);
    QCOMPARE(button(fixture, "ButtonKoef")->isHidden(), stillOpen);
}

void TestTFormTrig::menuItemAddsOneTermAtItsPlace() {
    TrigFixture fixture;
    fixture.open([&] {
        button(fixture, "ButtonKoef")->click();
        // The text would be refused by the panel's own button. The menu item must ignore it, close
        // the panel and add exactly one term without a message.
        Gesture::type(edit(fixture, "EditK"), "abc");
        Gesture::trigger(fixture.form, "N5");
        QVERIFY(!panelOpen(fixture));
        QVERIFY(edit(fixture, "EditK")->text().isEmpty());
        QCOMPARE(fixture.probe.addedTermCount(), 1);
        // The rectangles stand in the order of the TermPart values, which index this list below. A
        // change of that order or a new part needs the same change here.
        const QList<QRect> expected = {{400, 72, 34, 21}, {438, 71, 29, 24}, {466, 58, 22, 21},
                                       {490, 70, 7, 23},  {501, 72, 34, 21}, {538, 74, 13, 22},
                                       {552, 56, 22, 21}, {578, 70, 7, 23}};
        for (int part = 0; part < TermPartCount; ++part) {
            const QWidget* control = fixture.probe.part(3, static_cast<TermPart>(part));
            QCOMPARE(control->geometry(), expected.at(part));
            QVERIFY(control->isVisible());
        }
        GestureLabel* function = fixture.probe.label(3, TermPart::Function);
        QCOMPARE(function->caption(), QStringLiteral("sin"));
        QCOMPARE(function->font().pixelSize(), 21);
        QCOMPARE(Controls::textColour(*function), Blue);
        QCOMPARE(fixture.probe.label(3, TermPart::XLabel)->cursor().shape(),
                 Qt::PointingHandCursor);
        // The positions count from 0 and name the functions a term showing sin can be switched to.
        QCOMPARE(fixture.probe.functionItem(3, 0)->text(), QStringLiteral("cos"));
        QCOMPARE(fixture.probe.functionItem(3, 1)->text(), QStringLiteral("tg"));
        QCOMPARE(fixture.probe.functionItem(3, 2)->text(), QStringLiteral("ctg"));
        QVERIFY(fixture.probe.kindItem(3, ArgumentKind::X)->isChecked());
        // The new term ends at 578 + 7 = 585. EditC follows 5 pixels later, which makes up the
        // step of 190 from its old place at 400.
        QCOMPARE(edit(fixture, "EditC")->x(), 590);
        QCOMPARE(label(fixture, "Label15")->x(), 634);
    });
    QVERIFY(fixture.messagesShown().isEmpty());
}

void TestTFormTrig::subTermOnTermOneMovesTheAddedTermsAndTheirMarks() {
    TrigFixture fixture;
    fixture.open(
        [&] {
            Gesture::trigger(fixture.form, "N5");
            Gesture::trigger(fixture.form, "N5");
            // The marks come before the positions are recorded, because the loop below collects
            // them and reads their places. Term 1 gets none, as it is the term that will grow.
            Gesture::altClick(fixture.probe.label(2, TermPart::Function));
            Gesture::altClick(fixture.probe.label(3, TermPart::Function));
            Gesture::altClick(fixture.probe.label(4, TermPart::Function));
            QList<int> before;
            QList<QWidget*> moved;
            for (int term = 2; term <= 4; ++term) {
                for (int part = 0; part < TermPartCount; ++part) {
                    moved << fixture.probe.part(term, static_cast<TermPart>(part));
                }
                moved << fixture.probe.mark(term) << fixture.probe.sign(term);
            }
            // What stands right of all the terms has to move along with them.
            moved << edit(fixture, "EditC") << label(fixture, "Label15");
            for (const QWidget* control : moved) {
                // Same order as the list of controls, so one index serves both lists later.
                before << control->x();
            }
            const int termOneBracket = fixture.probe.part(1, TermPart::CloseBracket)->x();

            Gesture::ctrlClick(label(fixture, "Label2"));
            QCOMPARE(fixture.probe.subTerms(1).size(), std::size_t{1});
            // The new box starts one pixel right of where the bracket stood, and the bracket makes
            // room for it. From the rest place at 194 that means 195 for the box and 269 for the
            // bracket.
            QCOMPARE(fixture.probe.subTerms(1).front().coefficient->x(), termOneBracket + 1);
            QCOMPARE(fixture.probe.part(1, TermPart::CloseBracket)->x(), termOneBracket + 75);
            for (int index = 0; index < moved.size(); ++index) {
                QCOMPARE(moved.at(index)->x(), before.at(index) + 75);
            }
            // 490 + 380 + 75 = 945 pixels. Half of 75 is taken as 37, so the left edge stands at
            // 267 - 190 - 37 = 40.
            QCOMPARE(fixture.form.width(), RestWidth + 2 * 190 + 75);
            QCOMPARE(fixture.form.geometry().x(), RestLeft - 2 * 95 - 37);
            QCOMPARE(button(fixture, "ButtonClose")->x(), 288 + 2 * 95 + 37);
            // A third term no longer fits a 1024 px screen.
            Gesture::trigger(fixture.form, "N5");
            QCOMPARE(fixture.probe.addedTermCount(), 2);
        },
        {FormError4});
    QCOMPARE(fixture.messagesShown(), QStringList{FormError4});
}

void TestTFormTrig::ctrlClickOnAnAddedFunctionRemovesTheLastTerm_data() {
    QTest::addColumn<int>("terms");
    QTest::addColumn<int>("lastSubTerms");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("left");
    // The click names an added term, but it is the last one that goes: with terms 3, 4 and 5, a
    // click on 3 leaves 3 and 4.
    QTest::newRow("the first of three") << 3 << 0 << 3 << 2;
    QTest::newRow("the second of three") << 3 << 0 << 4 << 2;
    QTest::newRow("the first of two, the last with sub-terms") << 2 << 2 << 3 << 1;
    QTest::newRow("the last itself, with sub-terms") << 2 << 2 << 4 << 1;
    // On the two fixed terms the same click removes nothing, so the one added term stays.
    QTest::newRow("a fixed term's function") << 1 << 0 << 1 << 1;
    QTest::newRow("the second fixed term's function") << 1 << 0 << 2 << 1;
}

void TestTFormTrig::ctrlClickOnAnAddedFunctionRemovesTheLastTerm() {
    QFETCH(int, terms);
    QFETCH(int, lastSubTerms);
    QFETCH(int, clicked);
    QFETCH(int, left);
    TrigFixture fixture;
    // Two fixed terms come first, so three added ones end at number 5.
    const int last = terms + 2;
    fixture.open([&] {
        Gesture::addTerms(fixture.form, QString::number(terms));
        // Gives the last term a mark, another argument kind and, in some rows, sub-terms, so that
        // the removal has more to clear than the term's own parts.
        Gesture::altClick(fixture.probe.label(last, TermPart::Function));
        chooseKind(fixture, last, ArgumentKind::FreeCoefficient);
        for (int subTerm = 0; subTerm < lastSubTerms; ++subTerm) {
            Gesture::ctrlClick(fixture.probe.label(last, TermPart::XLabel));
        }
        // Confirms the starting state; otherwise a click that added nothing would make the removal
        // look complete.
        QCOMPARE(fixture.probe.subTerms(last).size(), std::size_t(lastSubTerms));
        Gesture::ctrlClick(fixture.probe.label(clicked, TermPart::Function));
    });
    QVERIFY(fixture.messagesShown().isEmpty());
    QCOMPARE(fixture.probe.addedTermCount(), left);
    // The width depends only on the terms left, so the space taken by the removed term's sub-terms
    // has to be given back as well.
    QCOMPARE(fixture.form.width(), RestWidth + 190 * left);
    QCOMPARE(fixture.form.geometry().x(), RestLeft - 95 * left);
    QCOMPARE(edit(fixture, "EditC")->x(), 400 + 190 * left);
    QCOMPARE(button(fixture, "ButtonOK")->x(), 112 + 95 * left);
    if (left < terms) {
        for (int part = 0; part < TermPartCount; ++part) {
            // The probe answers nullptr for a control that does not exist. A part left behind
            // would still be found under the removed term's number.
            QVERIFY(!fixture.probe.part(last, static_cast<TermPart>(part)));
        }
        QVERIFY(!fixture.probe.mark(last));
        QVERIFY(!fixture.probe.sign(last));
        QVERIFY(fixture.probe.subTerms(last).empty());
        QVERIFY(!fixture.probe.kindItem(last, ArgumentKind::X));
        QVERIFY(!fixture.probe.functionItem(last, 0));
    } else {
        // Nothing was removed in these rows, so the mark set at the start must have survived the
        // click.
        QVERIFY(fixture.probe.mark(last));
    }
}

void TestTFormTrig::windowButtonOnlyHidesTheDialog() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::type(edit(fixture, "EditA"), "2");
        Gesture::trigger(fixture.form, "N5");
        Gesture::type(fixture.probe.box(3, TermPart::Coefficient), "3");
        // Closes the window by its own button, without OK or Cancel. The box "Ochist", checked in
        // a fresh dialog, does not clear the fields on this way out.
        Gesture::closeWindow(fixture.form);
        QVERIFY(!fixture.form.isVisible());
    });
    // The typed values were not committed, so the equation is still not ready.
    QVERIFY(!fixture.equation.EquationReady);
    // The second opening must show the same controls with their texts, the added term included,
    // and the width that goes with it.
    fixture.open([&] {
        QCOMPARE(edit(fixture, "EditA")->text(), QStringLiteral("2"));
        QCOMPARE(fixture.probe.addedTermCount(), 1);
        QCOMPARE(fixture.probe.box(3, TermPart::Coefficient)->text(), QStringLiteral("3"));
    });
    QCOMPARE(fixture.form.width(), RestWidth + 190);
}

// Besides the locale, this main sets 96 dots per inch before the test object exists, and the pixel
// sizes of the fonts above depend on it.
KURVINEL_TEST_MAIN(TestTFormTrig)
#include "tst_tformtrig.moc"
