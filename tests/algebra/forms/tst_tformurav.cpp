#include "algebra/forms/tformurav.h"
#include "algebra/model/algebraicequation.h"
#include "messages/messagedialogs.h"
#include "platform/widgets/gestureedit.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/modalrunner.h"
#include "tests/algebra/forms/uravsession.h"
#include "tests/support/controls.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace Controls;
using namespace Gesture;

namespace {

constexpr int ScreenWidth = 1024;
// The exponent that marks a term as the free one; the commit tests expect it on whatever slot D
// yields.
constexpr double FreeTermExponent = AlgebraicEquation::FreeTermExponent;

// The boxes that "Очистить все" empties.
const QStringList ClearedBoxes = {"EditA",  "EditB",  "EditC",  "EditD",  "Edit1",
                                  "Edit3",  "Edit5",  "XEdit1", "XEdit2", "XEdit3",
                                  "XEdit4", "XEdit5", "XEdit6", "XEdit7", "XEdit8"};

} // namespace

class TestTFormUrav : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void designPlaces_data();
    void designPlaces();
    void menusHoldTheirItems();
    void hoverColours_data();
    void hoverColours();

    void fractionInSlotA();
    void shiftClickRules_data();
    void shiftClickRules();
    void closingEmptyFractionGivesTheBoxBack();
    void hidingAllFractions();
    void screenTestReadsTheCurrentWidth();
    void expandingMakesNoScreenTest();
    void editDOpensItsContextMenu();

    void commitWritesTheTerms_data();
    void commitWritesTheTerms();
    void failedCommitLeavesTheEquation_data();
    void failedCommitLeavesTheEquation();
    void okClearsOnlyWhenAsked();
    void cancelLeavesTheEquation();
    void clearAllKeepsTheDialogOpen();
    void menuItemsDoNothingUnderAMessage();
    void windowButtonOnlyHides();

private:
    // The names in nested are the dialogs expected to come up over the form during the steps, such
    // as an error message. Checks inside the steps return from the lambda only, so the code after
    // this call still runs when one fails.
    void whileOpen(const std::function<void(QDialog&)>& steps, const QStringList& nested = {}) {
        session_->whileOpen(steps, nested);
    }
    // Returns a reference to the session's equation: a test can prepare it before an opening, but
    // must copy it to keep the earlier values.
    AlgebraicEquation& equation() { return session_->equation(); }
    DialogScript& script() { return session_->script(); }

    // Rebuilt by init and dropped by cleanup, which Qt Test calls around every test function and
    // every data row.
    std::unique_ptr<UravSession> session_;
};

void TestTFormUrav::init() {
    session_ = std::make_unique<UravSession>();
}

void TestTFormUrav::cleanup() {
    session_.reset();
}

// Geometry of the freshly opened dialog. The fraction controls are hidden and overlap the boxes
// they replace: XEdit1 starts at x = 24 like EditA. The later tests measure their shifts from
// these places.
void TestTFormUrav::designPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("visible");

    QTest::newRow("EditA") << "EditA" << QRect(24, 72, 40, 21) << true;
    QTest::newRow("Label9") << "Label9" << QRect(67, 72, 13, 23) << true;
    QTest::newRow("Edit1") << "Edit1" << QRect(81, 56, 22, 21) << true;
    QTest::newRow("XEdit1") << "XEdit1" << QRect(24, 72, 36, 21) << false;
    QTest::newRow("Label101") << "Label101" << QRect(61, 72, 6, 23) << false;
    QTest::newRow("XEdit2") << "XEdit2" << QRect(68, 72, 36, 21) << false;
    QTest::newRow("Label3") << "Label3" << QRect(40, 72, 15, 23) << false;
    QTest::newRow("EditB") << "EditB" << QRect(107, 72, 40, 21) << true;
    QTest::newRow("Label1") << "Label1" << QRect(152, 72, 13, 23) << true;
    QTest::newRow("Edit3") << "Edit3" << QRect(165, 56, 22, 21) << true;
    QTest::newRow("Label102") << "Label102" << QRect(144, 72, 6, 23) << false;
    QTest::newRow("XEdit4") << "XEdit4" << QRect(152, 72, 36, 21) << false;
    QTest::newRow("Label6") << "Label6" << QRect(120, 72, 15, 23) << false;
    QTest::newRow("EditC") << "EditC" << QRect(191, 72, 40, 21) << true;
    QTest::newRow("Label2") << "Label2" << QRect(235, 72, 13, 23) << true;
    QTest::newRow("Edit5") << "Edit5" << QRect(247, 56, 22, 21) << true;
    QTest::newRow("XEdit5") << "XEdit5" << QRect(191, 72, 36, 21) << false;
    QTest::newRow("Label103") << "Label103" << QRect(227, 72, 6, 23) << false;
    QTest::newRow("Label7") << "Label7" << QRect(205, 72, 15, 23) << false;
    QTest::newRow("EditD") << "EditD" << QRect(273, 72, 40, 21) << true;
    QTest::newRow("XEdit7") << "XEdit7" << QRect(273, 72, 36, 21) << false;
    QTest::newRow("Label104") << "Label104" << QRect(309, 72, 6, 23) << false;
    QTest::newRow("XEdit8") << "XEdit8" << QRect(316, 72, 36, 21) << false;
    QTest::newRow("Label8") << "Label8" << QRect(289, 72, 15, 23) << false;
    QTest::newRow("Label15") << "Label15" << QRect(325, 72, 21, 23) << true;
    QTest::newRow("Label4") << "Label4" << QRect(48, 8, 264, 19) << true;
    // This button overlaps ButtonDobav and Edit2, which stay hidden while it is shown; a failed OK
    // has to bring back this arrangement.
    QTest::newRow("ButtonKoef") << "ButtonKoef" << QRect(120, 144, 145, 25) << true;
    QTest::newRow("ButtonDobav") << "ButtonDobav" << QRect(48, 144, 75, 25) << false;
    QTest::newRow("Edit2") << "Edit2" << QRect(160, 144, 33, 21) << false;
    QTest::newRow("Label5") << "Label5" << QRect(208, 144, 127, 19) << false;
    QTest::newRow("Ochist") << "Ochist" << QRect(88, 186, 209, 17) << true;
    QTest::newRow("ButtonOK") << "ButtonOK" << QRect(72, 226, 89, 25) << true;
    QTest::newRow("ButtonOtmena") << "ButtonOtmena" << QRect(216, 226, 89, 25) << true;
}

