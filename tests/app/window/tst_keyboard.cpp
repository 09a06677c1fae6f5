/*
 * Drives dialogs and the main window by simulated keys and checks visibility, result codes and
 * program state afterwards. A table maps each dialog's name to the functions that open it, fill it
 * in and tell whether its OK has done its work, and one test runs each entry with Enter and with
 * Esc. The dialog tests queue an action in the fixture's script before the dialog runs, since the
 * key has to be pressed while it is open. The main window tests show the window and wait until it
 * is active first, because they depend on keyboard focus. Each test run builds its own fixture, so
 * settings changed by one row do not reach the next.
 */
#include "algebra/forms/tformkorni.h"
#include "platform/widgets/modalrunner.h"
#include "settings/tformcolor.h"
#include "settings/tformmasch.h"
#include "settings/tformpodpis.h"
#include "settings/tformtoch.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/programfixture.h"
#include "tests/support/testmain.h"
#include "trig/forms/tformkor1.h"
#include "trig/forms/tformperiod.h"
#include "trig/forms/tformras.h"
#include "trig/forms/tformresult.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <map>
#include <utility>

namespace {

// The hint box's text has to equal this exactly, so a change of wording in the program fails
// hintBoxGoesOnToTheInputDialog.
const QString Hint =
    QStringLiteral("Рекомендуем дождаться разъяснений автора или появления справки по программе");

using Fixture = ProgramFixture;

// One dialog pressed with Enter or Esc: how the user fills it in before the
// key (its boxes, its page), and what only its OK does. A dialog whose OK only
// closes it has no such check; its result code tells.
struct KeyCase {
    // Gives the dialog to run and may first set up state it depends on, as the FormColor and
    // FormError6 rows do. It runs before the script's action is queued.
    std::function<QDialog&(Fixture&)> dialog;
    // Runs inside the open dialog just before the key; when empty, the key goes to the dialog as
    // it opened.
    std::function<void(QDialog&)> fill;
    // Has to be true after Enter and false after Esc, so it must test something that is false in a
    // fresh fixture. When empty, the check is skipped.
    std::function<bool(Fixture&)> okDone;
    // Its OK refuses what was filled in and leaves it open.
    bool okRefuses;
};

// Leaves the focus in the box, so that enterAndEscape sends its key there, as for a user who has
// just finished typing. The box must exist, as the pointer found is not checked.
void typeInto(QDialog& dialog, const char* box, const QString& text) {
    Gesture::type(dialog, QString::fromLatin1(box), text);
    dialog.findChild<QWidget*>(QString::fromLatin1(box))->setFocus(Qt::OtherFocusReason);
}

// A dialog whose one button, like its OK, only closes it.
KeyCase closesOnly(std::function<QDialog&(Fixture&)> dialog) {
    // The two empty functions mean nothing to fill in and nothing to check beyond the result code.
    return {std::move(dialog), {}, {}, false};
}

// The message is looked up when the row runs, in that row's own fixture, so the table holds no
// dialog itself.
KeyCase message(Message shown) {
    return closesOnly(
        [shown](Fixture& fixture) -> QDialog& { return fixture.program.messages().dialog(shown); });
}

// The keys serve twice: as the row names and as the dialog names the script expects, so a key must
// match the dialog's name exactly. The table is built at the first call and shared, which is why
// its functions take the fixture as an argument.
const std::map<QString, KeyCase>& keyCases() {
    static const std::map<QString, KeyCase> cases = {
        {"FormToch",
         {[](Fixture& fixture) -> QDialog& { return fixture.program.FormToch(); },
          [](QDialog& dialog) { typeInto(dialog, "Edit10", QStringLiteral("3")); },
          [](Fixture& fixture) { return fixture.state.settings.PrecisionDigits == 3; }, false}},
        {"FormMasch",
         {[](Fixture& fixture) -> QDialog& { return fixture.program.FormMasch(); },
          [](QDialog& dialog) { typeInto(dialog, "EditX", QStringLiteral("2")); },
          [](Fixture& fixture) { return fixture.state.userScale.UserScaleXSet; }, false}},
        {"FormColor",
         {[](Fixture& fixture) -> QDialog& {
              // The colour dialog serves both tabs; choosing the algebraic one as its target lets
              // the check look at the algebraic graph's flag.
              fixture.state.ColorTarget = FieldTarget::Algebraic;
              return fixture.program.FormColor();
          },
          {},
          [](Fixture& fixture) { return fixture.state.algebra.GraphColorChosen; },
          false}},
        {"FormPodpis",
         {[](Fixture& fixture) -> QDialog& { return fixture.program.FormPodpis(); },
          [](QDialog& dialog) {
              // The dialog opens on page 1, whose OK does nothing, so without this switch Enter
              // would neither close it nor apply the settings.
              dialog.findChild<QTabWidget*>()->setCurrentIndex(0);
              Gesture::setChecked(dialog, QStringLiteral("CheckBoxPodpisX"), false);
          },
          [](Fixture& fixture) { return fixture.state.settings.SettingsApplied; }, false}},
        // Without a solve its OK refuses with "Корней нет" and stays open:
        // the refusal shows that OK has run.
        {"FormPeriod",
         {[](Fixture& fixture) -> QDialog& { return fixture.program.FormPeriod(); },
          [](QDialog& dialog) {
              // Both boxes are filled, but typeInto comes last, so the key goes to Edit2.
              Gesture::type(dialog, QStringLiteral("Edit1"), QStringLiteral("1"));
              typeInto(dialog, "Edit2", QStringLiteral("3"));
          },
          [](Fixture& fixture) {
              return fixture.script.shownNames().contains(QStringLiteral("MessageBox"));
          },
          true}},
        {"FormKorni",
         closesOnly([](Fixture& fixture) -> QDialog& { return fixture.program.FormKorni(); })},
        {"Formkor1",
         closesOnly([](Fixture& fixture) -> QDialog& { return fixture.program.Formkor1(); })},
        {"FormRas",
         closesOnly([](Fixture& fixture) -> QDialog& { return fixture.program.FormRas(); })},
        {"FormResult",
         closesOnly([](Fixture& fixture) -> QDialog& { return fixture.program.FormResult(); })},
        {"FormError1", message(Message::Error1)},
        {"FormError2", message(Message::Error2)},
        {"FormError4", message(Message::Error4)},
        {"FormError5", message(Message::Error5)},
        // Its button also empties the scale dialog's boxes; Esc leaves them.
        {"FormError6",
         {[](Fixture& fixture) -> QDialog& {
              // A fresh box could be empty anyway; with "-5" in it beforehand, an empty box
              // afterwards shows that the button was pressed.
              fixture.program.FormMasch()
                  .findChild<QLineEdit*>(QStringLiteral("EditX"))
                  ->setText(QStringLiteral("-5"));
              return fixture.program.messages().dialog(Message::Error6);
          },
          {},
          [](Fixture& fixture) {
              return fixture.program.FormMasch()
                  .findChild<QLineEdit*>(QStringLiteral("EditX"))
                  ->text()
                  .isEmpty();
          },
          false}},
        {"FormError9", message(Message::Error9)},
        {"FormError10", message(Message::Error10)},
        {"FormError11", message(Message::Error11)},
        {"FormErrorColor", message(Message::ErrorColor)},
    };
    return cases;
}

// A Cyrillic letter key, as a Russian keyboard layout sends it.
void pressLetter(QWidget* target, int letter, Qt::KeyboardModifiers modifiers) {
    // The key code is the capital letter's Unicode code point, while the text is its small letter:
    // 0x0412 gives the key В and the text "в".
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter), QString(QChar(letter)).toLower(),
                        modifiers);
}
constexpr int Ve = 0x0412; // В

