#include "tests/app/window/tabbench.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace {

using Tab = TabBench::Tab;
// How the user copies: Ctrl + C, or "Копировать корни" in the context menu
// opened on the first root or on the dialog beside the roots.
enum class Gesture { CtrlC, MenuOnARoot, MenuOnTheDialog };

// x^2 - 2 = 0 on the algebraic tab, sin x = 0 on the trigonometric one.
void solve(TabBench& bench, Tab tab) {
    if (tab == Tab::Algebraic) {
        bench.solve({{1.0, 2.0}, {-2.0, FreeExp}}, QStringLiteral("3"));
    } else {
        bench.solve({TrigTerms::Term{}, TrigTerms::Empty}, 0.0, QStringLiteral("2"));
    }
}

// Opens the context menu on the widget as a right click does and chooses
// the item with this text; returns the texts the menu offered.
QStringList chooseInContextMenu(QWidget& widget, const QString& item) {
    QStringList offered;
    QTimer::singleShot(0, &widget, [&offered, item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !QTest::qWaitForWindowExposed(menu)) {
            return;
        }
        for (QAction* action : menu->actions()) {
            offered << action->text();
            if (action->text() == item) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            }
        }
        menu->close();
    });
    const QPoint inside = widget.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget.mapToGlobal(inside));
    QApplication::sendEvent(&widget, &event);
    return offered;
}

void copy(QDialog& dialog, Gesture gesture) {
    const QString item = QStringLiteral("Копировать корни");
    switch (gesture) {
    case Gesture::CtrlC:
        if (!QTest::qWaitForWindowActive(&dialog)) {
            QFAIL("the roots dialog is not active");
        }
        QTest::keyClick(&dialog, Qt::Key_C, Qt::ControlModifier);
        break;
    case Gesture::MenuOnARoot:
        QCOMPARE(
            chooseInContextMenu(*dialog.findChild<QLabel*>(QStringLiteral("RootLabel1")), item),
            QStringList{item});
        break;
    case Gesture::MenuOnTheDialog:
        QCOMPARE(chooseInContextMenu(dialog, item), QStringList{item});
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Gesture)

// Both roots dialogs copy the equation in one line and the roots as shown.
class TestRootsCopy : public QObject {
    Q_OBJECT
private slots:
    void copiesTheEquationAndTheRoots_data();
    void copiesTheEquationAndTheRoots();
    void beforeAnySolveTheClipboardKeepsItsText();
};

void TestRootsCopy::copiesTheEquationAndTheRoots_data() {
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QString>("copied");
    const QString square = QStringLiteral("x^2 − 2 = 0\n1,414\n-1,414");
    const QString sine = QStringLiteral("sin(x) = 0\n-3π\n-2π\n-π\n0\nπ\n2π\n3π");
    QTest::newRow("algebraic, Ctrl + C") << Tab::Algebraic << Gesture::CtrlC << square;
    QTest::newRow("algebraic, menu on a root") << Tab::Algebraic << Gesture::MenuOnARoot << square;
    QTest::newRow("algebraic, menu on the dialog")
        << Tab::Algebraic << Gesture::MenuOnTheDialog << square;
    QTest::newRow("trigonometric, Ctrl + C") << Tab::Trig << Gesture::CtrlC << sine;
    QTest::newRow("trigonometric, menu on a root") << Tab::Trig << Gesture::MenuOnARoot << sine;
    QTest::newRow("trigonometric, menu on the dialog")
        << Tab::Trig << Gesture::MenuOnTheDialog << sine;
}

void TestRootsCopy::copiesTheEquationAndTheRoots() {
    QFETCH(Tab, tab);
    QFETCH(Gesture, gesture);
    QFETCH(QString, copied);
    TabBench bench;
    QGuiApplication::clipboard()->setText(QStringLiteral("что-то другое"));
    solve(bench, tab);
    bench.inTheRootsDialog(tab, [gesture](QDialog& dialog) {
        copy(dialog, gesture);
        // Copying leaves the dialog open, as it was.
        QVERIFY(dialog.isVisible());
    });
    QVERIFY(bench.script.finished());
    QVERIFY(bench.script.unexpected().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestRootsCopy::beforeAnySolveTheClipboardKeepsItsText() {
    TabBench bench;
    QGuiApplication::clipboard()->setText(QStringLiteral("что-то другое"));
    bench.inTheRootsDialog(Tab::Trig, [](QDialog& dialog) { copy(dialog, Gesture::CtrlC); });
    QVERIFY(bench.script.finished());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("что-то другое"));
}

KURVINEL_TEST_MAIN(TestRootsCopy)
#include "tst_rootscopy.moc"