void TestTFormUrav::designPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(bool, visible);
    whileOpen([&](QDialog& dialog) {
        QWidget* placed = control(dialog, name);
        QCOMPARE(placed->geometry(), place);
        // In Qt a child counts as visible only while its window is shown, so this has to be read
        // with the dialog open.
        QCOMPARE(placed->isVisible(), visible);
        // Places are relative to the parent, so the size of that parent is fixed along with them.
        QCOMPARE(placed->parentWidget()->width(), 373);
        QCOMPARE(placed->parentWidget()->height(), 286);
    });
}

void TestTFormUrav::menusHoldTheirItems() {
    whileOpen([&](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ввод уравнения"));
        QVERIFY(control<QCheckBox>(dialog, "Ochist")->isChecked());
        QCOMPARE(control<QPushButton>(dialog, "ButtonOK")->text(), QStringLiteral("ОК"));
        QCOMPARE(control<GestureLabel>(dialog, "Label9")->font().pixelSize(), 20);
        QVERIFY(control<GestureLabel>(dialog, "Label9")->font().bold());
        QCOMPARE(control<GestureLabel>(dialog, "Label9")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(control<GestureLabel>(dialog, "Label4")->font().pixelSize(), 16);

        const QList<QAction*> menus = control<QMenuBar>(dialog, "MainMenu1")->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus.front()->text(), QStringLiteral("Графы"));
        QCOMPARE(menus.back()->text(), QStringLiteral("Ввести строкой..."));
        QCOMPARE(menus.back()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        QStringList items;
        for (QAction* item : menus.front()->menu()->actions()) {
            items << item->objectName() + QLatin1Char(' ') + item->text();
        }
        QCOMPARE(items, QStringList({"N2 Очистить все", "N3 Скрыть дробные коэффициенты",
                                     "N8 Удалить коэффициенты", "N9 Удалить знаменатели",
                                     "N7 Добавить коэффициент"}));

        QStringList kinds;
        for (QAction* item : control<QMenu>(dialog, "PopupMenu1")->actions()) {
            QVERIFY(item->isCheckable());
            kinds << item->text();
        }
        QCOMPARE(kinds, QStringList({"Х", "Свободный коэффициент", "Показательная", "Логарифм"}));
        QCOMPARE(kinds.front().front(), QChar(0x0425));
    });
}

void TestTFormUrav::hoverColours_data() {
    QTest::addColumn<QString>("label");
    // Names the control to Shift + click first. X labels are visible from the start and leave it
    // empty; a slash appears only once its fraction is open.
    QTest::addColumn<QString>("opened");
    QTest::newRow("X of A") << "Label9"
                            << "";
    QTest::newRow("X of B") << "Label1"
                            << "";
    QTest::newRow("X of C") << "Label2"
                            << "";
    QTest::newRow("slash of A") << "Label101"
                                << "Label9";
    // Slot D has no X label, so its fraction is opened by clicking the box itself.
    QTest::newRow("slash of D") << "Label104"
                                << "EditD";
}

void TestTFormUrav::hoverColours() {
    QFETCH(QString, label);
    QFETCH(QString, opened);
    whileOpen([&](QDialog& dialog) {
        if (!opened.isEmpty()) {
            perform(dialog, "+" + opened);
        }
        QWidget* target = control(dialog, label);
        // The resting colour is checked before entering, so that leaving is shown to restore it
        // and not just to set some blue.
        QCOMPARE(colourOf(dialog, label), QColor(Qt::blue));
        enter(target);
        QCOMPARE(colourOf(dialog, label), QColor(255, 0, 0));
        leave(target);
        QCOMPARE(colourOf(dialog, label), QColor(0, 0, 255));
    });
}

// Takes one fraction through its whole cycle: open, click again, fill, collapse, expand, collapse
// and commit. The positions show which controls move, and the frame shows that the dialog widens
// about its centre.
void TestTFormUrav::fractionInSlotA() {
    whileOpen([&](QDialog& dialog) {
        const QRect before = dialog.frameGeometry();
        perform(dialog, "+Label9");
        QVERIFY(!control(dialog, "EditA")->isVisible());
        QVERIFY(control(dialog, "XEdit1")->isVisible());
        QVERIFY(control(dialog, "Label101")->isVisible());
        QVERIFY(control(dialog, "XEdit2")->isVisible());
        QVERIFY(!control(dialog, "Label3")->isVisible());
        QCOMPARE(xOf(dialog, "XEdit1"), 24);
        QCOMPARE(xOf(dialog, "Label101"), 61);
        QCOMPARE(xOf(dialog, "XEdit2"), 68);
        // Everything to the right of the fraction moves by 40 px: Label9 from 67 to 107, EditB
        // from 107 to 147, Label15 from 325 to 365.
        QCOMPARE(xOf(dialog, "Label9"), 107);
        QCOMPARE(xOf(dialog, "Edit1"), 121);
        QCOMPARE(xOf(dialog, "EditB"), 147);
        QCOMPARE(xOf(dialog, "Edit5"), 287);
        QCOMPARE(xOf(dialog, "EditD"), 313);
        QCOMPARE(xOf(dialog, "Label15"), 365);
        // The caption and the buttons move by half of that, 20 px, which keeps them centred in the
        // wider dialog: 72 becomes 92 here.
        QCOMPARE(xOf(dialog, "ButtonOK"), 92);
        QCOMPARE(xOf(dialog, "Label4"), 68);
        QCOMPARE(dialog.frameGeometry().width(), before.width() + 40);
        // The left edge moves out by 20 px and the right edge by 20 px, so the middle of the
        // window stays where it was.
        QCOMPARE(dialog.frameGeometry().x(), before.x() - 20);
        QCOMPARE(dialog.frameGeometry().y(), before.y());
        QCOMPARE(control(dialog, "StatusBar1")->width(), dialog.width());

        // Shift + click again while the fraction is open changes nothing.
        perform(dialog, "+Label9");
        QCOMPARE(dialog.frameGeometry().width(), before.width() + 40);
        QCOMPARE(xOf(dialog, "Label9"), 107);

        // With a part filled in, the slash collapses the fraction to Label3. If both parts were
        // empty, the click would bring EditA back instead, as closingEmptyFractionGivesTheBoxBack
        // shows.
        Gesture::type(dialog, "XEdit1", "3");
        perform(dialog, "Label101");
        QVERIFY(!control(dialog, "XEdit1")->isVisible());
        QVERIFY(!control(dialog, "Label101")->isVisible());
        QVERIFY(!control(dialog, "EditA")->isVisible());
        QVERIFY(control(dialog, "Label3")->isVisible());
        QCOMPARE(xOf(dialog, "Label3"), 40);
        QCOMPARE(xOf(dialog, "Label9"), 67);
        QCOMPARE(xOf(dialog, "EditB"), 107);
        QCOMPARE(xOf(dialog, "Label15"), 325);
        // Collapsing undoes the widening and the shift completely, so repeated cycles do not make
        // the window drift.
        QCOMPARE(dialog.frameGeometry(), before);

        // The collapsed fraction shows again with its text.
        perform(dialog, "Label3");
        QVERIFY(control(dialog, "XEdit1")->isVisible());
        QCOMPARE(textOf(dialog, "XEdit1"), QStringLiteral("3"));
        QCOMPARE(xOf(dialog, "Label9"), 107);
        perform(dialog, "Label101");

        Gesture::click(dialog, "ButtonOK");
    });
    // The fraction is committed while collapsed. The empty denominator counts as 1 and the empty
    // exponent as 1, giving 3x; the second term is the free one, 0 from the empty EditD.
    QCOMPARE(equation().FixedTermCount, 2);
    QCOMPARE(equation().Coefficients.at(1), 3.0);
    QCOMPARE(equation().Exponents.at(1), 1.0);
}

// Which clicks open a fraction. Slot A takes the left button only, while B, C and D take either.
// Shift is required in all slots, and Ctrl beside it blocks the opening where tried; Alt does not
// block it on D.
void TestTFormUrav::shiftClickRules_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<bool>("opens");

    const Qt::MouseButton left = Qt::LeftButton;
    const Qt::MouseButton right = Qt::RightButton;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    const Qt::KeyboardModifiers shiftAlt = Qt::ShiftModifier | Qt::AltModifier;
    QTest::newRow("A shift left") << "Label9" << left << shift << "XEdit1" << true;
    QTest::newRow("A shift right") << "Label9" << right << shift << "XEdit1" << false;
    QTest::newRow("A plain left") << "Label9" << left << none << "XEdit1" << false;
    QTest::newRow("A shift ctrl") << "Label9" << left << shiftCtrl << "XEdit1" << false;
    QTest::newRow("B shift left") << "Label1" << left << shift << "XEdit3" << true;
    QTest::newRow("B shift right") << "Label1" << right << shift << "XEdit3" << true;
    QTest::newRow("B shift ctrl") << "Label1" << left << shiftCtrl << "XEdit3" << false;
    QTest::newRow("C shift right") << "Label2" << right << shift << "XEdit5" << true;
    QTest::newRow("C plain right") << "Label2" << right << none << "XEdit5" << false;
    QTest::newRow("D shift left") << "EditD" << left << shift << "XEdit7" << true;
    QTest::newRow("D shift right") << "EditD" << right << shift << "XEdit7" << true;
    QTest::newRow("D shift alt") << "EditD" << left << shiftAlt << "XEdit7" << true;
    QTest::newRow("D plain left") << "EditD" << left << none << "XEdit7" << false;
    QTest::newRow("D ctrl shift right") << "EditD" << right << shiftCtrl << "XEdit7" << false;
}