// The button that Tab reaches and Space presses on the main window's page.
struct PageButton {
    // Index of the page in the main window's tab widget: 0 for the algebraic buttons, 1 for the
    // trigonometric ones.
    int page;
    const char* button;
    // Name of the first dialog the button opens in a fresh program with no equation entered; more
    // may follow it.
    const char* firstShown;
};

} // namespace

// Every dialog with the keyboard: Enter presses its default button, Esc does
// what its window button does; the main window's buttons take the focus and
// Space, and its menu opens by its accelerators.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void enterAndEscape_data();
    void enterAndEscape();
    void enterOnTheIdlePageOfTheSettingsDoesNothing();
    void hintBoxGoesOnToTheInputDialog_data();
    void hintBoxGoesOnToTheInputDialog();
    void mainWindowButtonsTakeTabAndSpaceOrEnter_data();
    void mainWindowButtonsTakeTabAndSpaceOrEnter();
    void randomColourBoxTakesSpace();
    void menuOpensByItsAccelerator_data();
    void menuOpensByItsAccelerator();
    void exitByTheKeyboard();
};

// Gives two rows a dialog, so a new entry in keyCases is tested with both keys without a change
// here.
void TestKeyboard::enterAndEscape_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("key");
    for (const auto& [name, keyCase] : keyCases()) {
        QTest::addRow("%s Enter", qPrintable(name)) << name << int(Qt::Key_Return);
        QTest::addRow("%s Esc", qPrintable(name)) << name << int(Qt::Key_Escape);
    }
}

