/*
 * Opens the help window from the program's main window and checks how it behaves and what it says:
 * it must not block the main window, and its text must carry the listed gestures, example lines
 * and version heading. Each test builds its own Fixture, which waits for an active main window,
 * then triggers the help and looks it up by object name. The gesture test reads table cells
 * through gestureRows, so a phrase has to stand in the right column; the other content tests
 * search the plain text.
 */
#include "app/tformsprav.h"
#include "tests/support/programfixture.h"
#include "tests/support/testmain.h"

#include <QMenu>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace {

struct Fixture : ProgramFixture {
    // Shortcuts in Qt fire only while their window is active, so nothing may be sent before the
    // wait succeeds. qFatal ends the run here, as a constructor cannot report a failed check to
    // the test that uses it.
    Fixture() {
        window.show();
        if (!QTest::qWaitForWindowActive(&window)) {
            qFatal("the main window is not active");
        }
    }
    // "Сервис" → "Справка" clicked in the opened menu.
    void chooseHelpInTheMenu() {
        auto* service = window.findChild<QMenu*>(QStringLiteral("N9"));
        QAction* help = window.findChild<QAction*>(QStringLiteral("NHelp"));
        // popup() returns at once, where exec() would block until the menu closes, so the click
        // below can follow in the same function.
        service->popup(window.mapToGlobal(QPoint(0, 0)));
        if (!QTest::qWaitForWindowExposed(service)) {
            qFatal("the menu does not open");
        }
        // actionGeometry gives the item's rectangle in the menu's own coordinates, so the click
        // must go to the menu widget. The rectangle is known only once the menu is laid out, hence
        // the wait for exposure above.
        QTest::mouseClick(service, Qt::LeftButton, {}, service->actionGeometry(help).center());
    }
    // Gives null until the help has been created; the first test relies on this to show that
    // nothing exists before the key or the click. The search goes by object name through the main
    // window's descendants, so the help must be one of them.
    TFormSprav* help() { return window.findChild<TFormSprav*>(QStringLiteral("FormSprav")); }
};

// A table cell has no text of its own to return, so the cell's span is selected and read back.
// selectedText puts U+2029 instead of a newline between paragraphs, which matters when a cell with
// several paragraphs is compared.
QString cellText(const QTextTableCell& cell) {
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Every row of every table of the help: gesture, where, what it does.
QList<QStringList> gestureRows(const QTextDocument& document) {
    QList<QStringList> rows;
    // childFrames lists direct children only, so a table is picked up when it stands at the top
    // level of the document.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) {
            continue;
        }
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            // Each row gets as many entries as the table has columns. For a merged cell cellAt
            // returns the same cell at every position it covers, so its text would appear more
            // than once.
            for (int column = 0; column < table->columns(); ++column) {
                cells << cellText(table->cellAt(row, column));
            }
            rows << cells;
        }
    }
    return rows;
}

} // namespace

// F1 and "Сервис" → "Справка" open the help beside the main window; its
// tables tell every gesture of both equation dialogs.
class TestTFormSprav : public QObject {
    Q_OBJECT
private slots:
    void opensByF1AndByTheMenu_data();
    void opensByF1AndByTheMenu();
    void tablesListTheGestures_data();
    void tablesListTheGestures();
    void showsTheLineDialogWithExamples_data();
    void showsTheLineDialogWithExamples();
    void headingShowsTheVersion();
};

void TestTFormSprav::opensByF1AndByTheMenu_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("F1") << true;
    QTest::newRow("Сервис → Справка") << false;
}

void TestTFormSprav::opensByF1AndByTheMenu() {
    QFETCH(bool, byKey);
    Fixture fixture;
    QVERIFY(!fixture.help());
    if (byKey) {
        QTest::keyClick(&fixture.window, Qt::Key_F1);
    } else {
        fixture.chooseHelpInTheMenu();
    }
    TFormSprav* help = fixture.help();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->windowTitle(), QStringLiteral("Справка"));
    QVERIFY(!help->isModal());
    QVERIFY(fixture.script.shown().empty());
    QVERIFY(help->plainText().contains(QStringLiteral("Алгебраическое уравнение")));
    QVERIFY(help->plainText().contains(QStringLiteral("Тригонометрическое уравнение")));
    // The pointer is read again after Escape, so closing may hide the help but must not delete it
    // on the spot. The main window has to survive the key as well.
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(fixture.window.isVisible());
}