void TestTFormUrav::shiftClickRules() {
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, numerator);
    QFETCH(bool, opens);
    whileOpen([&](QDialog& dialog) {
        const int width = dialog.frameGeometry().width();
        press(dialog, target, button, modifiers);
        QCOMPARE(control(dialog, numerator)->isVisible(), opens);
        // The width proves the result a second time: 40 px more if the fraction opened, unchanged
        // if the click was ignored.
        QCOMPARE(dialog.frameGeometry().width(), width + (opens ? 40 : 0));
        // A right click on EditD opens its menu as well, whatever it does beside.
        auto* menu = control<QMenu>(dialog, "PopupMenu1");
        // The menu depends on the button alone: Ctrl + Shift + right click opens no fraction on
        // EditD but still shows the menu.
        QCOMPARE(menu->isVisible(), target == "EditD" && button == Qt::RightButton);
        // The popup is closed by hand so that it does not stay open over the dialog after the
        // steps end.
        menu->hide();
    });
}

void TestTFormUrav::closingEmptyFractionGivesTheBoxBack() {
    whileOpen([&](QDialog& dialog) {
        const int width = dialog.frameGeometry().width();
        Gesture::type(dialog, "EditB", "7");
        perform(dialog, "+Label1");
        // Opening a fraction empties the plain box it replaces, so the 7 is gone and does not
        // return when the fraction is closed.
        QCOMPARE(textOf(dialog, "EditB"), QString());
        perform(dialog, "Label102");
        // With both parts empty there is nothing to collapse, so the slash returns the plain box
        // and Label6 stays hidden.
        QVERIFY(control(dialog, "EditB")->isVisible());
        QVERIFY(!control(dialog, "Label6")->isVisible());
        QCOMPARE(textOf(dialog, "EditB"), QString());
        QCOMPARE(dialog.frameGeometry().width(), width);

        // Emptied opens again.
        perform(dialog, "+Label1");
        QVERIFY(control(dialog, "XEdit3")->isVisible());
        QCOMPARE(dialog.frameGeometry().width(), width + 40);
        perform(dialog, "Label102");

        Gesture::type(dialog, "EditB", "5");
        Gesture::click(dialog, "ButtonOK");
    });
    // The box that came back counts in the commit: 5 from slot B, then the free term.
    QCOMPARE(equation().FixedTermCount, 2);
    QCOMPARE(equation().Coefficients.at(1), 5.0);
}