// The key is pressed from within the script's action, while run is still waiting for the dialog to
// finish. Afterwards three things are compared: whether the dialog stayed open right after the
// key, its result code and what its OK did.
void TestKeyboard::enterAndEscape() {
    QFETCH(QString, dialog);
    QFETCH(int, key);
    const KeyCase& keyCase = keyCases().at(dialog);
    Fixture fixture;
    QDialog& shown = keyCase.dialog(fixture);
    bool stillOpen = true;
    fixture.script.expect(dialog, [&](QDialog& open) {
        if (keyCase.fill) {
            keyCase.fill(open);
        }
        // Without a focused widget the dialog itself gets the key. A line edit passes Return on to
        // its dialog, which then presses the default button.
        QWidget* focus = open.focusWidget();
        QTest::keyClick(focus ? focus : &open, Qt::Key(key));
        stillOpen = open.isVisible();
    });
    const int result = fixture.runner.run(shown);
    QVERIFY(fixture.script.finished());
    const bool enter = key == Qt::Key_Return;
    // For FormPeriod with Enter, accepted is false: the dialog must still be open after the key
    // and the run must end as Rejected, yet okDone must be true. For FormToch with Enter, accepted
    // is true and the dialog must be closed.
    const bool accepted = enter && !keyCase.okRefuses;
    QCOMPARE(stillOpen, enter && keyCase.okRefuses);
    QCOMPARE(result, int(accepted ? QDialog::Accepted : QDialog::Rejected));
    if (keyCase.okDone) {
        // Comparing with enter checks both directions: Enter must have done the work, and Esc must
        // have left it undone.
        QCOMPARE(keyCase.okDone(fixture), enter);
    }
}

// The page "Тригонометрический" has an OK that does nothing: Enter presses
// it, and the dialog stays open with nothing applied.
void TestKeyboard::enterOnTheIdlePageOfTheSettingsDoesNothing() {
    Fixture fixture;
    // Starts as false, so the last check fails unless the action has run and seen the dialog open
    // after the first Enter.
    bool stillOpen = false;
    fixture.script.expect(QStringLiteral("FormPodpis"), [&](QDialog& open) {
        QCOMPARE(open.findChild<QTabWidget*>()->currentIndex(), 1);
        QTest::keyClick(&open, Qt::Key_Return);
        stillOpen = open.isVisible();
        // Page 0 has the working OK. The second Enter there closes the dialog as Accepted, which
        // lets run return.
        open.findChild<QTabWidget*>()->setCurrentIndex(0);
        QTest::keyClick(&open, Qt::Key_Return);
    });
    QCOMPARE(fixture.runner.run(fixture.program.FormPodpis()), int(QDialog::Accepted));
    QVERIFY(stillOpen);
}

void TestKeyboard::hintBoxGoesOnToTheInputDialog_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::newRow("Enter, algebraic") << int(Qt::Key_Return) << "ZadUrav"
                                      << "FormUrav";
    QTest::newRow("Esc, algebraic") << int(Qt::Key_Escape) << "ZadUrav"
                                    << "FormUrav";
    QTest::newRow("Enter, trigonometric") << int(Qt::Key_Return) << "ButtonZ"
                                          << "FormTrig";
    QTest::newRow("Esc, trigonometric") << int(Qt::Key_Escape) << "ButtonZ"
                                        << "FormTrig";
}

// Both expectations are queued before the click, in the order the dialogs must appear: the hint
// first, then the input dialog, which Esc closes. Enter and Esc in the hint must lead to the same
// input dialog.
void TestKeyboard::hintBoxGoesOnToTheInputDialog() {
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(QString, input);
    Fixture fixture;
    bool hintOpen = true;
    fixture.script
        .expect(QStringLiteral("MessageBox"),
                [&](QDialog& box) {
                    QTest::keyClick(&box, Qt::Key(key));
                    // Read straight after the key, so it shows that the key itself closed the hint
                    // box.
                    hintOpen = box.isVisible();
                })
        .expect(input, [](QDialog& open) { QTest::keyClick(&open, Qt::Key_Escape); });
    fixture.click(button);
    QVERIFY(fixture.script.finished());
    QVERIFY(fixture.script.unexpected().isEmpty());
    QVERIFY(!hintOpen);
    QCOMPARE(fixture.script.shown().front().text, Hint);
}