void TestTFormSprav::tablesListTheGestures_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("does");
    // The gesture must equal the whole cell, while the other two columns are fragments looked for
    // inside theirs. Plain literals enter a QString column decoded as UTF-8, so the source has to
    // stay in that encoding.
    QTest::newRow("fraction") << "Shift + щелчок"
                              << "на метке «X» члена"
                              << "открывает дробный коэффициент";
    QTest::newRow("denominator") << "Ctrl + щелчок"
                                 << "на метке «X» члена"
                                 << "знаменатель";
    QTest::newRow("function menu") << "правый щелчок"
                                   << "на названии функции"
                                   << "меню функций";
    QTest::newRow("modulus") << "Alt + щелчок"
                             << "на названии функции"
                             << "пункт «Знак модуля»";
    QTest::newRow("last sub-term") << "Alt + щелчок"
                                   << "на метке «X» аргумента"
                                   << "пункт «Удалить последнее слагаемое»";
    QTest::newRow("modulus sign box") << "щелчок"
                                      << "на знаке модуля"
                                      << "поле знака модуля";
}

void TestTFormSprav::tablesListTheGestures() {
    QFETCH(QString, gesture);
    QFETCH(QString, where);
    QFETCH(QString, does);
    Fixture fixture;
    QTest::keyClick(&fixture.window, Qt::Key_F1);
    QVERIFY(fixture.help());
    const auto* browser = fixture.help()->findChild<QTextBrowser*>(QStringLiteral("Browser"));
    const QList<QStringList> rows = gestureRows(*browser->document());
    QVERIFY(!rows.isEmpty());
    // The first row of the first table names the columns, and this check fixes the order that the
    // indices 0, 1 and 2 below depend on.
    QCOMPARE(rows.front(), (QStringList{QStringLiteral("Жест"), QStringLiteral("Где"),
                                        QStringLiteral("Что делает")}));
    const bool listed = std::any_of(rows.begin(), rows.end(), [&](const QStringList& row) {
        // The size test comes first so that a row of another width is passed over before row[1]
        // and row[2] are read. Equality on the gesture keeps "щелчок" from being met by a row for
        // "Shift + щелчок".
        return row.size() == 3 && row[0] == gesture && row[1].contains(where) &&
               row[2].contains(does);
    });
    QVERIFY2(listed, qPrintable(gesture + QStringLiteral(" ") + where));
}

void TestTFormSprav::showsTheLineDialogWithExamples_data() {
    QTest::addColumn<QString>("shown");
    QTest::newRow("the item and its keys") << "Ввести строкой... (Ctrl + L)";
    QTest::newRow("decimals take a comma") << "Десятичные дроби пишутся с запятой";
    // Only the help's wording is compared, character by character: the results are written with
    // the sign "−", not with a hyphen. Nothing is parsed or solved here.
    QTest::newRow("a square typed with its constant on the right") << "«x^2 = 2» — x^2 − 2 = 0";
    QTest::newRow("a fraction, a cube and a point")
        << "«1/3x³ − 0.5x + 2 = 0» — 1/3x^3 − 0,5x + 2 = 0";
    QTest::newRow("a negative and a fractional power")
        << "«2x^(−1) + x^0,5 = 3» — 2x^(−1) + x^0,5 − 3 = 0";
    QTest::newRow("the copy's trigonometric line") << "«2cos(4x) + 1 = 0» — 2cos(4x) + 1 = 0";
    QTest::newRow("a power and a free coefficient in the argument")
        << "«sin^2(3x − 1) = 0,25» — sin^2(3x − 1) − 0,25 = 0";
    QTest::newRow("a run of terms under a negative modulus")
        << "«−|sin x + cos x| + 1 = 0» — −|sin(x) + cos(x)| + 1 = 0";
}

void TestTFormSprav::showsTheLineDialogWithExamples() {
    QFETCH(QString, shown);
    Fixture fixture;
    QTest::keyClick(&fixture.window, Qt::Key_F1);
    QVERIFY(fixture.help());
    QVERIFY2(fixture.help()->plainText().contains(shown), qPrintable(shown));
}

// The help's heading names the version the build gives the whole program, the
// one the package and its metadata carry; the main window's caption keeps its own.
void TestTFormSprav::headingShowsTheVersion() {
    Fixture fixture;
    QTest::keyClick(&fixture.window, Qt::Key_F1);
    QVERIFY(fixture.help());
    // Paragraphs are separated by newlines in the plain text, so section 0 to 0 is the first line,
    // the heading.
    const QString heading = fixture.help()->plainText().section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(heading, QStringLiteral("Kurvinel %1: справка").arg(QStringLiteral(PROJECT_VERSION)));
    QCOMPARE(fixture.window.windowTitle(), QStringLiteral("Kurvinel v3.2. Pro"));
}

KURVINEL_TEST_MAIN(TestTFormSprav)
#include "tst_tformsprav.moc"
