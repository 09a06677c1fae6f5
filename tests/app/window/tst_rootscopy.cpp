#include "tests/app/window/tabfixture.h"
#include "tests/support/controls.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using Tab = TabFixture::Tab;
// The dialog's context menu, which "Копировать корни" is in.
const QString Menu = QStringLiteral("PopupMenuRoots");
// How the user copies: Ctrl + C, or "Копировать корни" in the context menu
// opened on the first root or on the dialog beside the roots.
enum class Way { CtrlC, MenuOnARoot, MenuOnTheDialog };

// x^2 - 2 = 0 on the algebraic tab, sin x = 0 on the trigonometric one.
void solve(TabFixture& fixture, Tab tab) {
    if (tab == Tab::Algebraic) {
        fixture.solve({{1.0, 2.0}, {-2.0, FreeExp}}, QStringLiteral("3"));
    } else {
        fixture.solve({TrigTerms::Term{}, TrigTerms::Empty}, 0.0, QStringLiteral("2"));
    }
}

void copy(QDialog& dialog, Way way) {
    switch (way) {
    case Way::CtrlC:
        if (!QTest::qWaitForWindowActive(&dialog)) {
            QFAIL("the roots dialog is not active");
        }
        QTest::keyClick(&dialog, Qt::Key_C, Qt::ControlModifier);
        break;
    case Way::MenuOnARoot:
        QCOMPARE(Gesture::chooseFromMenu(Controls::control(dialog, QStringLiteral("RootLabel1")),
                                         QStringLiteral("NCopy")),
                 Menu);
        break;
    case Way::MenuOnTheDialog:
        QCOMPARE(Gesture::chooseFromMenu(&dialog, QStringLiteral("NCopy")), Menu);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Way)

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
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("copied");
    const QString square = QStringLiteral("x^2 − 2 = 0\n1,414\n-1,414");
    const QString sine = QStringLiteral("sin(x) = 0\n-3π\n-2π\n-π\n0\nπ\n2π\n3π");
    QTest::newRow("algebraic, Ctrl + C") << Tab::Algebraic << Way::CtrlC << square;
    QTest::newRow("algebraic, menu on a root") << Tab::Algebraic << Way::MenuOnARoot << square;
    QTest::newRow("algebraic, menu on the dialog")
        << Tab::Algebraic << Way::MenuOnTheDialog << square;
    QTest::newRow("trigonometric, Ctrl + C") << Tab::Trig << Way::CtrlC << sine;
    QTest::newRow("trigonometric, menu on a root") << Tab::Trig << Way::MenuOnARoot << sine;
    QTest::newRow("trigonometric, menu on the dialog") << Tab::Trig << Way::MenuOnTheDialog << sine;
}

void TestRootsCopy::copiesTheEquationAndTheRoots() {
    QFETCH(Tab, tab);
    QFETCH(Way, way);
    QFETCH(QString, copied);
    TabFixture fixture;
    QGuiApplication::clipboard()->setText(QStringLiteral("что-то другое"));
    solve(fixture, tab);
    fixture.inTheRootsDialog(tab, [way](QDialog& dialog) {
        copy(dialog, way);
        // Copying leaves the dialog open, as it was.
        QVERIFY(dialog.isVisible());
    });
    QVERIFY(fixture.script.finished());
    QVERIFY(fixture.script.unexpected().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestRootsCopy::beforeAnySolveTheClipboardKeepsItsText() {
    TabFixture fixture;
    QGuiApplication::clipboard()->setText(QStringLiteral("что-то другое"));
    fixture.inTheRootsDialog(Tab::Trig, [](QDialog& dialog) { copy(dialog, Way::CtrlC); });
    QVERIFY(fixture.script.finished());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("что-то другое"));
}

KURVINEL_TEST_MAIN(TestRootsCopy)
#include "tst_rootscopy.moc"
