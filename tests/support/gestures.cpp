/*
 * Plays a user's mouse and keyboard input on widgets. Some helpers send events straight to a
 * control or call its click(); others go through the dialog's native window, where Qt itself picks
 * the widget under the point, and then call settle() to let the consequences happen. perform()
 * sits on top and turns a short step string into one of these calls. A name that
 * Controls::control() cannot find ends the program, while a hidden target in press() only fails
 * the test.
 */
#include "tests/support/gestures.h"

#include "tests/support/controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace Gesture {

namespace {

// Where a gesture through the window touches its target: just inside its corner.
constexpr QPoint Corner(2, 2);
// Where an event sent straight to a control finds the pointer.
constexpr QPoint Inside(1, 1);

// The add-terms panel of each equation dialog: its count box and its add button.
struct TermsPanel {
    // The object name of the dialog, by which termsPanel() picks the row; the other two name
    // controls on it.
    const char* dialog;
    const char* count;
    const char* add;
};
constexpr TermsPanel TermsPanels[] = {{"FormUrav", "Edit2", "ButtonDobav"},
                                      {"FormTrig", "EditK", "ButtonDob"}};

const TermsPanel& termsPanel(const QDialog& dialog) {
    for (const TermsPanel& panel : TermsPanels) {
        if (dialog.objectName() == QLatin1String(panel.dialog)) {
            return panel;
        }
    }
    // qFatal does not return, so the function needs no result here. A further dialog with such a
    // panel needs a row in the table.
    qFatal("no add-terms panel on %s", qPrintable(dialog.objectName()));
}

// Gives null when the control opens no menu. The menu must be opened without blocking, because
// sendEvent returns only after the control's handler has finished.
QMenu* openContextMenu(QWidget* control) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, Inside, control->mapToGlobal(Inside));
    QApplication::sendEvent(control, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void clickItem(QMenu& menu, QAction* item) {
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(item).center());
}

} // namespace

void click(QWidget* control, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(control, Qt::LeftButton, modifiers);
}
void ctrlClick(QWidget* control) {
    click(control, Qt::ControlModifier);
}
void altClick(QWidget* control) {
    click(control, Qt::AltModifier);
}
void rightClick(QWidget* control) {
    QTest::mouseClick(control, Qt::RightButton);
}
void doubleClick(QWidget* control) {
    // A user's double click delivers an ordinary click before the double-click event.
    QTest::mouseClick(control, Qt::LeftButton);
    QTest::mouseDClick(control, Qt::LeftButton);
}

// The event is made up and sent directly, so the real pointer does not move.
void enter(QWidget* control) {
    const QPointF inside(Inside);
    QEnterEvent event(inside, inside, control->mapToGlobal(inside));
    QApplication::sendEvent(control, &event);
}
void leave(QWidget* control) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(control, &event);
}

void contextMenu(QWidget* control) {
    openContextMenu(control);
    closePopups();
}

// Returns the object name of the menu that opened, or an empty string when none opened or the item
// is not in it.
QString chooseFromMenu(QWidget* control, const QString& item) {
    QMenu* menu = openContextMenu(control);
    QAction* action = menu ? menu->findChild<QAction*>(item) : nullptr;
    // findChild also looks inside submenus; the second test turns down an action that is not an
    // entry of this menu itself.
    if (!action || !menu->actions().contains(action)) {
        if (menu) {
            menu->close();
        }
        return QString();
    }
    // The menu is still used after the click, so choosing an item must not delete it at once.
    const QString name = menu->objectName();
    clickItem(*menu, action);
    if (menu->isVisible()) {
        menu->close();
    }
    return name;
}

// The dialog must be shown, as it has no window handle before that. Another widget lying over the
// target's corner would receive the click instead. A failed QVERIFY2 leaves this helper only, and
// the calling test runs on.
void press(QDialog& dialog, QWidget* target, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers) {
    QVERIFY2(target->isVisible(), qPrintable(target->objectName()));
    QTest::mouseClick(dialog.windowHandle(), button, modifiers, target->mapTo(&dialog, Corner));
    settle();
}

void press(QDialog& dialog, const QString& name, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers) {
    press(dialog, Controls::control(dialog, name), button, modifiers);
}

void doubleClick(QDialog& dialog, QWidget* target) {
    QVERIFY2(target->isVisible(), qPrintable(target->objectName()));
    QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       target->mapTo(&dialog, Corner));
    settle();
}

void moveTo(QDialog& dialog, QWidget* area, QPoint at) {
    QTest::mouseMove(dialog.windowHandle(), area->mapTo(&dialog, at));
}

// A caption that matches no item clicks nothing, so the function also serves to list a menu's
// entries. They are returned as pointers, not copies.
QList<QAction*> pickFromContextMenu(QDialog& dialog, QWidget* target, const QString& caption) {
    press(dialog, target, Qt::RightButton, Qt::NoModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        qFatal("no context menu opened on %s", qPrintable(target->objectName()));
    }
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items) {
        if (item->text() == caption) {
            clickItem(*menu, item);
        }
    }
    closePopups();
    return items;
}

MouseGesture mouse(Qt::KeyboardModifiers modifiers, QPoint pos, Qt::MouseButton button) {
    return {button, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier), pos};
}