// Covers the three outcomes of the hide item in one run: A is already collapsed and stays so, C is
// empty and gets its box back, and D has only a denominator and collapses to Label8.
void TestTFormUrav::hidingAllFractions() {
    whileOpen([&](QDialog& dialog) {
        const int width = dialog.frameGeometry().width();
        perform(dialog, "+Label9");
        perform(dialog, "+Label2");
        perform(dialog, "+EditD");
        Gesture::type(dialog, "XEdit1", "1");
        perform(dialog, "Label101"); // A collapsed before the menu
        Gesture::type(dialog, "XEdit8", "4");
        // Three openings add 120 px and collapsing A takes back 40, which leaves 80.
        QCOMPARE(dialog.frameGeometry().width(), width + 80);

        QAction* hideAll = control<QAction>(dialog, "N3");
        hideAll->trigger();
        QCOMPARE(dialog.frameGeometry().width(), width);
        QVERIFY(control(dialog, "Label3")->isVisible());
        QVERIFY(control(dialog, "EditC")->isVisible());
        QVERIFY(!control(dialog, "Label7")->isVisible());
        QVERIFY(control(dialog, "Label8")->isVisible());
        QCOMPARE(xOf(dialog, "Label15"), 325);

        // The item only hides: a second trigger must not expand the collapsed fractions again.
        hideAll->trigger();
        QCOMPARE(dialog.frameGeometry().width(), width);
        QVERIFY(control(dialog, "Label8")->isVisible());
        QVERIFY(!control(dialog, "XEdit8")->isVisible());
    });
}