void TestKeyboard::mainWindowButtonsTakeTabAndSpaceOrEnter_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("key");
    // Eight buttons with three keys each give 24 rows. Return and keypad Enter are different key
    // codes in Qt, so each has its own row.
    for (const PageButton& row :
         {PageButton{0, "ZadUrav", "MessageBox"}, PageButton{0, "ButtonChisl", "FormError5"},
          PageButton{0, "ButtonKorni", "FormError2"}, PageButton{0, "ButtonColor", "FormColor"},
          PageButton{1, "ButtonZ", "MessageBox"}, PageButton{1, "PDJXPButton1", "FormError5"},
          PageButton{1, "ButtonKor1", "Formkor1"}, PageButton{1, "Butto", "FormColor"}}) {
        for (const auto& [keyName, key] :
             {std::pair{"Space", Qt::Key_Space}, std::pair{"Enter", Qt::Key_Return},
              std::pair{"keypad Enter", Qt::Key_Enter}}) {
            QTest::addRow("%s, %s", row.button, keyName)
                << row.page << QString::fromLatin1(row.button)
                << QString::fromLatin1(row.firstShown) << int(key);
        }
    }
}

// From the tab bar, Tab reaches the button; Space or Enter presses it.
void TestKeyboard::mainWindowButtonsTakeTabAndSpaceOrEnter() {
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    QFETCH(int, key);
    Fixture fixture;
    fixture.window.findChild<QTabWidget*>()->setCurrentIndex(page);
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    // A fixed starting point makes the way to the button the same in each run, whatever had the
    // focus when the window opened.
    fixture.window.findChild<QTabBar*>()->setFocus(Qt::OtherFocusReason);
    QWidget* target = fixture.window.findChild<QWidget*>(button);
    // Bounds the loop, so a button that Tab can't reach fails the comparison below instead of
    // looping for ever.
    constexpr int MostPresses = 12;
    for (int press = 0; press < MostPresses && QApplication::focusWidget() != target; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));
    QVERIFY(!fixture.script.shown().empty());
    // The first dialog alone is compared, because a button may open another after it: ZadUrav
    // shows the hint box and then FormUrav.
    QCOMPARE(fixture.script.shown().front().name, shown);
}

void TestKeyboard::randomColourBoxTakesSpace() {
    Fixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    auto* box = fixture.window.findChild<QCheckBox*>(QStringLiteral("BoxColor"));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
    // Ticking the box must hide the colour button itself; isHidden, unlike a negated isVisible, is
    // not true merely because a parent is hidden.
    QVERIFY(fixture.window.findChild<QWidget*>(QStringLiteral("ButtonColor"))->isHidden());
}

// The letters are the code points of П, М, С and В, which pressLetter takes as key codes. The item
// texts are compared whole, with the "&" that marks an accelerator.
void TestKeyboard::menuOpensByItsAccelerator_data() {
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("firstItem");
    QTest::newRow("Alt+П") << 0x041F << "N1"
                           << "Алгеб.| Очистить";
    QTest::newRow("Alt+М") << 0x041C << "N5"
                           << "Алгеб.| Изменить...";
    QTest::newRow("Alt+С") << 0x0421 << "N9"
                           << "Настройки";
    QTest::newRow("Alt+В") << 0x0412 << "N10"
                           << "&Выход";
}

void TestKeyboard::menuOpensByItsAccelerator() {
    QFETCH(int, letter);
    QFETCH(QString, menu);
    QFETCH(QString, firstItem);
    Fixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    pressLetter(&fixture.window, letter, Qt::AltModifier);
    auto* opened = fixture.window.findChild<QMenu*>(menu);
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->actions().front()->text(), firstItem);
    // The first item must be highlighted already, so that the user can go on with the keyboard at
    // once.
    QCOMPARE(opened->activeAction(), opened->actions().front());
    QTest::keyClick(opened, Qt::Key_Escape);
    QVERIFY(!opened->isVisible());
    // Opening the menu and leaving it with Esc must not set off any of its items.
    QVERIFY(fixture.script.shown().empty());
}

// Alt+В opens "Выход", В chooses its item: the window closes.
void TestKeyboard::exitByTheKeyboard() {
    Fixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    pressLetter(&fixture.window, Ve, Qt::AltModifier);
    auto* exit = fixture.window.findChild<QMenu*>(QStringLiteral("N10"));
    QVERIFY(exit->isVisible());
    // Sent to the open menu and without Alt: inside a menu the bare letter chooses the item whose
    // text marks it, here "&Выход".
    pressLetter(exit, Ve, Qt::NoModifier);
    QVERIFY(!fixture.window.isVisible());
}

KURVINEL_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
