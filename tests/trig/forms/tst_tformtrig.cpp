#include "platform/widgets/gesturelabel.h"
#include "tests/support/testmain.h"
#include "tests/trig/input/trigbench.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointF>
#include <QPushButton>

namespace {

constexpr int ScreenWidth = 1024;
constexpr int RestWidth = 490;
constexpr int RestLeft = (ScreenWidth - RestWidth) / 2;

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Maroon(128, 0, 0);

const QString BadCount = QStringLiteral("Некорректно введено количество корней");
const QString BadSign = QStringLiteral("Некорректно введен знак модуля");
const QString FormError4 = QStringLiteral("FormError4");
const QString MessageBox = QStringLiteral("MessageBox");

void type(QLineEdit* box, const QString& text) {
    QVERIFY(box);
    box->clear();
    QTest::keyClicks(box, text);
}

QPushButton* button(TrigBench& bench, const char* name) {
    return bench.probe.named<QPushButton>(QString::fromLatin1(name));
}
QLineEdit* edit(TrigBench& bench, const char* name) {
    return bench.probe.named<QLineEdit>(QString::fromLatin1(name));
}
GestureLabel* label(TrigBench& bench, const char* name) {
    return bench.probe.named<GestureLabel>(QString::fromLatin1(name));
}
void menuItem(TrigBench& bench, const char* name) {
    bench.probe.named<QAction>(QString::fromLatin1(name))->trigger();
}

void addTermsByPanel(TrigBench& bench, const QString& count) {
    button(bench, "ButtonKoef")->click();
    type(edit(bench, "EditK"), count);
    button(bench, "ButtonDob")->click();
}

void chooseKind(TrigBench& bench, int term, ArgumentKind kind) {
    bench.probe.kindItem(term, kind)->trigger();
}

bool panelOpen(TrigBench& bench) {
    return edit(bench, "EditK")->isVisible();
}

QList<QPointF> items(const TrigEquation& equation, int term) {
    QList<QPointF> read;
    for (int item = 1; item <= equation.ArgumentCount.at(term); ++item) {
        read << QPointF(equation.ArgumentCoefficient.at(term, item),
                        equation.ArgumentExponent.at(term, item));
    }
    return read;
}

// Every field a commit writes for the first terms, to see that nothing moved.
QList<double> snapshot(const TrigEquation& equation) {
    QList<double> fields{double(equation.ExtraTermCount), double(equation.EquationReady)};
    for (int term = 1; term <= 6; ++term) {
        fields << equation.TermCoefficient.at(term) << double(equation.FunctionKind.at(term))
               << equation.FunctionPower.at(term) << double(equation.ArgumentCount.at(term))
               << double(equation.ModulusSign.at(term)) << double(equation.ModulusJoined.at(term));
        for (int item = 1; item <= 3; ++item) {
            fields << equation.ArgumentCoefficient.at(term, item)
                   << equation.ArgumentExponent.at(term, item);
        }
    }
    return fields;
}

// What the commit table starts from.
enum class Setup {
    Nothing,
    TwoAndThree,
    TwoXSubTermsWithoutFirstArgument,
    FreeCoefficientInTermTwo,
    CosOnLabel9,
    ArgumentWithoutCoefficient
};

void prepare(TrigBench& bench, Setup setup) {
    switch (setup) {
    case Setup::Nothing:
        break;
    case Setup::TwoAndThree:
        type(edit(bench, "EditA"), "2");
        type(edit(bench, "Edit1"), "3");
        break;
    case Setup::TwoXSubTermsWithoutFirstArgument: {
        type(edit(bench, "EditA"), "1");
        type(edit(bench, "Edit100"), "9");
        Gesture::ctrlClick(label(bench, "Label2"));
        Gesture::ctrlClick(label(bench, "Label2"));
        const auto subTerms = bench.probe.subTerms(1);
        type(subTerms.at(0).coefficient, "4");
        type(subTerms.at(1).coefficient, "5");
        type(subTerms.at(1).exponent, "2");
        break;
    }
    case Setup::FreeCoefficientInTermTwo:
        type(edit(bench, "EditB"), "1");
        chooseKind(bench, 2, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(label(bench, "Label7"));
        type(bench.probe.subTerms(2).at(0).coefficient, "5");
        break;
    case Setup::CosOnLabel9:
        type(edit(bench, "EditA"), "1");
        bench.probe.functionItem(1, 0)->trigger();
        break;
    case Setup::ArgumentWithoutCoefficient:
        type(edit(bench, "Edit1"), "3");
        type(edit(bench, "Edit10"), "2");
        break;
    }
}

// How the user makes what Alt + click makes: with Alt, or through the menu that
// a right click on the same control opens.
enum class Way { Alt, Menu };

const QString ModulusItem = QStringLiteral("ModulusItem");
const QString LastSubTermItem = QStringLiteral("LastSubTermItem");

// Alt + click on an "X" label, or "Удалить последнее слагаемое" in its menu.
void removeLastSubTerm(Way way, QWidget* xLabel) {
    if (way == Way::Alt) {
        Gesture::altClick(xLabel);
    } else {
        QVERIFY(!Gesture::chooseFromMenu(xLabel, LastSubTermItem).isEmpty());
    }
}

// The captions of a menu, a separator as "-", a checked item after "*", a
// disabled one in brackets.
QStringList menuShown(const QMenu* menu) {
    QStringList captions;
    for (const QAction* item : menu->actions()) {
        QString caption = item->isSeparator() ? QStringLiteral("-") : item->text();
        if (item->isChecked()) {
            caption.prepend(QLatin1Char('*'));
        }
        if (!item->isEnabled()) {
            caption = QLatin1Char('[') + caption + QLatin1Char(']');
        }
        captions << caption;
    }
    return captions;
}

// Marks on terms 1, 2 and 3 (the first added term), 2 and 3 joined.
void markJoinedRun(TrigBench& bench) {
    menuItem(bench, "N5");
    for (int term = 1; term <= 3; ++term) {
        Gesture::altClick(bench.probe.label(term, TermPart::Function));
    }
    Gesture::doubleClick(bench.probe.mark(2));
    Gesture::doubleClick(bench.probe.mark(3));
}

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(ArgumentKind)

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

    void choosingAFunctionSwapsItWithTheLabel_data();
    void choosingAFunctionSwapsItWithTheLabel();
    void acceleratorMarkIsNoPartOfTheName_data();
    void acceleratorMarkIsNoPartOfTheName();
    void freeCoefficientThenAnXSubTermAfterIt();
    void removingTheFreeCoefficientEnablesItsItem_data();
    void removingTheFreeCoefficientEnablesItsItem();
    void freeBoxAddsAnXSubTermAtTheEndOfItsTerm();
    void inertKindsAddNothing_data();
    void inertKindsAddNothing();
    void subTermRefusedAtTheScreenLimit_data();
    void subTermRefusedAtTheScreenLimit();
    void removingTheLastSubTermWhicheverLabel_data();
    void removingTheLastSubTermWhicheverLabel();
    void lastSubTermItemKeepsTheCheckedKind();
    void menusOfferTheAltGestures();
    void labelsAreRedUnderThePointer_data();
    void labelsAreRedUnderThePointer();

    void altClickAddsOneMarkOverTheFunction();
    void modulusItemAddsAndRemovesTheMark_data();
    void modulusItemAddsAndRemovesTheMark();
    void modulusItemFollowsEveryWayOfTheMark();
    void clickShowsAndHidesTheSignBox();
    void doubleClickJoinsToTheMarkBefore();
    void markColoursUnderThePointer_data();
    void markColoursUnderThePointer();
    void removingAMarkWalksThroughJoinedMarks_data();
    void removingAMarkWalksThroughJoinedMarks();
    void rightClickWithAModifierKeepsTheMark();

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

// The dialog, its terms and the add-terms panel.

void TestTFormTrig::freshDialogStandsAtItsDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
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
    TrigBench bench;
    const QWidget* control = bench.probe.named(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(bench.probe.named("Label15")->pos(), QPoint(444, 72));
}

void TestTFormTrig::freshDialogHasItsMenuFontsAndPanel() {
    TrigBench bench;
    QCOMPARE(bench.form.objectName(), QStringLiteral("FormTrig"));
    QCOMPARE(bench.form.windowTitle(), QStringLiteral("Ввод уравнения"));
    QCOMPARE(bench.form.size(), QSize(RestWidth, 320));
    QCOMPARE(bench.form.geometry().x(), RestLeft);

    QCOMPARE(label(bench, "Label9")->caption(), QStringLiteral("sin"));
    QCOMPARE(label(bench, "Label3")->caption(), QStringLiteral("cos"));
    QCOMPARE(label(bench, "Label15")->caption(), QStringLiteral("=0"));
    QCOMPARE(label(bench, "Label1")->caption(), QStringLiteral("Введите коэффициенты уравнения:"));
    // Bold "Times New Roman": function names 16 pt, brackets 15 pt, "X" 14 pt.
    const QFont function = label(bench, "Label9")->font();
    QVERIFY(function.bold());
    QCOMPARE(function.family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(function.pixelSize(), 21);
    // Drawn as any desktop program's text: antialiased and kerned.
    for (const QFont& font : {function, bench.form.font(), bench.probe.named("Ochist")->font()}) {
        QVERIFY(!(font.styleStrategy() & QFont::NoAntialias));
        QVERIFY(font.kerning());
    }
    QCOMPARE(label(bench, "Label4")->font().pixelSize(), 20);
    QCOMPARE(label(bench, "Label7")->font().pixelSize(), 19);
    for (const char* name : {"Label9", "Label2", "Label3", "Label7", "Label6"}) {
        QCOMPARE(textColour(*label(bench, name)), Blue);
    }
    for (const char* name : {"Label9", "Label2", "Label3", "Label7"}) {
        QCOMPARE(label(bench, name)->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(bench.probe.kindItem(1, ArgumentKind::X)->text(), QStringLiteral("X"));
    QVERIFY(bench.probe.kindItem(2, ArgumentKind::X)->isChecked());
    QCOMPARE(bench.probe.kindItem(2, ArgumentKind::FreeCoefficient)->text(),
             QStringLiteral("Свободный коэффициент"));
    QCOMPARE(bench.probe.kindItem(1, ArgumentKind::Exponential)->text(),
             QStringLiteral("Показательная"));
    QCOMPARE(bench.probe.kindItem(1, ArgumentKind::Logarithm)->text(), QStringLiteral("Логарифм"));

    const auto* menuBar = bench.probe.named<QMenuBar>(QStringLiteral("MainMenu1"));
    QVERIFY(menuBar);
    QCOMPARE(menuBar->actions().size(), 1);
    QCOMPARE(menuBar->actions().front()->text(), QStringLiteral("Меню"));
    QStringList captions;
    for (const QAction* item : menuBar->actions().front()->menu()->actions()) {
        captions << item->objectName() + QLatin1Char(' ') + item->text();
    }
    QCOMPARE(captions, (QStringList{"N5 Добавить коэффициент", "N6 Удалить коэффициенты",
                                    "N7 Очистить все"}));

    bench.open([&] {
        QVERIFY(button(bench, "ButtonKoef")->isVisible());
        QCOMPARE(button(bench, "ButtonKoef")->text(), QStringLiteral("Добавить коэффициенты"));
        QVERIFY(!panelOpen(bench));
        QVERIFY(!button(bench, "ButtonDob")->isVisible());
        QVERIFY(!label(bench, "Label10")->isVisible());
        QCOMPARE(label(bench, "Label10")->caption(), QStringLiteral("коэффициент(а,ов)"));
        const auto* ochist = bench.probe.named<QCheckBox>(QStringLiteral("Ochist"));
        QVERIFY(ochist->isChecked());
        QCOMPARE(ochist->text(), QStringLiteral("Очищать графы при закрытии окна"));
        QCOMPARE(button(bench, "ButtonOK")->text(), QStringLiteral("ОК"));
        QCOMPARE(button(bench, "ButtonClose")->text(), QStringLiteral("Отмена"));
        button(bench, "ButtonKoef")->click();
        QVERIFY(panelOpen(bench));
        QVERIFY(button(bench, "ButtonDob")->isVisible());
        QVERIFY(label(bench, "Label10")->isVisible());
        QVERIFY(!button(bench, "ButtonKoef")->isVisible());
    });
}

void TestTFormTrig::termsAddedAtOnceAgainstTheScreen_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("added");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no term") << "0" << 0 << QStringList{};
    QTest::newRow("one term") << "1" << 1 << QStringList{};
    // 490 + 3·185 stays within the screen and its 30 px; 490 + 4·185 does not.
    QTest::newRow("three terms") << "3" << 3 << QStringList{};
    QTest::newRow("four terms") << "4" << 0 << QStringList{FormError4};
}

void TestTFormTrig::termsAddedAtOnceAgainstTheScreen() {
    QFETCH(QString, count);
    QFETCH(int, added);
    QFETCH(QStringList, shown);
    TrigBench bench;
    bench.open(
        [&] {
            addTermsByPanel(bench, count);
            QVERIFY(!panelOpen(bench));
            QVERIFY(button(bench, "ButtonKoef")->isVisible());
            QVERIFY(edit(bench, "EditK")->text().isEmpty());
            QCOMPARE(bench.probe.addedTermCount(), added);
            QCOMPARE(bench.form.width(), RestWidth + 190 * added);
            QCOMPARE(bench.form.geometry().x(), RestLeft - 95 * added);
            QCOMPARE(edit(bench, "EditC")->x(), 400 + 190 * added);
            QCOMPARE(label(bench, "Label15")->x(), 444 + 190 * added);
            QCOMPARE(button(bench, "ButtonOK")->x(), 112 + 95 * added);
            QCOMPARE(label(bench, "Label1")->x(), 60 + 95 * added);
            for (int term = 3; term < 3 + added; ++term) {
                QCOMPARE(bench.probe.part(term, TermPart::Coefficient)->x(),
                         400 + 190 * (term - 3));
                QVERIFY(bench.probe.part(term, TermPart::CloseBracket)->isVisible());
            }
        },
        shown);
    QCOMPARE(bench.messagesShown(), shown);
    QVERIFY(bench.script.unexpected().isEmpty());
    QCOMPARE(bench.equation.ExtraTermCount, 0);
}

void TestTFormTrig::countsThatAreNoWholeNumber_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("countMessage");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<QString>("left");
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
    TrigBench bench;
    bench.open([&] { addTermsByPanel(bench, count); }, {MessageBox});
    QVERIFY(bench.script.unexpected().isEmpty());
    QCOMPARE(bench.messagesShown(), QStringList{MessageBox});
    QCOMPARE(bench.runner.shown().back().title, QStringLiteral("Ошибка"));
    QCOMPARE(bench.runner.shown().back().text == BadCount, countMessage);
    QCOMPARE(bench.probe.addedTermCount(), 0);
    QCOMPARE(bench.form.width(), RestWidth);
    QCOMPARE(edit(bench, "EditK")->text(), left);
    QCOMPARE(button(bench, "ButtonDob")->isHidden(), !stillOpen);
    QCOMPARE(button(bench, "ButtonKoef")->isHidden(), stillOpen);
}

void TestTFormTrig::menuItemAddsOneTermAtItsPlace() {
    TrigBench bench;
    bench.open([&] {
        button(bench, "ButtonKoef")->click();
        type(edit(bench, "EditK"), "abc");
        menuItem(bench, "N5");
        QVERIFY(!panelOpen(bench));
        QVERIFY(edit(bench, "EditK")->text().isEmpty());
        QCOMPARE(bench.probe.addedTermCount(), 1);
        const QList<QRect> expected = {{400, 72, 34, 21}, {438, 71, 29, 24}, {466, 58, 22, 21},
                                       {490, 70, 7, 23},  {501, 72, 34, 21}, {538, 74, 13, 22},
                                       {552, 56, 22, 21}, {578, 70, 7, 23}};
        for (int part = 0; part < TermPartCount; ++part) {
            const QWidget* control = bench.probe.part(3, static_cast<TermPart>(part));
            QCOMPARE(control->geometry(), expected.at(part));
            QVERIFY(control->isVisible());
        }
        GestureLabel* function = bench.probe.label(3, TermPart::Function);
        QCOMPARE(function->caption(), QStringLiteral("sin"));
        QCOMPARE(function->font().pixelSize(), 21);
        QCOMPARE(textColour(*function), Blue);
        QCOMPARE(bench.probe.label(3, TermPart::XLabel)->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(bench.probe.functionItem(3, 0)->text(), QStringLiteral("cos"));
        QCOMPARE(bench.probe.functionItem(3, 1)->text(), QStringLiteral("tg"));
        QCOMPARE(bench.probe.functionItem(3, 2)->text(), QStringLiteral("ctg"));
        QVERIFY(bench.probe.kindItem(3, ArgumentKind::X)->isChecked());
        QCOMPARE(edit(bench, "EditC")->x(), 590);
        QCOMPARE(label(bench, "Label15")->x(), 634);
    });
    QVERIFY(bench.messagesShown().isEmpty());
}

void TestTFormTrig::subTermOnTermOneMovesTheAddedTermsAndTheirMarks() {
    TrigBench bench;
    bench.open(
        [&] {
            menuItem(bench, "N5");
            menuItem(bench, "N5");
            Gesture::altClick(bench.probe.label(2, TermPart::Function));
            Gesture::altClick(bench.probe.label(3, TermPart::Function));
            Gesture::altClick(bench.probe.label(4, TermPart::Function));
            QList<int> before;
            QList<QWidget*> moved;
            for (int term = 2; term <= 4; ++term) {
                for (int part = 0; part < TermPartCount; ++part) {
                    moved << bench.probe.part(term, static_cast<TermPart>(part));
                }
                moved << bench.probe.mark(term) << bench.probe.sign(term);
            }
            moved << edit(bench, "EditC") << label(bench, "Label15");
            for (const QWidget* control : moved) {
                before << control->x();
            }
            const int termOneBracket = bench.probe.part(1, TermPart::CloseBracket)->x();

            Gesture::ctrlClick(label(bench, "Label2"));
            QCOMPARE(bench.probe.subTerms(1).size(), std::size_t{1});
            QCOMPARE(bench.probe.subTerms(1).front().coefficient->x(), termOneBracket + 1);
            QCOMPARE(bench.probe.part(1, TermPart::CloseBracket)->x(), termOneBracket + 75);
            for (int index = 0; index < moved.size(); ++index) {
                QCOMPARE(moved.at(index)->x(), before.at(index) + 75);
            }
            QCOMPARE(bench.form.width(), RestWidth + 2 * 190 + 75);
            QCOMPARE(bench.form.geometry().x(), RestLeft - 2 * 95 - 37);
            QCOMPARE(button(bench, "ButtonClose")->x(), 288 + 2 * 95 + 37);
            // A third term no longer fits a 1024 px screen.
            menuItem(bench, "N5");
            QCOMPARE(bench.probe.addedTermCount(), 2);
        },
        {FormError4});
    QCOMPARE(bench.messagesShown(), QStringList{FormError4});
}

void TestTFormTrig::ctrlClickOnAnAddedFunctionRemovesTheLastTerm_data() {
    QTest::addColumn<int>("terms");
    QTest::addColumn<int>("lastSubTerms");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("left");
    QTest::newRow("the first of three") << 3 << 0 << 3 << 2;
    QTest::newRow("the second of three") << 3 << 0 << 4 << 2;
    QTest::newRow("the first of two, the last with sub-terms") << 2 << 2 << 3 << 1;
    QTest::newRow("the last itself, with sub-terms") << 2 << 2 << 4 << 1;
    QTest::newRow("a fixed term's function") << 1 << 0 << 1 << 1;
    QTest::newRow("the second fixed term's function") << 1 << 0 << 2 << 1;
}

void TestTFormTrig::ctrlClickOnAnAddedFunctionRemovesTheLastTerm() {
    QFETCH(int, terms);
    QFETCH(int, lastSubTerms);
    QFETCH(int, clicked);
    QFETCH(int, left);
    TrigBench bench;
    const int last = terms + 2;
    bench.open([&] {
        addTermsByPanel(bench, QString::number(terms));
        Gesture::altClick(bench.probe.label(last, TermPart::Function));
        chooseKind(bench, last, ArgumentKind::FreeCoefficient);
        for (int subTerm = 0; subTerm < lastSubTerms; ++subTerm) {
            Gesture::ctrlClick(bench.probe.label(last, TermPart::XLabel));
        }
        QCOMPARE(bench.probe.subTerms(last).size(), std::size_t(lastSubTerms));
        Gesture::ctrlClick(bench.probe.label(clicked, TermPart::Function));
    });
    QVERIFY(bench.messagesShown().isEmpty());
    QCOMPARE(bench.probe.addedTermCount(), left);
    QCOMPARE(bench.form.width(), RestWidth + 190 * left);
    QCOMPARE(bench.form.geometry().x(), RestLeft - 95 * left);
    QCOMPARE(edit(bench, "EditC")->x(), 400 + 190 * left);
    QCOMPARE(button(bench, "ButtonOK")->x(), 112 + 95 * left);
    if (left < terms) {
        for (int part = 0; part < TermPartCount; ++part) {
            QVERIFY(!bench.probe.part(last, static_cast<TermPart>(part)));
        }
        QVERIFY(!bench.probe.mark(last));
        QVERIFY(!bench.probe.sign(last));
        QVERIFY(bench.probe.subTerms(last).empty());
        QVERIFY(!bench.probe.kindItem(last, ArgumentKind::X));
        QVERIFY(!bench.probe.functionItem(last, 0));
    } else {
        QVERIFY(bench.probe.mark(last));
    }
}

void TestTFormTrig::windowButtonOnlyHidesTheDialog() {
    TrigBench bench;
    bench.open([&] {
        type(edit(bench, "EditA"), "2");
        menuItem(bench, "N5");
        type(bench.probe.box(3, TermPart::Coefficient), "3");
        Act::closeWindow(bench.form);
        QVERIFY(!bench.form.isVisible());
    });
    QVERIFY(!bench.equation.EquationReady);
    bench.open([&] {
        QCOMPARE(edit(bench, "EditA")->text(), QStringLiteral("2"));
        QCOMPARE(bench.probe.addedTermCount(), 1);
        QCOMPARE(bench.probe.box(3, TermPart::Coefficient)->text(), QStringLiteral("3"));
    });
    QCOMPARE(bench.form.width(), RestWidth + 190);
}

// Functions and argument kinds.

void TestTFormTrig::choosingAFunctionSwapsItWithTheLabel_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("menu");
    QTest::newRow("tg on Label9") << 1 << QList<int>{1} << "tg" << QStringList{"cos", "sin", "ctg"};
    QTest::newRow("sin on Label3")
        << 2 << QList<int>{0} << "sin" << QStringList{"cos", "tg", "ctg"};
    QTest::newRow("ctg on an added term")
        << 3 << QList<int>{2} << "ctg" << QStringList{"cos", "tg", "sin"};
    QTest::newRow("the same position twice")
        << 1 << QList<int>{1, 1} << "sin" << QStringList{"cos", "tg", "ctg"};
    QTest::newRow("ctg, then cos on an added term")
        << 4 << QList<int>{2, 0} << "cos" << QStringList{"ctg", "tg", "sin"};
}

void TestTFormTrig::choosingAFunctionSwapsItWithTheLabel() {
    QFETCH(int, term);
    QFETCH(QList<int>, chosen);
    QFETCH(QString, shown);
    QFETCH(QStringList, menu);
    TrigBench bench;
    bench.open([&] {
        addTermsByPanel(bench, "2");
        for (int position : chosen) {
            bench.probe.functionItem(term, position)->trigger();
        }
    });
    GestureLabel* function = bench.probe.label(term, TermPart::Function);
    QCOMPARE(function->caption(), shown);
    QCOMPARE(function->width(), 29);
    QStringList items;
    for (int position = 0; position < 3; ++position) {
        items << bench.probe.functionItem(term, position)->text();
    }
    QCOMPARE(items, menu);
}

void TestTFormTrig::acceleratorMarkIsNoPartOfTheName_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("before the g of ctg") << 1 << 2 << "ct&g"
                                         << "ctg" << 4;
    QTest::newRow("before the s of sin") << 2 << 0 << "&sin"
                                         << "sin" << 1;
    QTest::newRow("before the c of cos") << 3 << 0 << "&cos"
                                         << "cos" << 2;
    QTest::newRow("before the g of tg") << 3 << 1 << "t&g"
                                        << "tg" << 3;
}

void TestTFormTrig::acceleratorMarkIsNoPartOfTheName() {
    QFETCH(int, term);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(int, code);
    TrigBench bench;
    bench.open([&] {
        menuItem(bench, "N5");
        QAction* item = bench.probe.functionItem(term, position);
        item->setText(caption);
        item->trigger();
        QCOMPARE(bench.probe.label(term, TermPart::Function)->caption(), name);
        type(bench.probe.box(term, TermPart::Coefficient), "1");
        button(bench, "ButtonOK")->click();
    });
    QVERIFY(bench.equation.EquationReady);
    QCOMPARE(bench.equation.FunctionKind.at(term), code);
}

void TestTFormTrig::freeCoefficientThenAnXSubTermAfterIt() {
    TrigBench bench;
    bench.open([&] {
        chooseKind(bench, 1, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(label(bench, "Label2"));
        auto subTerms = bench.probe.subTerms(1);
        QCOMPARE(subTerms.size(), std::size_t{1});
        QCOMPARE(subTerms.front().kind, SubTermKind::FreeCoefficient);
        QCOMPARE(subTerms.front().coefficient->geometry(), QRect(195, 72, 64, 21));
        QVERIFY(subTerms.front().coefficient->isVisible());
        QVERIFY(bench.probe.kindItem(1, ArgumentKind::X)->isChecked());
        QVERIFY(!bench.probe.kindItem(1, ArgumentKind::FreeCoefficient)->isEnabled());
        // The disabled item cannot be chosen again.
        chooseKind(bench, 1, ArgumentKind::FreeCoefficient);
        QVERIFY(bench.probe.kindItem(1, ArgumentKind::X)->isChecked());

        Gesture::ctrlClick(label(bench, "Label2"));
        subTerms = bench.probe.subTerms(1);
        QCOMPARE(subTerms.size(), std::size_t{2});
        QCOMPARE(subTerms.back().kind, SubTermKind::X);
        QCOMPARE(subTerms.back().coefficient->geometry(), QRect(270, 72, 34, 21));
        QCOMPARE(subTerms.back().xLabel->geometry(), QRect(309, 74, 13, 22));
        QCOMPARE(subTerms.back().exponent->geometry(), QRect(321, 56, 22, 21));
        QCOMPARE(subTerms.back().xLabel->caption(), QStringLiteral("X"));
        QCOMPARE(subTerms.back().xLabel->font().pixelSize(), 19);
        QCOMPARE(textColour(*subTerms.back().xLabel), Blue);
        QCOMPARE(label(bench, "Label6")->x(), 194 + 150);
        QCOMPARE(bench.form.width(), RestWidth + 150);
        QCOMPARE(bench.form.geometry().x(), RestLeft - 74);
        QCOMPARE(edit(bench, "EditC")->x(), 550);
    });
    QVERIFY(bench.messagesShown().isEmpty());
}

void TestTFormTrig::removingTheFreeCoefficientEnablesItsItem_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("control");
    QTest::newRow("Alt + click on Label7") << Way::Alt << "Label7";
    QTest::newRow("the menu of Label7") << Way::Menu << "Label7";
    // The free-coefficient box shares its term's argument-kind menu.
    QTest::newRow("the menu of the free-coefficient box") << Way::Menu << "EditFree2";
}

void TestTFormTrig::removingTheFreeCoefficientEnablesItsItem() {
    QFETCH(Way, way);
    QFETCH(QString, control);
    TrigBench bench;
    bench.open([&] {
        Gesture::ctrlClick(label(bench, "Label7"));
        chooseKind(bench, 2, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(label(bench, "Label7"));
        QVERIFY(!bench.probe.kindItem(2, ArgumentKind::FreeCoefficient)->isEnabled());
        removeLastSubTerm(way, bench.probe.named(control));
        QCOMPARE(bench.probe.subTerms(2).size(), std::size_t{1});
        QCOMPARE(bench.probe.subTerms(2).front().kind, SubTermKind::X);
        QVERIFY(!bench.probe.named(QStringLiteral("EditFree2")));
        QVERIFY(bench.probe.kindItem(2, ArgumentKind::FreeCoefficient)->isEnabled());
        // The term has no free coefficient any more, so a new one is added.
        chooseKind(bench, 2, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(bench.probe.subTerms(2).front().xLabel);
        QCOMPARE(bench.probe.subTerms(2).back().kind, SubTermKind::FreeCoefficient);
        QCOMPARE(bench.probe.subTerms(2).back().coefficient->x(), 385 + 75);
    });
    QCOMPARE(bench.form.width(), RestWidth + 150);
}

void TestTFormTrig::freeBoxAddsAnXSubTermAtTheEndOfItsTerm() {
    TrigBench bench;
    bench.open([&] {
        addTermsByPanel(bench, "2");
        chooseKind(bench, 4, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(bench.probe.label(4, TermPart::XLabel));
        QWidget* freeBox = bench.probe.subTerms(4).front().coefficient;
        // Shift, Alt or the right button do nothing there.
        QTest::mouseClick(freeBox, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::mouseClick(freeBox, Qt::LeftButton, Qt::AltModifier);
        Gesture::rightClick(freeBox);
        QCOMPARE(bench.probe.subTerms(4).size(), std::size_t{1});

        Gesture::ctrlClick(freeBox);
        const auto subTerms = bench.probe.subTerms(4);
        QCOMPARE(subTerms.size(), std::size_t{2});
        QCOMPARE(subTerms.at(0).kind, SubTermKind::FreeCoefficient);
        QCOMPARE(subTerms.at(1).kind, SubTermKind::X);
        QCOMPARE(subTerms.at(1).coefficient->x(), 579 + 192 + 75);
        QVERIFY(subTerms.at(1).coefficient->isVisible());
        QVERIFY(bench.probe.subTerms(3).empty());
        QCOMPARE(bench.probe.part(4, TermPart::CloseBracket)->x(), 768 + 150);
        QCOMPARE(bench.form.width(), RestWidth + 380 + 150);
    });
    QVERIFY(bench.messagesShown().isEmpty());
}

void TestTFormTrig::inertKindsAddNothing_data() {
    QTest::addColumn<ArgumentKind>("kind");
    QTest::newRow("Показательная") << ArgumentKind::Exponential;
    QTest::newRow("Логарифм") << ArgumentKind::Logarithm;
}

void TestTFormTrig::inertKindsAddNothing() {
    QFETCH(ArgumentKind, kind);
    TrigBench bench;
    bench.open([&] {
        chooseKind(bench, 2, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(label(bench, "Label7"));
        chooseKind(bench, 2, kind);
        QVERIFY(bench.probe.kindItem(2, kind)->isChecked());
        Gesture::ctrlClick(label(bench, "Label7"));
        Gesture::ctrlClick(bench.probe.subTerms(2).front().coefficient);
        QCOMPARE(bench.probe.subTerms(2).size(), std::size_t{1});
        QCOMPARE(bench.form.width(), RestWidth + 75);
        // The kind is the term's own: term 1 still adds.
        Gesture::ctrlClick(label(bench, "Label2"));
        QCOMPARE(bench.probe.subTerms(1).size(), std::size_t{1});
    });
    QVERIFY(bench.messagesShown().isEmpty());
}

void TestTFormTrig::subTermRefusedAtTheScreenLimit_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("X label") << "X label" << QStringList{FormError4};
    QTest::newRow("sub-term X label") << "sub-term X label" << QStringList{FormError4};
    QTest::newRow("X label with Показательная") << "inert" << QStringList{FormError4};
    QTest::newRow("free-coefficient box") << "free box" << QStringList{};
}

void TestTFormTrig::subTermRefusedAtTheScreenLimit() {
    QFETCH(QString, gesture);
    QFETCH(QStringList, shown);
    TrigBench bench;
    bench.open(
        [&] {
            chooseKind(bench, 1, ArgumentKind::FreeCoefficient);
            Gesture::ctrlClick(label(bench, "Label2"));
            menuItem(bench, "N5");
            menuItem(bench, "N5");
            QWidget* freeBox = bench.probe.subTerms(1).front().coefficient;
            // 490 + 75 + 2·190 leaves room for one sub-term more, not two.
            Gesture::ctrlClick(freeBox);
            QCOMPARE(bench.probe.subTerms(1).size(), std::size_t{2});
            const int width = bench.form.width();
            QCOMPARE(width, RestWidth + 2 * 190 + 150);
            if (gesture == "free box") {
                Gesture::ctrlClick(freeBox);
            } else if (gesture == "sub-term X label") {
                Gesture::ctrlClick(bench.probe.subTerms(1).back().xLabel);
            } else {
                if (gesture == "inert") {
                    chooseKind(bench, 1, ArgumentKind::Exponential);
                }
                Gesture::ctrlClick(label(bench, "Label2"));
            }
            QCOMPARE(bench.probe.subTerms(1).size(), std::size_t{2});
            QCOMPARE(bench.form.width(), width);
        },
        shown);
    QCOMPARE(bench.messagesShown(), shown);
    QVERIFY(bench.script.unexpected().isEmpty());
    if (!shown.isEmpty()) {
        QCOMPARE(bench.runner.shown().back().text, QStringLiteral("Слишком много коэффициентов"));
    }
}

void TestTFormTrig::removingTheLastSubTermWhicheverLabel_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("Alt + click") << Way::Alt;
    QTest::newRow("the argument-kind menu") << Way::Menu;
}

void TestTFormTrig::removingTheLastSubTermWhicheverLabel() {
    QFETCH(Way, way);
    TrigBench bench;
    bench.open([&] {
        menuItem(bench, "N5");
        GestureLabel* xLabel = bench.probe.label(3, TermPart::XLabel);
        removeLastSubTerm(way, xLabel);
        QCOMPARE(bench.form.width(), RestWidth + 190);
        Gesture::ctrlClick(xLabel);
        Gesture::ctrlClick(xLabel);
        Gesture::ctrlClick(xLabel);
        QCOMPARE(bench.form.width(), RestWidth + 190 + 225);
        removeLastSubTerm(way, bench.probe.subTerms(3).front().xLabel);
        auto subTerms = bench.probe.subTerms(3);
        QCOMPARE(subTerms.size(), std::size_t{2});
        QCOMPARE(subTerms.back().coefficient->objectName(), QStringLiteral("EditSubTerm3_2"));
        QCOMPARE(bench.form.width(), RestWidth + 190 + 150);
        QCOMPARE(bench.form.geometry().x(), RestLeft - 95 - 74);
        QCOMPARE(bench.probe.part(3, TermPart::CloseBracket)->x(), 578 + 150);
        QCOMPARE(edit(bench, "EditC")->x(), 590 + 150);
        // The clicked label is the last one's own.
        removeLastSubTerm(way, bench.probe.subTerms(3).back().xLabel);
        removeLastSubTerm(way, xLabel);
        QVERIFY(bench.probe.subTerms(3).empty());
        removeLastSubTerm(way, xLabel);
        QCOMPARE(bench.form.width(), RestWidth + 190);
        QCOMPARE(bench.form.geometry().x(), RestLeft - 95);
    });
}

void TestTFormTrig::lastSubTermItemKeepsTheCheckedKind() {
    TrigBench bench;
    bench.open([&] {
        Gesture::ctrlClick(label(bench, "Label2"));
        Gesture::ctrlClick(label(bench, "Label2"));
        chooseKind(bench, 1, ArgumentKind::Logarithm);
        QAction* item = bench.probe.kindMenuItem(1, LastSubTermItem);
        QVERIFY(item->isEnabled());
        QVERIFY(!item->isCheckable());
        QCOMPARE(Gesture::chooseFromMenu(bench.probe.subTerms(1).back().xLabel, LastSubTermItem),
                 bench.probe.kindMenu(1)->objectName());
        QCOMPARE(bench.probe.subTerms(1).size(), std::size_t{1});
        QCOMPARE(bench.form.width(), RestWidth + 75);
        QCOMPARE(menuShown(bench.probe.kindMenu(1)),
                 (QStringList{"X", "Свободный коэффициент", "Показательная", "*Логарифм", "-",
                              "Удалить последнее слагаемое"}));
        // Nothing left to remove: the item is offered no more and does nothing.
        removeLastSubTerm(Way::Menu, label(bench, "Label2"));
        QVERIFY(bench.probe.subTerms(1).empty());
        QVERIFY(!item->isEnabled());
        removeLastSubTerm(Way::Menu, label(bench, "Label2"));
        QCOMPARE(bench.form.width(), RestWidth);
        QCOMPARE(bench.form.geometry().x(), RestLeft);
        QCOMPARE(edit(bench, "EditC")->x(), 400);
    });
    QVERIFY(bench.messagesShown().isEmpty());
}

void TestTFormTrig::menusOfferTheAltGestures() {
    TrigBench bench;
    bench.open([&] {
        menuItem(bench, "N5");
        QCOMPARE(menuShown(bench.probe.functionMenu(1)),
                 (QStringList{"cos", "tg", "ctg", "-", "Знак модуля"}));
        QCOMPARE(menuShown(bench.probe.functionMenu(2)),
                 (QStringList{"sin", "tg", "ctg", "-", "Знак модуля"}));
        QCOMPARE(menuShown(bench.probe.functionMenu(3)),
                 (QStringList{"cos", "tg", "ctg", "-", "Знак модуля"}));
        for (int term = 1; term <= 3; ++term) {
            QCOMPARE(menuShown(bench.probe.kindMenu(term)),
                     (QStringList{"*X", "Свободный коэффициент", "Показательная", "Логарифм", "-",
                                  "[Удалить последнее слагаемое]"}));
            // The radio group holds the four kinds alone.
            QCOMPARE(bench.probe.kindItem(term, ArgumentKind::X)->actionGroup()->actions().size(),
                     ArgumentKindCount);
            QVERIFY(!bench.probe.kindMenuItem(term, LastSubTermItem)->actionGroup());
        }
        // Choosing functions swaps the three names and leaves the mark's item in place.
        bench.probe.functionItem(3, 2)->trigger();
        bench.probe.functionItem(3, 0)->trigger();
        Gesture::chooseFromMenu(bench.probe.label(3, TermPart::Function), ModulusItem);
        QCOMPARE(menuShown(bench.probe.functionMenu(3)),
                 (QStringList{"ctg", "tg", "sin", "-", "*Знак модуля"}));
        QCOMPARE(bench.probe.label(3, TermPart::Function)->caption(), QStringLiteral("cos"));
        // A caption read past an accelerator mark, after the item's own.
        QAction* tg = bench.probe.functionItem(3, 1);
        tg->setText(QStringLiteral("t&g"));
        QCOMPARE(Gesture::chooseFromMenu(bench.probe.label(3, TermPart::Function),
                                         QStringLiteral("tg3")),
                 bench.probe.functionMenu(3)->objectName());
        QCOMPARE(bench.probe.label(3, TermPart::Function)->caption(), QStringLiteral("tg"));
        QVERIFY(bench.probe.mark(3));
    });
}

void TestTFormTrig::labelsAreRedUnderThePointer_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label9", "Label2", "Label3", "Label7", "LabelFunction3", "LabelX3",
                             "LabelSubTermX1_1", "LabelSubTermX3_1"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void TestTFormTrig::labelsAreRedUnderThePointer() {
    QFETCH(QString, name);
    TrigBench bench;
    bench.open([&] {
        menuItem(bench, "N5");
        Gesture::ctrlClick(label(bench, "Label2"));
        Gesture::ctrlClick(bench.probe.label(3, TermPart::XLabel));
        GestureLabel* target = bench.probe.named<GestureLabel>(name);
        QVERIFY(target);
        Gesture::enter(target);
        QCOMPARE(textColour(*target), Red);
        Gesture::leave(target);
        QCOMPARE(textColour(*target), Blue);
        // A label whose menu opens does not stay red.
        Gesture::enter(target);
        Gesture::contextMenu(target);
        QCOMPARE(textColour(*target), Blue);
    });
}

// Modulus marks.

void TestTFormTrig::altClickAddsOneMarkOverTheFunction() {
    TrigBench bench;
    bench.open([&] {
        menuItem(bench, "N5");
        Gesture::altClick(label(bench, "Label9"));
        Gesture::altClick(label(bench, "Label9"));
        GestureLabel* mark = bench.probe.mark(1);
        QVERIFY(mark);
        QCOMPARE(bench.form.findChildren<GestureLabel*>(QStringLiteral("LabelMark1")).size(), 1);
        QCOMPARE(mark->geometry(), QRect(54, 45, 24, 26));
        QCOMPARE(mark->caption(), QStringLiteral("__"));
        QCOMPARE(mark->font().pixelSize(), 24);
        QVERIFY(mark->font().bold());
        QCOMPARE(textColour(*mark), Green);
        QCOMPARE(mark->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(mark->isVisible());
        QLineEdit* sign = bench.probe.sign(1);
        QCOMPARE(sign->geometry(), QRect(58, 42, 14, 21));
        QVERIFY(sign->isHidden());

        // Alt alone only.
        QTest::mouseClick(label(bench, "Label3"), Qt::LeftButton,
                          Qt::AltModifier | Qt::ControlModifier);
        QTest::mouseClick(label(bench, "Label3"), Qt::LeftButton,
                          Qt::AltModifier | Qt::ShiftModifier);
        QVERIFY(!bench.probe.mark(2));
        Gesture::altClick(label(bench, "Label3"));
        QCOMPARE(bench.probe.mark(2)->pos(), QPoint(248, 45));
        Gesture::altClick(bench.probe.label(3, TermPart::Function));
        QCOMPARE(bench.probe.mark(3)->pos(), QPoint(438, 45));
        QCOMPARE(bench.probe.sign(3)->pos(), QPoint(442, 42));
        QCOMPARE(bench.probe.addedTermCount(), 1);
    });
}

void TestTFormTrig::modulusItemAddsAndRemovesTheMark_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<QPoint>("mark");
    QTest::addColumn<QPoint>("sign");
    QTest::newRow("Label9") << 1 << QPoint(54, 45) << QPoint(58, 42);
    QTest::newRow("Label3") << 2 << QPoint(248, 45) << QPoint(252, 42);
    QTest::newRow("an added term") << 3 << QPoint(438, 45) << QPoint(442, 42);
    QTest::newRow("the second added term") << 4 << QPoint(628, 45) << QPoint(632, 42);
}

// The same mark as Alt + click gives, and a second choice takes it away as a
// right click on the mark does.
void TestTFormTrig::modulusItemAddsAndRemovesTheMark() {
    QFETCH(int, term);
    QFETCH(QPoint, mark);
    QFETCH(QPoint, sign);
    TrigBench bench;
    bench.open([&] {
        addTermsByPanel(bench, "2");
        GestureLabel* function = bench.probe.label(term, TermPart::Function);
        QAction* item = bench.probe.functionMenuItem(term, ModulusItem);
        QVERIFY(!item->isChecked());
        Gesture::enter(function);
        QCOMPARE(Gesture::chooseFromMenu(function, ModulusItem),
                 bench.probe.functionMenu(term)->objectName());
        QVERIFY(bench.probe.mark(term));
        QCOMPARE(
            bench.form
                .findChildren<GestureLabel*>(QStringLiteral("LabelMark") + QString::number(term))
                .size(),
            1);
        QCOMPARE(bench.probe.mark(term)->geometry(), QRect(mark, QSize(24, 26)));
        QCOMPARE(textColour(*bench.probe.mark(term)), Green);
        QCOMPARE(bench.probe.sign(term)->pos(), sign);
        QVERIFY(bench.probe.sign(term)->isHidden());
        QVERIFY(item->isChecked());
        // Only the chosen term is marked, and the line keeps its shape.
        for (int other = 1; other <= 4; ++other) {
            QCOMPARE(bench.probe.mark(other) != nullptr, other == term);
        }
        QCOMPARE(bench.form.width(), RestWidth + 2 * 190);
        QCOMPARE(bench.probe.addedTermCount(), 2);
        // The label does not stay red when its menu opens.
        QCOMPARE(textColour(*function), Blue);

        Gesture::chooseFromMenu(function, ModulusItem);
        QVERIFY(!bench.probe.mark(term));
        QVERIFY(!bench.probe.sign(term));
        QVERIFY(!item->isChecked());
        QCOMPARE(bench.probe.addedTermCount(), 2);
        Gesture::chooseFromMenu(function, ModulusItem);
        Gesture::click(bench.probe.mark(term));
        type(bench.probe.sign(term), "-");
        button(bench, "ButtonOK")->click();
    });
    QVERIFY(bench.messagesShown().isEmpty());
    for (int other = 1; other <= 4; ++other) {
        QCOMPARE(bench.equation.ModulusSign.at(other), other == term ? 10 : 0);
    }
}

// The item is checked while the term shows a mark, whichever way it came or went.
void TestTFormTrig::modulusItemFollowsEveryWayOfTheMark() {
    TrigBench bench;
    bench.open([&] {
        addTermsByPanel(bench, "2");
        const auto checked = [&bench](int term) {
            return bench.probe.functionMenuItem(term, ModulusItem)->isChecked();
        };
        for (int term = 1; term <= 4; ++term) {
            Gesture::altClick(bench.probe.label(term, TermPart::Function));
            QVERIFY(checked(term));
        }
        Gesture::rightClick(bench.probe.mark(2));
        QVERIFY(!checked(2));
        QVERIFY(checked(1));
        // A joined mark is removed by the item as by a right click: the run falls apart.
        Gesture::doubleClick(bench.probe.mark(4));
        QCOMPARE(textColour(*bench.probe.mark(4)), Maroon);
        Gesture::chooseFromMenu(bench.probe.label(3, TermPart::Function), ModulusItem);
        QVERIFY(!bench.probe.mark(3));
        QCOMPARE(textColour(*bench.probe.mark(4)), Green);
        QVERIFY(checked(4));
        // Removing the last term takes its menu along; the others keep theirs.
        Gesture::ctrlClick(bench.probe.label(3, TermPart::Function));
        QCOMPARE(bench.probe.addedTermCount(), 1);
        QVERIFY(!bench.probe.mark(4));
        menuItem(bench, "N6");
        QVERIFY(!checked(1));
        Gesture::chooseFromMenu(label(bench, "Label9"), ModulusItem);
        QVERIFY(bench.probe.mark(1));
        QVERIFY(checked(1));
        // Alt + click on a marked term changes nothing, the item stays checked.
        Gesture::altClick(label(bench, "Label9"));
        QVERIFY(checked(1));
        QCOMPARE(bench.form.findChildren<GestureLabel*>(QStringLiteral("LabelMark1")).size(), 1);
    });
}

void TestTFormTrig::clickShowsAndHidesTheSignBox() {
    TrigBench bench;
    bench.open([&] {
        Gesture::altClick(label(bench, "Label3"));
        Gesture::click(bench.probe.mark(2));
        QVERIFY(bench.probe.sign(2)->isVisible());
        Gesture::click(bench.probe.mark(2));
        QVERIFY(bench.probe.sign(2)->isHidden());
    });
}

void TestTFormTrig::doubleClickJoinsToTheMarkBefore() {
    TrigBench bench;
    bench.open([&] {
        Gesture::altClick(label(bench, "Label3"));
        GestureLabel* mark = bench.probe.mark(2);
        QLineEdit* sign = bench.probe.sign(2);
        // No mark on term 1: the double click's first click shows the sign box, no more.
        Gesture::doubleClick(mark);
        QCOMPARE(textColour(*mark), Green);
        QVERIFY(sign->isVisible());

        Gesture::altClick(label(bench, "Label9"));
        Gesture::doubleClick(mark);
        QCOMPARE(textColour(*mark), Maroon);
        QVERIFY(sign->isHidden());
        // A click on a joined mark does nothing.
        Gesture::click(mark);
        QVERIFY(sign->isHidden());
        Gesture::doubleClick(mark);
        QCOMPARE(textColour(*mark), Green);
        QVERIFY(sign->isVisible());
        // Term 1's mark has nothing before it to join.
        Gesture::doubleClick(bench.probe.mark(1));
        QCOMPARE(textColour(*bench.probe.mark(1)), Green);
    });
}

void TestTFormTrig::markColoursUnderThePointer_data() {
    QTest::addColumn<bool>("joined");
    QTest::addColumn<QColor>("entered");
    QTest::addColumn<QColor>("left");
    QTest::newRow("present") << false << Red << Green;
    QTest::newRow("joined") << true << Maroon << Maroon;
}

void TestTFormTrig::markColoursUnderThePointer() {
    QFETCH(bool, joined);
    QFETCH(QColor, entered);
    QFETCH(QColor, left);
    TrigBench bench;
    bench.open([&] {
        Gesture::altClick(label(bench, "Label9"));
        Gesture::altClick(label(bench, "Label3"));
        if (joined) {
            Gesture::doubleClick(bench.probe.mark(2));
        }
        GestureLabel* mark = bench.probe.mark(2);
        Gesture::enter(mark);
        QCOMPARE(textColour(*mark), entered);
        Gesture::leave(mark);
        QCOMPARE(textColour(*mark), left);
    });
}

void TestTFormTrig::removingAMarkWalksThroughJoinedMarks_data() {
    QTest::addColumn<int>("removed");
    QTest::addColumn<QList<int>>("signs");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("the first of the run") << 1 << QList<int>{0, 11, 11} << false;
    QTest::newRow("the middle of the run") << 2 << QList<int>{11, 0, 11} << false;
    QTest::newRow("the first of the run, by its function menu")
        << 1 << QList<int>{0, 11, 11} << true;
    QTest::newRow("the middle of the run, by its function menu")
        << 2 << QList<int>{11, 0, 11} << true;
}

void TestTFormTrig::removingAMarkWalksThroughJoinedMarks() {
    QFETCH(int, removed);
    QFETCH(QList<int>, signs);
    QFETCH(bool, byMenu);
    TrigBench bench;
    bench.open([&] {
        markJoinedRun(bench);
        QCOMPARE(textColour(*bench.probe.mark(3)), Maroon);
        if (byMenu) {
            Gesture::chooseFromMenu(bench.probe.label(removed, TermPart::Function), ModulusItem);
        } else {
            Gesture::rightClick(bench.probe.mark(removed));
        }
        QVERIFY(!bench.probe.mark(removed));
        QVERIFY(!bench.probe.sign(removed));
        for (int term = 1; term <= 3; ++term) {
            if (term != removed) {
                QCOMPARE(textColour(*bench.probe.mark(term)), Green);
            }
        }
        // An unjoined mark keeps its sign box hidden.
        QVERIFY(bench.probe.sign(3)->isHidden());
        button(bench, "ButtonOK")->click();
    });
    for (int term = 1; term <= 3; ++term) {
        QCOMPARE(bench.equation.ModulusSign.at(term), signs.at(term - 1));
        QCOMPARE(bench.equation.ModulusJoined.at(term), 0);
    }
}

void TestTFormTrig::rightClickWithAModifierKeepsTheMark() {
    TrigBench bench;
    bench.open([&] {
        Gesture::altClick(label(bench, "Label9"));
        QTest::mouseClick(bench.probe.mark(1), Qt::RightButton, Qt::ControlModifier);
        QTest::mouseClick(bench.probe.mark(1), Qt::RightButton, Qt::AltModifier);
        QVERIFY(bench.probe.mark(1));
        Gesture::rightClick(bench.probe.mark(1));
        QVERIFY(!bench.probe.mark(1));
        Gesture::altClick(label(bench, "Label9"));
        QVERIFY(bench.probe.mark(1));
    });
}

// Commit, cancel and clearing.

void TestTFormTrig::commitWritesTheRecord_data() {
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

void TestTFormTrig::commitWritesTheRecord() {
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
    QCOMPARE(::items(equation, term), items);
    QCOMPARE(equation.freeTerm(), 0.0);
    QCOMPARE(equation.TermCoefficient.at(3 - term), 0.0);
}

void TestTFormTrig::badSignsBlockTheCommit_data() {
    QTest::addColumn<bool>("committedBefore");
    QTest::addColumn<bool>("twoBad");
    QTest::newRow("a joined mark with a letter in its hidden sign box") << true << false;
    QTest::newRow("before any commit") << false << false;
    QTest::newRow("two bad signs, one message each") << true << true;
}

void TestTFormTrig::badSignsBlockTheCommit() {
    QFETCH(bool, committedBefore);
    QFETCH(bool, twoBad);
    TrigBench bench;
    bench.open([&] {
        bench.probe.named<QCheckBox>(QStringLiteral("Ochist"))->setChecked(false);
        type(edit(bench, "EditA"), "7");
        type(edit(bench, "Edit1"), "2");
        if (committedBefore) {
            button(bench, "ButtonOK")->click();
        }
    });
    const QList<double> before = snapshot(bench.equation);
    QStringList messages{MessageBox};
    if (twoBad) {
        messages << MessageBox;
    }
    bench.runner.clearShown();
    bench.open(
        [&] {
            menuItem(bench, "N5");
            Gesture::altClick(label(bench, "Label9"));
            Gesture::altClick(label(bench, "Label3"));
            Gesture::altClick(bench.probe.label(3, TermPart::Function));
            Gesture::click(bench.probe.mark(2));
            type(bench.probe.sign(2), "a");
            Gesture::doubleClick(bench.probe.mark(2));
            QVERIFY(bench.probe.sign(2)->isHidden());
            if (twoBad) {
                Gesture::click(bench.probe.mark(3));
                type(bench.probe.sign(3), "+-");
            }
            type(edit(bench, "EditB"), "5");
            button(bench, "ButtonKoef")->click();
            button(bench, "ButtonOK")->click();
            QVERIFY(bench.form.isVisible());
            QVERIFY(panelOpen(bench));
            QCOMPARE(edit(bench, "EditB")->text(), QStringLiteral("5"));
        },
        messages);
    QVERIFY(bench.script.unexpected().isEmpty());
    QCOMPARE(bench.messagesShown(), messages);
    QCOMPARE(bench.runner.shown().back().text, BadSign);
    QCOMPARE(snapshot(bench.equation), before);
    QCOMPARE(bench.equation.EquationReady, committedBefore);
}

void TestTFormTrig::textThatIsNoNumberChangesNothing_data() {
    QTest::addColumn<bool>("committedBefore");
    QTest::addColumn<QString>("box");
    QTest::newRow("function exponent of an added term") << true << "EditPower3";
    QTest::newRow("free term") << true << "EditC";
    QTest::newRow("sub-term exponent, before any commit") << false << "EditSubTermPower2_1";
}

void TestTFormTrig::textThatIsNoNumberChangesNothing() {
    QFETCH(bool, committedBefore);
    QFETCH(QString, box);
    TrigBench bench;
    bench.open([&] {
        bench.probe.named<QCheckBox>(QStringLiteral("Ochist"))->setChecked(false);
        type(edit(bench, "EditA"), "7");
        type(edit(bench, "Edit1"), "2");
        type(edit(bench, "EditC"), "1");
        if (committedBefore) {
            button(bench, "ButtonOK")->click();
        }
    });
    const QList<double> before = snapshot(bench.equation);
    const double freeTerm = bench.equation.freeTerm();
    bench.runner.clearShown();
    bench.open(
        [&] {
            menuItem(bench, "N5");
            type(bench.probe.box(3, TermPart::Coefficient), "3");
            type(edit(bench, "EditB"), "4");
            Gesture::ctrlClick(label(bench, "Label7"));
            type(bench.probe.subTerms(2).front().coefficient, "1");
            type(bench.probe.named<QLineEdit>(box), "1.5");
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
    QCOMPARE(bench.equation.freeTerm(), freeTerm);
}

void TestTFormTrig::onlyCommittedTermsReachTheSolver_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("dialogTerms");
    QTest::newRow("a term added, then Отмена") << "add" << 2;
    QTest::newRow("the last term removed, window closed") << "remove" << 0;
    QTest::newRow("Удалить коэффициенты, then Отмена") << "remove all" << 0;
}

void TestTFormTrig::onlyCommittedTermsReachTheSolver() {
    QFETCH(QString, change);
    QFETCH(int, dialogTerms);
    TrigBench bench;
    bench.open([&] {
        bench.probe.named<QCheckBox>(QStringLiteral("Ochist"))->setChecked(false);
        menuItem(bench, "N5");
        type(bench.probe.box(3, TermPart::Coefficient), "3");
        type(edit(bench, "EditC"), "8");
        button(bench, "ButtonOK")->click();
    });
    QCOMPARE(bench.equation.ExtraTermCount, 1);
    const QList<double> committed = snapshot(bench.equation);
    bench.open([&] {
        if (change == "add") {
            addTermsByPanel(bench, "1");
            button(bench, "ButtonClose")->click();
        } else if (change == "remove") {
            Gesture::ctrlClick(bench.probe.label(3, TermPart::Function));
            Act::closeWindow(bench.form);
        } else {
            menuItem(bench, "N6");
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

void TestTFormTrig::closingButtonsClearWhenAsked_data() {
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("clear");
    QTest::newRow("ОК, clearing") << "ButtonOK" << true;
    QTest::newRow("ОК, keeping") << "ButtonOK" << false;
    QTest::newRow("Отмена, clearing") << "ButtonClose" << true;
    QTest::newRow("Отмена, keeping") << "ButtonClose" << false;
}

void TestTFormTrig::closingButtonsClearWhenAsked() {
    QFETCH(QString, closing);
    QFETCH(bool, clear);
    TrigBench bench;
    QList<QLineEdit*> boxes;
    bench.open([&] {
        bench.probe.named<QCheckBox>(QStringLiteral("Ochist"))->setChecked(clear);
        menuItem(bench, "N5");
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
            type(box, box == bench.probe.sign(3) ? "-" : "2");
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

void TestTFormTrig::clearAllEmptiesEveryBoxAndKeepsTheShape() {
    TrigBench bench;
    bench.open([&] {
        menuItem(bench, "N5");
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
        menuItem(bench, "N7");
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
        QCOMPARE(textColour(*bench.probe.mark(3)), Maroon);
        QVERIFY(bench.probe.sign(2)->isVisible());
        QCOMPARE(label(bench, "Label3")->caption(), QStringLiteral("tg"));
        QCOMPARE(bench.form.width(), RestWidth + 190 + 225);
    });
}

void TestTFormTrig::removeCoefficientsDropsAddedTermsAndMarks() {
    TrigBench bench;
    bench.open([&] {
        addTermsByPanel(bench, "2");
        Gesture::ctrlClick(label(bench, "Label2"));
        Gesture::ctrlClick(bench.probe.label(3, TermPart::XLabel));
        Gesture::altClick(label(bench, "Label9"));
        Gesture::altClick(bench.probe.label(3, TermPart::Function));
        menuItem(bench, "N6");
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
        menuItem(bench, "N5");
        QVERIFY(bench.probe.subTerms(3).empty());
        QVERIFY(!bench.probe.mark(3));
        QCOMPARE(bench.probe.part(3, TermPart::Coefficient)->x(), 475);
    });
    QVERIFY(bench.messagesShown().isEmpty());
}

KURVINEL_TEST_MAIN(TestTFormTrig)
#include "tst_tformtrig.moc"