// Opening a fraction is refused when the widened dialog would no longer fit. The outer width is
// set by hand between openings, so the test has to use the width at the moment of the click and
// not a count of open fractions.
void TestTFormUrav::screenTestReadsTheCurrentWidth() {
    whileOpen(
        [&](QDialog& dialog) {
            // 944 + 40 = 984 is still allowed. The next opening would reach 984 + 40 = 1024, the
            // full screen width, and is refused.
            setOuterWidth(dialog, ScreenWidth - 80);
            perform(dialog, "+Label9");
            QVERIFY(control(dialog, "XEdit1")->isVisible());
            QCOMPARE(dialog.frameGeometry().width(), ScreenWidth - 40);
            // One entry, the form itself: no error dialog has come up so far.
            QCOMPARE(script().shown().size(), 1u);

            const QRect wide = dialog.frameGeometry();
            Gesture::type(dialog, "EditB", "8");
            perform(dialog, "+Label1");
            QCOMPARE(script().shown().back().name, QStringLiteral("FormError4"));
            QCOMPARE(script().shown().back().text, QStringLiteral("Слишком много коэффициентов"));
            QCOMPARE(dialog.frameGeometry(), wide);
            QVERIFY(control(dialog, "EditB")->isVisible());
            // A successful opening would empty EditB, so the refusal must come before anything in
            // the slot is touched.
            QCOMPARE(textOf(dialog, "EditB"), QStringLiteral("8"));
            QVERIFY(!control(dialog, "XEdit3")->isVisible());
            // 152 + 40: only the shift from slot A's fraction applies.
            QCOMPARE(xOf(dialog, "Label1"), 192);
        },
        {QStringLiteral("FormError4")});
}

// The width limit belongs to opening a new fraction. Expanding a collapsed one skips it, even
// though the dialog then grows from 1024 to 1064 px.
void TestTFormUrav::expandingMakesNoScreenTest() {
    whileOpen([&](QDialog& dialog) {
        perform(dialog, "+Label2");
        // Some text is needed, since an empty fraction would give back EditC and leave no Label7
        // to click.
        Gesture::type(dialog, "XEdit6", "2");
        perform(dialog, "Label103");
        setOuterWidth(dialog, ScreenWidth);
        perform(dialog, "Label7");
        QVERIFY(control(dialog, "XEdit5")->isVisible());
        QCOMPARE(textOf(dialog, "XEdit6"), QStringLiteral("2"));
        QCOMPARE(dialog.frameGeometry().width(), ScreenWidth + 40);
    });
    // Only the form itself was shown, so no error dialog came up during the expansion.
    QCOMPARE(script().shown().size(), 1u);
}

void TestTFormUrav::editDOpensItsContextMenu() {
    whileOpen([&](QDialog& dialog) {
        auto* menu = control<QMenu>(dialog, "PopupMenu1");
        press(dialog, "EditD", Qt::RightButton, Qt::NoModifier);
        QVERIFY(menu->isVisible());
        menu->hide();
        // A right click without Shift opens the menu but leaves the plain box in place.
        QVERIFY(control(dialog, "EditD")->isVisible());

        QAction* exponential = control<QAction>(dialog, "N5");
        // The items exclude each other: checking N5 leaves ng1 unchecked, and triggering N6 then
        // clears N5.
        exponential->trigger();
        QVERIFY(exponential->isChecked());
        QVERIFY(!control<QAction>(dialog, "ng1")->isChecked());
        control<QAction>(dialog, "N6")->trigger();
        QVERIFY(!exponential->isChecked());
    });
}