void type(QLineEdit* box, const QString& text) {
    QVERIFY(box);
    box->clear();
    // Key clicks carry Latin-1 text only; anything else is typed in one go.
    if (text == QString::fromLatin1(text.toLatin1())) {
        QTest::keyClicks(box, text);
    } else {
        // Cyrillic letters do not survive the Latin-1 round trip, so such text lands here and
        // sends no key events.
        box->insert(text);
    }
}

void type(QDialog& dialog, const QString& box, const QString& text) {
    type(Controls::control<QLineEdit>(dialog, box), text);
}

void typeKeyByKey(QLineEdit* box, const QString& text) {
    QVERIFY(box);
    box->clear();
    for (const QChar letter : text) {
        // The letter travels as the event's text with no key code, so any alphabet gets one key
        // event per character.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
}

// The starting control is included, so three presses give four names.
QStringList focusWalk(QWidget& window, const QString& first, int presses, bool backwards) {
    Controls::control(window, first)->setFocus(Qt::OtherFocusReason);
    QStringList names{window.focusWidget()->objectName()};
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        names << window.focusWidget()->objectName();
    }
    return names;
}

// The expected list must not be empty; its first name is the start and its size less one the
// number of presses.
QStringList visited(QWidget& window, const QStringList& expected, bool backwards) {
    return focusWalk(window, expected.front(), static_cast<int>(expected.size()) - 1, backwards);
}

void click(QDialog& dialog, const QString& button) {
    QAbstractButton* target = dialog.findChild<QAbstractButton*>(button);
    if (!target) {
        // No object name matched, so the caption is tried; among several buttons with that caption
        // the last one wins.
        for (QAbstractButton* candidate : dialog.findChildren<QAbstractButton*>()) {
            if (candidate->text() == button) {
                target = candidate;
            }
        }
    }
    if (!target) {
        qFatal("no button %s on dialog %s", qPrintable(button), qPrintable(dialog.objectName()));
    }
    target->click();
}

void setChecked(QDialog& dialog, const QString& box, bool checked) {
    auto* target = Controls::control<QCheckBox>(dialog, box);
    // The box is clicked and not set, so its click handlers run as for a user; a box already in
    // the wanted state gets no signal.
    if (target->isChecked() != checked) {
        target->click();
    }
}

void pressDefault(QDialog& dialog) {
    const auto buttons = dialog.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault() && button->isVisible()) {
            button->click();
            return;
        }
    }
    // Without a visible default button the first visible one is pressed.
    for (QPushButton* button : buttons) {
        if (button->isVisible()) {
            button->click();
            return;
        }
    }
    qFatal("no button to press on dialog %s", qPrintable(dialog.objectName()));
}

void closeWindow(QDialog& dialog) {
    dialog.close();
}

void trigger(QWidget& window, const QString& action) {
    const int slash = action.indexOf(QLatin1Char('/'));
    // "Panel/Copy" has its slash at 5: the owner is "Panel" and the action "Copy". Without a slash
    // indexOf gives -1, so the whole string names an action of the window.
    QWidget& owner = slash > 0 ? *Controls::control(window, action.left(slash)) : window;
    Controls::control<QAction>(owner, action.mid(slash + 1))->trigger();
    settle();
}

void addTerms(QDialog& dialog, const QString& count) {
    const TermsPanel& panel = termsPanel(dialog);
    click(dialog, QStringLiteral("ButtonKoef"));
    type(dialog, QString::fromLatin1(panel.count), count);
    click(dialog, QString::fromLatin1(panel.add));
}

void settle() {
    QCoreApplication::processEvents();
    // processEvents() may leave objects marked with deleteLater() alive, so their deletion is
    // forced here. Pointers to such objects are invalid after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closePopups() {
    // Closing one popup can bring up the one beneath it, so the loop goes on until none is active;
    // each popup must accept being closed.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

// The step must not be empty. Its first character may be a mark that selects the gesture, and the
// rest is then the name, action or count.
void perform(QDialog& dialog, const QString& step) {
    const QString rest = step.mid(1);
    switch (step.front().unicode()) {
    case '+':
        press(dialog, rest, Qt::LeftButton, Qt::ShiftModifier);
        return;
    case '^':
        press(dialog, rest, Qt::LeftButton, Qt::ControlModifier);
        return;
    case '~':
        press(dialog, rest, Qt::LeftButton, Qt::AltModifier);
        return;
    case '!':
        press(dialog, rest, Qt::RightButton, Qt::NoModifier);
        closePopups();
        return;
    case '*':
        doubleClick(dialog, Controls::control(dialog, rest));
        return;
    case '@':
        trigger(dialog, rest);
        return;
    case '#':
        addTerms(dialog, rest);
        settle();
        return;
    default:
        break;
    }
    // "Edit2=5" types 5 into Edit2, and "Edit2=" just empties it. The equals sign is looked for
    // before ">", so typed text may contain ">", but a menu caption must not contain "=".
    if (const int equals = step.indexOf(QLatin1Char('=')); equals > 0) {
        type(dialog, step.left(equals), step.mid(equals + 1));
    } else if (const int kind = step.indexOf(QLatin1Char('>')); kind > 0) {
        pickFromContextMenu(dialog, Controls::control(dialog, step.left(kind)), step.mid(kind + 1));
    } else {
        press(dialog, step, Qt::LeftButton, Qt::NoModifier);
    }
}

void perform(QDialog& dialog, const QStringList& steps) {
    for (const QString& step : steps) {
        perform(dialog, step);
    }
}

} // namespace Gesture
