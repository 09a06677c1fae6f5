/*
 * Checks the answer window from the outside: an AnswerSheet is handed to setSheet, and the tests
 * read back the lines, the labels found by numbered names, the accessible names and the clipboard.
 * One test fills the window with a hundred roots to see that it still fits the screen. Another
 * gives the sheet a segment callback, types two ends and presses Enter, then follows the ends into
 * the callback and its answer back into the window.
 */
#include "roots/forms/tformotvet.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int ManyRoots = 100;

// The labels named prefix1, prefix2 … in turn.
QList<QLabel*> labels(const QDialog& dialog, const QString& prefix) {
    QList<QLabel*> found;
    // Numbering starts at 1 and the first missing number ends the search, so a gap in the names
    // would show up as too few labels.
    for (int k = 1;; ++k) {
        auto* label = dialog.findChild<QLabel*>(prefix + QString::number(k));
        if (label == nullptr) {
            return found;
        }
        found << label;
    }
}

// Equation and families are the same in all sheets; the segment callback is left unset, and a test
// that needs it sets it afterwards.
AnswerSheet sheetOf(std::vector<AnswerRoot> roots) {
    AnswerSheet sheet;
    sheet.equation = QStringLiteral("sin x − 0,5 = 0");
    sheet.roots = std::move(roots);
    sheet.families = {QStringLiteral("x = π/6 + 2πk"), QStringLiteral("x = 5π/6 + 2πk")};
    return sheet;
}

} // namespace

// The window "Ответ" itself: its lines as given, named as said, scrolling
// within the screen, the segment asked with Enter, the copy.
class TestTFormOtvet : public QObject {
    Q_OBJECT
private slots:
    void showsTheSheetLineByLine();
    void manyRootsScrollWithinTheScreen();
    void enterInASegmentBoxListsTheSegment();
};

void TestTFormOtvet::showsTheSheetLineByLine() {
    TFormOtvet window;
    // The first text of a root is its decimal caption, the second its exact form. With an exact
    // form the line reads "x = π/6"; with none it falls back on the caption, and "-0,318p" is
    // shown as "x ≈ −0,318π".
    window.setSheet(sheetOf({{QStringLiteral("0,167p"), QStringLiteral("π/6")},
                             {QStringLiteral("-0,318p"), QString()}}));
    QCOMPARE(window.windowTitle(), QStringLiteral("Ответ"));
    const QStringList expected{QStringLiteral("Уравнение: sin x − 0,5 = 0"),
                               QStringLiteral("Корни на экране:"),
                               QStringLiteral("x = π/6"),
                               QStringLiteral("x ≈ −0,318π"),
                               QStringLiteral("Общее решение (k ∈ Z):"),
                               QStringLiteral("x = π/6 + 2πk"),
                               QStringLiteral("x = 5π/6 + 2πk"),
                               TFormOtvet::ProofNote};
    QCOMPARE(window.lines(), expected);
    const QList<QLabel*> roots = labels(window, QStringLiteral("AnswerRoot"));
    QCOMPARE(roots.size(), 2);
    // The spoken name spells out the signs: "π/6" becomes "пи на 6", and "≈" and "−" become words.
    QCOMPARE(roots[0]->accessibleName(), QStringLiteral("x = пи на 6"));
    QCOMPARE(roots[1]->accessibleName(), QStringLiteral("x примерно равно минус 0,318 пи"));
    QCOMPARE(labels(window, QStringLiteral("AnswerFamily"))[0]->accessibleName(),
             QStringLiteral("x = пи на 6 + 2 пи k"));
    Gesture::click(window.findChild<QPushButton*>(QStringLiteral("ButtonCopy")));
    // The copy is the same list of lines joined by line breaks, headings and closing note
    // included.
    QCOMPARE(QGuiApplication::clipboard()->text(), expected.join(QLatin1Char('\n')));
}

void TestTFormOtvet::manyRootsScrollWithinTheScreen() {
    std::vector<AnswerRoot> roots;
    for (int k = 1; k <= ManyRoots; ++k) {
        roots.push_back({QStringLiteral("%1p").arg(k), QStringLiteral("%1π").arg(k)});
    }
    TFormOtvet window;
    window.setSheet(sheetOf(std::move(roots)));
    // The window must be shown first: the frame around it and the visibility of its children mean
    // nothing before that.
    window.show();
    QCOMPARE(labels(window, QStringLiteral("AnswerRoot")).size(), ManyRoots);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Compares the frame, not the client area, so the title bar counts too; on failure the message
    // gives the height reached.
    QVERIFY2(window.frameGeometry().height() <= screen.height(),
             qPrintable(QString::number(window.frameGeometry().height())));
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->isVisible());
}

void TestTFormOtvet::enterInASegmentBoxListsTheSegment() {
    AnswerSheet sheet = sheetOf({});
    QStringList asked;
    // Records what the window asks and returns one fixed root. The list is captured by reference
    // and declared before the window, so it is still there for as long as the window may call
    // back.
    sheet.segment = [&asked](const QString& from, const QString& to) {
        asked << from << to;
        return SegmentAnswer{{{QStringLiteral("-3,167p"), QStringLiteral("−19π/6")}}, QString()};
    };
    TFormOtvet window;
    window.setSheet(std::move(sheet));
    Gesture::type(window.findChild<QLineEdit*>(QStringLiteral("EditOt")), QStringLiteral("-7/2"));
    Gesture::type(window.findChild<QLineEdit*>(QStringLiteral("EditDo")), QStringLiteral("-2"));
    // Enter goes to the second box, with both ends already typed.
    QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("EditDo")), Qt::Key_Return);
    // Exactly two entries mean that the callback ran once, and got the texts as they were typed.
    QCOMPARE(asked, (QStringList{QStringLiteral("-7/2"), QStringLiteral("-2")}));
    // Zero is QDialog::Rejected, the value before any closing. Had Enter also pressed a default
    // button that accepts, the result would be 1.
    QCOMPARE(window.result(), 0);
    const QList<QLabel*> segment = labels(window, QStringLiteral("SegmentRoot"));
    QCOMPARE(segment.size(), 1);
    QCOMPARE(segment[0]->text(), QStringLiteral("x = −19π/6"));
    // The segment's heading and its root come after the rest of the sheet.
    QCOMPARE(window.lines().mid(window.lines().size() - 2),
             (QStringList{QStringLiteral("Корни на отрезке от -7/2 до -2:"),
                          QStringLiteral("x = −19π/6")}));
}

KURVINEL_TEST_MAIN(TestTFormOtvet)
#include "tst_tformotvet.moc"