// Rows give the steps and the terms expected after OK. Slots are read in the order A, B, C, D. An
// empty coefficient in A, B or C yields no term, an empty exponent counts as 1, and an empty plain
// EditD still yields a free term of 0.
void TestTFormUrav::commitWritesTheTerms_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<double>>("coefficients");
    QTest::addColumn<QList<double>>("exponents");

    using S = QStringList;
    using D = QList<double>;
    const double free = FreeTermExponent;
    QTest::newRow("all empty") << S{} << D{0.0} << D{free};
    QTest::newRow("A = 2, D = 5") << S{"EditA=2", "EditD=5"} << D{2, 5} << D{1, free};
    QTest::newRow("only C") << S{"EditC=3", "Edit5=2"} << D{3, 0} << D{2, free};
    // Typed from D back to A, yet the terms come out in slot order. Decimals use a comma, so -2,5
    // is read as -2.5, and C without an exponent gets 1.
    QTest::newRow("all four in order")
        << S{"EditD=-1", "EditC=3", "EditB=-2,5", "Edit3=0,5", "EditA=1", "Edit1=-1"}
        << D{1, -2.5, 3, -1} << D{-1, 0.5, 1, free};
    // This row and the next must agree: 3 / 4 = 0.75 whether the fraction is open or collapsed.
    QTest::newRow("3/4 in B shown")
        << S{"+Label1", "XEdit3=3", "XEdit4=4"} << D{0.75, 0} << D{1, free};
    QTest::newRow("3/4 in B collapsed")
        << S{"+Label1", "XEdit3=3", "XEdit4=4", "Label102"} << D{0.75, 0} << D{1, free};
    // Without a numerator the whole slot is dropped, even though a denominator and an exponent
    // were typed.
    QTest::newRow("empty numerator") << S{"+Label1", "XEdit4=4", "Edit3=2"} << D{0} << D{free};
    // A missing denominator counts as 1, so -3 stays -3.
    QTest::newRow("empty denominator") << S{"+Label1", "XEdit3=-3"} << D{-3, 0} << D{1, free};
    QTest::newRow("emptied fraction, typed box")
        << S{"+Label9", "Label101", "EditA=5"} << D{5, 0} << D{1, free};
    // Unlike an empty EditD, an open fraction in D without a numerator yields no free term at all,
    // so the equation can end up with no terms.
    QTest::newRow("D fraction with empty numerator") << S{"+EditD", "XEdit8=2"} << D{} << D{};
    QTest::newRow("D fraction, A given") << S{"EditA=1", "+EditD"} << D{1} << D{1};
    QTest::newRow("D as a fraction") << S{"+EditD", "XEdit7=1", "XEdit8=-2"} << D{-0.5} << D{free};
    // The number typed here equals the free term's mark, so slot A's term carries the same
    // exponent as the free term that follows it. Both are kept as separate terms.
    QTest::newRow("free exponent typed")
        << S{"EditA=4", "Edit1=1000000"} << D{4, 0} << D{free, free};
}

void TestTFormUrav::commitWritesTheTerms() {
    QFETCH(QStringList, steps);
    QFETCH(QList<double>, coefficients);
    QFETCH(QList<double>, exponents);
    // Set to a value other than 0 so that the reset made by OK can be seen.
    equation().ExtraTermCount = 3;
    whileOpen([&](QDialog& dialog) {
        for (const QString& step : steps) {
            perform(dialog, step);
        }
        Gesture::click(dialog, "ButtonOK");
        QVERIFY(!dialog.isVisible());
    });
    QCOMPARE(session_->form().result(), int(QDialog::Accepted));
    QCOMPARE(equation().FixedTermCount, coefficients.size());
    QCOMPARE(equation().ExtraTermCount, 0);
    QVERIFY(equation().EquationGiven);
    QVERIFY(equation().FreshEquation);
    // The equation stores its terms from index 1, while the expected lists start at 0.
    for (int k = 1; k <= coefficients.size(); ++k) {
        QCOMPARE(equation().Coefficients.at(k), coefficients[k - 1]);
        QCOMPARE(equation().Exponents.at(k), exponents[k - 1]);
    }
}

// Each row makes OK fail and gives the exact message. The typed text is quoted in it unless the
// arithmetic itself failed.
void TestTFormUrav::failedCommitLeavesTheEquation_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message");

    using S = QStringList;
    QTest::newRow("abc in A") << S{"EditA=abc", "EditB=1"} << "«abc» не является числом";
    // A is valid and read before D fails, so this row shows that no term is written until all
    // slots have been read.
    QTest::newRow("abc in D after A") << S{"EditA=1", "EditD=abc"} << "«abc» не является числом";
    // A single space is not an empty box: it is reported, whereas an empty exponent would count as
    // 1.
    QTest::newRow("blank exponent") << S{"EditC=1", "Edit5= "} << "« » не является числом";
    // When only the decimal point is wrong, the message adds the same number written with a comma.
    QTest::newRow("decimal point in A")
        << S{"EditA=1.5", "EditB=1"}
        << "«1.5» не является числом. Дробную часть отделяйте запятой: 1,5";
    QTest::newRow("decimal point in an exponent")
        << S{"EditC=1", "Edit5=-0.5"}
        << "«-0.5» не является числом. Дробную часть отделяйте запятой: -0,5";
    // 3 / 0 and 0 / 0 give different messages. The second is also found in a collapsed fraction,
    // whose parts are no longer on view.
    QTest::newRow("zero denominator")
        << S{"EditA=1", "+Label1", "XEdit3=3", "XEdit4=0"} << "Деление на ноль";
    QTest::newRow("0 / 0 collapsed") << S{"+EditD", "XEdit7=0", "XEdit8=0", "Label104"}
                                     << "Недопустимая операция с плавающей точкой";
    // The parts of a fraction must be whole numbers, although plain boxes accept values such as
    // -2,5.
    QTest::newRow("real numerator")
        << S{"+Label2", "XEdit5=1,5"} << "«1,5» не является целым числом";
}

