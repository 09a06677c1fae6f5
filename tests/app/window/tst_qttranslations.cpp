/*
 * Installs Qt's translations for the test process, then opens the standard save dialog and an edit
 * box's context menu and compares their captions with the Russian ones. Qt Test runs
 * initTestCase() ahead of the other slots, so the translations are in place before any window is
 * built.
 */
#include "app/qttranslations.h"
#include "platform/widgets/modalrunner.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/programfixture.h"
#include "tests/support/testmain.h"
#include "tests/trig/model/trigterms.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>

// Qt's own parts of the program's windows (the standard save dialog, the edit
// boxes' context menu) speak the program's language, Russian.
class TestQtTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void saveDialogButtons();
    void editBoxContextMenu();
};

namespace {

// A caption as the user reads it: without the mnemonic mark and the shortcut.
QString read(QString caption) {
    // The mark goes first, then all from the first tab on: "&Copy\tCtrl+C" is read as "Copy".
    return caption.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
}

// The items of the context menu a right click on the box opens.
QStringList contextMenuOf(QLineEdit& box) {
    const QPoint inside(4, box.height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, box.mapToGlobal(inside));
    QApplication::sendEvent(&box, &click);
    // QLineEdit pops its menu up without waiting for it, so the menu is already the active popup
    // when sendEvent() returns. Without a menu the result is an empty list, which fails the
    // caller's comparison.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        return {};
    }
    QStringList items;
    for (const QAction* item : menu->actions()) {
        if (!item->isSeparator()) {
            items << read(item->text());
        }
    }
    // Closed only after the captions are copied, since the line edit's menu deletes itself on
    // closing; left open, it would go on taking the input.
    menu->close();
    return items;
}

} // namespace

void TestQtTranslations::initTestCase() {
    QVERIFY(installQtTranslations(*qApp));
}

void TestQtTranslations::saveDialogButtons() {
    ProgramFixture fixture;
    QStringList buttons;
    fixture.script.expect(QStringLiteral("SavePictureDialog1"), [&buttons](QDialog& dialog) {
        auto* box = dialog.findChild<QDialogButtonBox*>();
        // A dialog without Qt's own button box leaves the list empty. It is still rejected below,
        // so the test fails on the comparison instead of hanging in an open dialog.
        if (box) {
            for (const QAbstractButton* button : box->buttons()) {
                buttons << read(button->text());
            }
        }
        dialog.reject();
    });
    fixture.trigger("N4");
    QVERIFY(fixture.script.finished());
    QCOMPARE(buttons, (QStringList{"Сохранить", "Отмена"}));
}

void TestQtTranslations::editBoxContextMenu() {
    ProgramFixture fixture;
    TrigTerms::write(fixture.state.trig.Equation, {TrigTerms::Term{}, TrigTerms::Empty}, 0.0);
    QStringList items;
    fixture.script.expect(QStringLiteral("FormToch"), [&items](QDialog& dialog) {
        auto* digits = dialog.findChild<QLineEdit*>(QStringLiteral("Edit10"));
        if (digits) {
            digits->setText(QStringLiteral("2"));
            items = contextMenuOf(*digits);
        }
        // The solve is given up here, as the test needs the dialog only for its edit box.
        Gesture::closeWindow(dialog);
    });
    fixture.click("PDJXPButton1");
    QVERIFY(fixture.script.finished());
    QCOMPARE(items, (QStringList{"Отменить действие", "Повторить действие", "Вырезать",
                                 "Копировать", "Вставить", "Удалить", "Выделить всё"}));
}

KURVINEL_TEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