void TestTFormUrav::failedCommitLeavesTheEquation() {
    QFETCH(QStringList, steps);
    QFETCH(QString, message);

    // What an earlier OK left: 7x² and 9 from the rows, then plotted.
    equation().Coefficients.at(1) = 7.0;
    equation().Exponents.at(1) = 2.0;
    equation().Coefficients.at(2) = 9.0;
    equation().Exponents.at(2) = 3.0;
    equation().FixedTermCount = 1;
    equation().ExtraTermCount = 1;
    equation().EquationGiven = false;
    equation().FreshEquation = false;
    equation().TypedRaw = PowerSum{{{Fraction(7), Fraction(2)}, {Fraction(9), Fraction(3)}}, {}};
    equation().Typed = PowerSum{{{Fraction(7, 10), Fraction(1)}}, Fraction(-1)};
    const AlgebraicEquation before = equation();

    whileOpen(
        [&](QDialog& dialog) {
            for (const QString& step : steps) {
                perform(dialog, step);
            }
            // An unfinished request for rows, which OK drops in any case.
            control(dialog, "ButtonKoef")->hide();
            control(dialog, "ButtonDobav")->show();
            control(dialog, "Edit2")->show();
            control(dialog, "Label5")->show();
            Gesture::type(dialog, "Edit2", "2");

            Gesture::click(dialog, "ButtonOK");
            QVERIFY(dialog.isVisible());
            QCOMPARE(script().shown().back().name, QStringLiteral("MessageBox"));
            QCOMPARE(script().shown().back().text, message);
            QVERIFY(control(dialog, "ButtonKoef")->isVisible());
            QVERIFY(!control(dialog, "ButtonDobav")->isVisible());
            QVERIFY(!control(dialog, "Edit2")->isVisible());
            QVERIFY(!control(dialog, "Label5")->isVisible());
            QCOMPARE(textOf(dialog, "Edit2"), QStringLiteral("2"));
            for (const QString& step : steps) {
                if (step.contains(QLatin1Char('='))) {
                    const int equals = step.indexOf(QLatin1Char('='));
                    QCOMPARE(textOf(dialog, step.left(equals)), step.mid(equals + 1));
                }
            }
        },
        {QStringLiteral("MessageBox")});
    QCOMPARE(equation().Coefficients, before.Coefficients);
    QCOMPARE(equation().Exponents, before.Exponents);
    QCOMPARE(equation().FixedTermCount, before.FixedTermCount);
    QCOMPARE(equation().ExtraTermCount, before.ExtraTermCount);
    QVERIFY(equation().TypedRaw == before.TypedRaw);
    QVERIFY(equation().Typed == before.Typed);
    QCOMPARE(equation().EquationGiven, false);
    QCOMPARE(equation().FreshEquation, false);
}

// Runs the same form through three openings. The first keeps the boxes, the second commits them
// again and then clears them, and the third looks at the cleared form and cancels.
void TestTFormUrav::okClearsOnlyWhenAsked() {
    const QStringList typed = {"EditA=1",  "Edit1=2", "+Label1", "XEdit3=3", "XEdit4=4",
                               "Label102", "EditC=5", "Edit5=6", "EditD=7"};
    // Unchecked: OK keeps every box, and the next opening shows them again.
    whileOpen([&](QDialog& dialog) {
        for (const QString& step : typed) {
            perform(dialog, step);
        }
        Gesture::setChecked(dialog, "Ochist", false);
        Gesture::click(dialog, "ButtonOK");
    });
    // All four slots count: 1 with exponent 2, 0.75 with exponent 1, 5 with exponent 6 and the
    // free term 7.
    QCOMPARE(equation().FixedTermCount, 4);
    whileOpen([&](QDialog& dialog) {
        QCOMPARE(textOf(dialog, "EditA"), QStringLiteral("1"));
        QCOMPARE(textOf(dialog, "XEdit4"), QStringLiteral("4"));
        QCOMPARE(textOf(dialog, "EditD"), QStringLiteral("7"));
        QVERIFY(control(dialog, "Label6")->isVisible());
        Gesture::setChecked(dialog, "Ochist", true);
        Gesture::type(dialog, "Edit2", "3");
        Gesture::click(dialog, "ButtonOK");
    });
    // Checked: OK empties every box but keeps the fraction collapsed and Edit2.
    whileOpen([&](QDialog& dialog) {
        for (const QString& box : ClearedBoxes) {
            QCOMPARE(textOf(dialog, box), QString());
        }
        QCOMPARE(textOf(dialog, "Edit2"), QStringLiteral("3"));
        // Clearing empties the parts but does not change the layout, so Label6 still stands for a
        // fraction that is now empty.
        QVERIFY(control(dialog, "Label6")->isVisible());
        Gesture::click(dialog, "ButtonOtmena");
    });
    // The values of the second OK survive, so the boxes were read before they were emptied, and
    // the cancel wrote nothing.
    QCOMPARE(equation().FixedTermCount, 4);
    QCOMPARE(equation().Coefficients.at(2), 0.75);
}

// Cancel writes nothing in either case, but it obeys the check box as OK does: unchecked it keeps
// the typed text for the next opening, checked it empties the boxes.
void TestTFormUrav::cancelLeavesTheEquation() {
    whileOpen([&](QDialog& dialog) {
        perform(dialog, "EditA=2");
        perform(dialog, "EditD=3");
        Gesture::setChecked(dialog, "Ochist", false);
        Gesture::click(dialog, "ButtonOtmena");
        QVERIFY(!dialog.isVisible());
    });
    QCOMPARE(session_->form().result(), int(QDialog::Rejected));
    QVERIFY(!equation().EquationGiven);
    QCOMPARE(equation().FixedTermCount, 0);
    whileOpen([&](QDialog& dialog) {
        QCOMPARE(textOf(dialog, "EditA"), QStringLiteral("2"));
        Gesture::setChecked(dialog, "Ochist", true);
        Gesture::click(dialog, "ButtonOtmena");
    });
    whileOpen([&](QDialog& dialog) {
        QCOMPARE(textOf(dialog, "EditA"), QString());
        QCOMPARE(textOf(dialog, "EditD"), QString());
        // The last two openings end differently, by button and by window frame, and neither
        // touches the equation.
        Gesture::closeWindow(dialog);
    });
    QVERIFY(!equation().EquationGiven);
}

void TestTFormUrav::clearAllKeepsTheDialogOpen() {
    whileOpen([&](QDialog& dialog) {
        for (const QString& step :
             QStringList{"EditA=1", "Edit1=2", "EditB=3", "Edit3=4", "EditC=5", "Edit5=6", "+EditD",
                         "XEdit7=7", "XEdit8=8", "Edit2=9"}) {
            perform(dialog, step);
        }
        // The menu item empties the same boxes as OK with the check box on, but neither closes the
        // dialog nor commits. Edit2 and the open fraction in D stay as they are.
        control<QAction>(dialog, "N2")->trigger();
        QVERIFY(dialog.isVisible());
        for (const QString& box : ClearedBoxes) {
            QCOMPARE(textOf(dialog, box), QString());
        }
        QCOMPARE(textOf(dialog, "Edit2"), QStringLiteral("9"));
        QVERIFY(control(dialog, "XEdit7")->isVisible());
        Gesture::closeWindow(dialog);
    });
    QVERIFY(!equation().EquationGiven);
}

// A screen reader reaches the menu items of a dialog under a message box;
// they do nothing until the box is closed.
void TestTFormUrav::menuItemsDoNothingUnderAMessage() {
    whileOpen([&](QDialog& dialog) {
        perform(dialog, "EditA=abc");
        perform(dialog, "EditB=1");
        script().expect(QStringLiteral("MessageBox"), [&](QDialog& box) {
            control<QAction>(dialog, "N2")->trigger();
            control<QAction>(dialog, "NLine")->trigger();
            QCOMPARE(textOf(dialog, "EditA"), QStringLiteral("abc"));
            Gesture::pressDefault(box);
        });
        Gesture::click(dialog, "ButtonOK");
        QVERIFY(script().finished());
        QCOMPARE(textOf(dialog, "EditA"), QStringLiteral("abc"));

        control<QAction>(dialog, "N2")->trigger();
        QCOMPARE(textOf(dialog, "EditA"), QString());
        Gesture::closeWindow(dialog);
    });
    QCOMPARE(script().shownNames(), QStringList({"FormUrav", "MessageBox"}));
    QVERIFY(script().unexpected().isEmpty());
}

void TestTFormUrav::windowButtonOnlyHides() {
    // Declared outside the steps because the second opening is compared with the width measured in
    // the first.
    int width = 0;
    whileOpen([&](QDialog& dialog) {
        perform(dialog, "EditA=2");
        perform(dialog, "+Label2");
        perform(dialog, "XEdit5=1");
        width = dialog.frameGeometry().width();
        // Closing by the window frame commits nothing and resets nothing: text, open fraction and
        // the extra 40 px must all be there at the next opening.
        Gesture::closeWindow(dialog);
        QVERIFY(!dialog.isVisible());
    });
    QVERIFY(!equation().EquationGiven);
    QVERIFY(!equation().FreshEquation);
    whileOpen([&](QDialog& dialog) {
        QCOMPARE(textOf(dialog, "EditA"), QStringLiteral("2"));
        QCOMPARE(textOf(dialog, "XEdit5"), QStringLiteral("1"));
        QVERIFY(control(dialog, "XEdit5")->isVisible());
        QCOMPARE(dialog.frameGeometry().width(), width);
        Gesture::closeWindow(dialog);
    });
}

KURVINEL_TEST_MAIN(TestTFormUrav)
#include "tst_tformurav.moc"
