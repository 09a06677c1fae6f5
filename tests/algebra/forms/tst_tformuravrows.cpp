/*
 * Plays a user at the algebraic input dialog and checks its extra rows: asking for them, their
 * fractions, denominators and marks, removing them, and the terms they give on OK. The tests act
 * inside whileOpen, while the dialog is open, and read the session's equation after it has closed.
 * Many expected positions are sums of a few widths: 84 px for a row, 40 px for an open fraction,
 * 84 px for a second X in a denominator. The dialog grows by the same sum and moves left by half
 * of it, so it stays centred.
 */
#include "algebra/forms/tformurav.h"
#include "algebra/model/algebraicequation.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/modalrunner.h"
#include "tests/algebra/forms/uravsession.h"
#include "tests/support/controls.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <QLineEdit>
#include <QPointer>

#include <memory>

using namespace Controls;
using namespace Gesture;

namespace {

constexpr int ScreenWidth = 1024;
const QColor Green(0, 128, 0);

// The colour of EditD's frame, read from its left edge as it is drawn.
QColor frameOf(QDialog& dialog) {
    // grab() renders the box into a pixmap, so the test sees the colour really painted and not a
    // stored property. Column 0 at half height lies on the frame's left line, away from the
    // corners.
    QWidget* box = control(dialog, QStringLiteral("EditD"));
    const QImage drawn = box->grab().toImage();
    return drawn.pixelColor(0, drawn.height() / 2);
}

// Builds the object names of a row's controls, so row(2, "X") is "Row2.X". Rows count from 1, and
// the same names are written out in the steps given to perform.
QString row(int k, const char* element) {
    return QStringLiteral("Row%1.%2").arg(k).arg(QLatin1String(element));
}

} // namespace

class TestTFormUravRows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void askingForACount();
    void twoRowsOnAFreshDialog();
    void rowsFollowAFractionInB();
    void rowFractionsOpenAndClose();
    void screenTestForRows_data();
    void screenTestForRows();
    void addingOneRow_data();
    void addingOneRow();
    void countsThatAddNothing_data();
    void countsThatAddNothing();
    void countThatIsNoInteger_data();
    void countThatIsNoInteger();
    void rowsTakeDenominatorsAndMarks();

    void removingTheLastOfThreeRows();
    void aRemovedRowsLabelAnswersNoGesture();
    void removingARowGivesBackAllItTook();
    void removingARowClearsDsMark();
    void removingAllRows();

    void commitReadsTheRows_data();
    void commitReadsTheRows();
    void rowsSurviveReopening();

private:
    // steps returns void, so a QVERIFY or QCOMPARE that fails inside it leaves the lambda alone,
    // not the test function. The checks after whileOpen can still run and report more failures
    // from the same cause.
    void whileOpen(const std::function<void(QDialog&)>& steps, const QStringList& nested = {}) {
        session_->whileOpen(steps, nested);
    }
    DialogScript& script() { return session_->script(); }
    AlgebraicEquation& equation() { return session_->equation(); }

    std::unique_ptr<UravSession> session_;
};

// QtTest calls init before each test function and before each row of its data. The dialog keeps
// its rows from one opening to the next, so it takes a new session to start without rows.
void TestTFormUravRows::init() {
    session_ = std::make_unique<UravSession>();
}

void TestTFormUravRows::cleanup() {
    session_.reset();
}

void TestTFormUravRows::askingForACount() {
    whileOpen([&](QDialog& dialog) {
        Gesture::click(dialog, "ButtonKoef");
        QVERIFY(!shown(dialog, "ButtonKoef"));
        QCOMPARE(control(dialog, "ButtonDobav")->pos(), QPoint(48, 144));
        QCOMPARE(control(dialog, "Edit2")->pos(), QPoint(160, 144));
        QCOMPARE(control(dialog, "Label5")->pos(), QPoint(208, 144));
        for (const QString name : {"ButtonDobav", "Edit2", "Label5"}) {
            QVERIFY2(shown(dialog, name), qPrintable(name));
        }
        QCOMPARE(control<GestureLabel>(dialog, "Label5")->caption(),
                 QStringLiteral("коэффициент(а,ов)"));

        // OK drops the unfinished request and adds nothing.
        Gesture::type(dialog, "Edit2", "3");
        Gesture::setChecked(dialog, "Ochist", false);
        Gesture::click(dialog, "ButtonOK");
    });
    whileOpen([&](QDialog& dialog) {
        QVERIFY(shown(dialog, "ButtonKoef"));
        QVERIFY(!shown(dialog, "Edit2"));
        QVERIFY(!find(dialog, row(1, "X")));
        Gesture::closeWindow(dialog);
    });
    QCOMPARE(equation().ExtraTermCount, 0);
}

void TestTFormUravRows::twoRowsOnAFreshDialog() {
    whileOpen([&](QDialog& dialog) {
        const QRect before = dialog.frameGeometry();
        perform(dialog, "#2");
        // Rows start at x = 273, where EditD stands at rest, and each lies 84 px after the one
        // before: 273, 357, and then EditD at 273 + 168 = 441. Within a row the X label stands 44
        // px and the exponent 58 px after the coefficient.
        QCOMPARE(control(dialog, row(1, "Coefficient"))->geometry(), QRect(273, 72, 40, 21));
        QCOMPARE(control(dialog, row(2, "Coefficient"))->geometry(), QRect(357, 72, 40, 21));
        QCOMPARE(control(dialog, row(1, "X"))->geometry(), QRect(317, 72, 13, 23));
        QCOMPARE(control(dialog, row(2, "X"))->geometry(), QRect(401, 72, 13, 23));
        QCOMPARE(control(dialog, row(1, "Exponent"))->geometry(), QRect(331, 56, 22, 21));
        QCOMPARE(control(dialog, row(2, "Exponent"))->geometry(), QRect(415, 56, 22, 21));
        QCOMPARE(xOf(dialog, "EditD"), 441);
        QCOMPARE(xOf(dialog, "XEdit8"), 316 + 168);
        QCOMPARE(xOf(dialog, "Label15"), 493);
        QCOMPARE(dialog.frameGeometry().width(), before.width() + 168);
        // Two rows widen the dialog by 168 px, so its left edge goes back 84 px and its middle
        // stays in place. The buttons and Label4 move 84 px right inside it, which leaves them at
        // the same place on the screen.
        QCOMPARE(dialog.frameGeometry().x(), before.x() - 84);
        QCOMPARE(dialog.frameGeometry().height(), before.height());
        QCOMPARE(xOf(dialog, "ButtonOK"), 72 + 84);
        QCOMPARE(xOf(dialog, "Label4"), 48 + 84);
        QCOMPARE(xOf(dialog, "ButtonKoef"), 120 + 84);
        QCOMPARE(xOf(dialog, "Edit2"), 160 + 84);

        auto* label = control<GestureLabel>(dialog, row(2, "X"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->caption(), QStringLiteral("X"));
        QCOMPARE(label->font().pixelSize(), 20);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(textOf(dialog, row(2, "Coefficient")), QString());

        // The request is over: the count is emptied and hidden.
        QVERIFY(shown(dialog, "ButtonKoef"));
        QVERIFY(!shown(dialog, "ButtonDobav"));
        QVERIFY(!shown(dialog, "Edit2"));
        QVERIFY(!shown(dialog, "Label5"));
        QCOMPARE(textOf(dialog, "Edit2"), QString());
    });
}

void TestTFormUravRows::rowsFollowAFractionInB() {
    whileOpen([&](QDialog& dialog) {
        perform(dialog, {"+Label1", "#2"});
        QCOMPARE(xOf(dialog, row(1, "Coefficient")), 313);
        QCOMPARE(xOf(dialog, row(2, "Coefficient")), 397);
        QCOMPARE(xOf(dialog, "EditD"), 481);

        perform(dialog, "+" + row(1, "X"));
        // Row 1's fraction pushes only what stands to its right: its first box stays at 313, its X
        // label goes from 357 to 397 and row 2 from 397 to 437.
        QCOMPARE(xOf(dialog, row(1, "Coefficient")), 313);
        QCOMPARE(xOf(dialog, row(1, "X")), 357 + 40);
        QCOMPARE(xOf(dialog, row(2, "Coefficient")), 437);
        QCOMPARE(xOf(dialog, "EditD"), 521);
        QCOMPARE(xOf(dialog, "Label15"), 573);
    });
}

void TestTFormUravRows::rowFractionsOpenAndClose() {
    whileOpen([&](QDialog& dialog) {
        perform(dialog, {"#1", "Row1.Coefficient=5"});
        QVERIFY(!find(dialog, row(1, "Numerator")));
        const int width = dialog.frameGeometry().width();

        // A Shift + right click does nothing on a row's X label.
        press(dialog, row(1, "X"), Qt::RightButton, Qt::ShiftModifier);
        QVERIFY(!find(dialog, row(1, "Numerator")));
        QVERIFY(shown(dialog, row(1, "X")));

        perform(dialog, "+" + row(1, "X"));
        // The numerator takes over the coefficient's place at 273, and the whole fraction ends at
        // 318 + 36 = 354. The X label therefore goes from 317 to 357, the same 40 px by which the
        // dialog widens.
        QCOMPARE(control(dialog, row(1, "Numerator"))->geometry(), QRect(273, 72, 36, 21));
        QCOMPARE(control(dialog, row(1, "Slash"))->geometry(), QRect(311, 72, 6, 23));
        QCOMPARE(control(dialog, row(1, "Denominator"))->geometry(), QRect(318, 72, 36, 21));
        QVERIFY(!shown(dialog, row(1, "Dots")));
        QVERIFY(!shown(dialog, row(1, "Coefficient")));
        // Opening the fraction empties the 5 typed before, so the hidden box holds no second value
        // for the row.
        QCOMPARE(textOf(dialog, row(1, "Coefficient")), QString());
        QCOMPARE(xOf(dialog, row(1, "X")), 357);
        QCOMPARE(xOf(dialog, row(1, "Exponent")), 371);
        QCOMPARE(dialog.frameGeometry().width(), width + 40);

        // A click on the slash collapses the fraction: dots stand for it, its boxes hide but keep
        // their text, and the 40 px are given back. A click on the dots opens it again with the 2
        // still in place.
        perform(dialog, {row(1, "Numerator") + "=2", row(1, "Slash")});
        QCOMPARE(control(dialog, row(1, "Dots"))->geometry(), QRect(283, 72, 15, 23));
        QVERIFY(shown(dialog, row(1, "Dots")));
        QVERIFY(!shown(dialog, row(1, "Numerator")));
        QCOMPARE(xOf(dialog, row(1, "X")), 317);
        QCOMPARE(dialog.frameGeometry().width(), width);

        perform(dialog, row(1, "Dots"));
        QVERIFY(shown(dialog, row(1, "Numerator")));
        QCOMPARE(textOf(dialog, row(1, "Numerator")), QStringLiteral("2"));
        QCOMPARE(xOf(dialog, row(1, "X")), 357);

        // "Скрыть дробные коэффициенты" closes it with the slots'.
        perform(dialog, {"+Label9", "@N3"});
        QVERIFY(shown(dialog, row(1, "Dots")));
        // Label9's fraction had added another 40 px, so a return to this width means that both
        // fractions were closed.
        QCOMPARE(dialog.frameGeometry().width(), width);
        Gesture::click(dialog, "ButtonOK");
    });
    QCOMPARE(equation().ExtraTermCount, 1);
    // Term 1 is the free coefficient, so the row is term 2. Its value is the numerator 2 over an
    // empty denominator, which counts as 1; the earlier 5 plays no part.
    QCOMPARE(equation().Coefficients.at(2), 2.0);
}

void TestTFormUravRows::screenTestForRows_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("rows");
    QTest::newRow("6 fit: 379 + 504 = 883") << "6" << 6;
    QTest::newRow("7 do not: 379 + 588 = 967") << "7" << 0;
}

void TestTFormUravRows::screenTestForRows() {
    QFETCH(QString, count);
    QFETCH(int, rows);
    whileOpen(
        [&](QDialog& dialog) {
            setOuterWidth(dialog, 379);
            perform(dialog, "#" + count);
            QCOMPARE(dialog.frameGeometry().width(), 379 + 84 * rows);
            // With rows = 0 this looks for "Row0.X", which must be absent, and the next check
            // covers row 1: a request that does not fit is refused whole, without adding as many
            // rows as would fit.
            QCOMPARE(static_cast<bool>(find(dialog, row(rows, "X"))), rows > 0);
            QVERIFY(!find(dialog, row(rows + 1, "X")));
            QCOMPARE(textOf(dialog, "Edit2"), QString());
            QVERIFY(shown(dialog, "ButtonKoef"));
            if (rows == 0) {
                QCOMPARE(script().shown().back().text,
                         QStringLiteral("Слишком много коэффициентов"));
            }
        },
        rows == 0 ? QStringList{QStringLiteral("FormError4")} : QStringList{});
}

void TestTFormUravRows::addingOneRow_data() {
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<bool>("added");
    // 860 + 84 = 944 px is still accepted on the 1024 px screen, 80 px short of its width; 861 +
    // 84 = 945 px is refused. The pair pins the limit to the pixel.
    QTest::newRow("84 px short of the margin") << ScreenWidth - 164 << true;
    QTest::newRow("one px more") << ScreenWidth - 163 << false;
}

void TestTFormUravRows::addingOneRow() {
    QFETCH(int, outerWidth);
    QFETCH(bool, added);
    whileOpen(
        [&](QDialog& dialog) {
            // A request is left open with 4 typed into it, to show that the menu action ignores
            // the count and adds a single row.
            Gesture::click(dialog, "ButtonKoef");
            Gesture::type(dialog, "Edit2", "4");
            setOuterWidth(dialog, outerWidth);
            perform(dialog, "@N7");
            QCOMPARE(static_cast<bool>(find(dialog, row(1, "X"))), added);
            QVERIFY(!find(dialog, row(2, "X")));
            QCOMPARE(dialog.frameGeometry().width(), outerWidth + (added ? 84 : 0));
            // The count request is dropped either way.
            QVERIFY(shown(dialog, "ButtonKoef"));
            QVERIFY(!shown(dialog, "Edit2"));
            QCOMPARE(textOf(dialog, "Edit2"), QString());
        },
        added ? QStringList{} : QStringList{QStringLiteral("FormError4")});
}

void TestTFormUravRows::countsThatAddNothing_data() {
    QTest::addColumn<QString>("count");
    // None of these three texts counts as a typing error, not even the empty one: the request ends
    // without a row and without a message.
    QTest::newRow("empty") << "";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-3";
}

void TestTFormUravRows::countsThatAddNothing() {
    QFETCH(QString, count);
    whileOpen([&](QDialog& dialog) {
        const QRect before = dialog.frameGeometry();
        perform(dialog, "#" + count);
        QVERIFY(!find(dialog, row(1, "X")));
        QCOMPARE(dialog.frameGeometry(), before);
        QCOMPARE(textOf(dialog, "Edit2"), QString());
        QVERIFY(shown(dialog, "ButtonKoef"));
        QVERIFY(!shown(dialog, "Edit2"));
    });
    QCOMPARE(script().shown().size(), 1u);
}

void TestTFormUravRows::countThatIsNoInteger_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");
    // The message quotes the text as it was typed. The count must be a whole number, so a decimal
    // comma is refused, and a leading blank is not trimmed away.
    QTest::newRow("letters") << "abc"
                             << "«abc» не является целым числом";
    QTest::newRow("a real") << "2,5"
                            << "«2,5» не является целым числом";
    QTest::newRow("a blank") << " 2"
                             << "« 2» не является целым числом";
}

void TestTFormUravRows::countThatIsNoInteger() {
    QFETCH(QString, count);
    QFETCH(QString, message);
    whileOpen(
        [&](QDialog& dialog) {
            const QRect before = dialog.frameGeometry();
            perform(dialog, "#" + count);
            QCOMPARE(script().shown().back().name, QStringLiteral("MessageBox"));
            QCOMPARE(script().shown().back().text, message);
            QVERIFY(!find(dialog, row(1, "X")));
            QCOMPARE(dialog.frameGeometry(), before);
            // Stopped after hiding the request: the text stays in the hidden box.
            QVERIFY(shown(dialog, "ButtonKoef"));
            QVERIFY(!shown(dialog, "Edit2"));
            QVERIFY(!shown(dialog, "ButtonDobav"));
            QCOMPARE(textOf(dialog, "Edit2"), count);
        },
        {QStringLiteral("MessageBox")});
}

void TestTFormUravRows::rowsTakeDenominatorsAndMarks() {
    whileOpen([&](QDialog& dialog) {
        const QRect rest = dialog.frameGeometry();
        // The Ctrl + click puts a denominator under row 1. It needs a second line, 16 px high, but
        // no width; a second X inside it does take 84 px and pushes row 2 from 357 to 441.
        perform(dialog, {"#2", "^Row1.X"});
        QCOMPARE(control(dialog, "Row1.Bar")->geometry(), QRect(323, 93, 5, 24));
        QCOMPARE(xOf(dialog, "Row1.X1"), 320);
        QCOMPARE(dialog.frameGeometry().height(), rest.height() + 16);
        perform(dialog, "^Row1.X1");
        QCOMPARE(xOf(dialog, "Row1.X2"), 404);
        QCOMPARE(xOf(dialog, row(2, "Coefficient")), 357 + 84);

        // Row 2 leans on row 1, D on row 2.
        perform(dialog, {"*Row2.X", "*EditD"});
        QCOMPARE(colourOf(dialog, row(2, "X")), Green);
        QCOMPARE(frameOf(dialog), Green);
        // A marked X label takes no denominator, so this Ctrl + click must leave no bar.
        perform(dialog, "^Row2.X");
        QVERIFY(!find(dialog, "Row2.Bar"));
        // A second double click unmarks row 2, and D, whose mark leaned on it, loses its own.
        perform(dialog, "*Row2.X");
        QCOMPARE(colourOf(dialog, row(2, "X")), QColor(0, 0, 255));
        QVERIFY(frameOf(dialog) != Green);

        // A row's X label is red under the pointer only while unmarked.
        perform(dialog, "*Row2.X");
        QWidget* label = control(dialog, row(2, "X"));
        // Leaving turns an unmarked label blue and entering turns it red; the green of a mark has
        // to outlast both.
        leave(label);
        QCOMPARE(colourOf(dialog, row(2, "X")), Green);
        enter(label);
        QCOMPARE(colourOf(dialog, row(2, "X")), Green);
        enter(control(dialog, row(1, "X")));
        QCOMPARE(colourOf(dialog, row(1, "X")), QColor(255, 0, 0));
        leave(control(dialog, row(1, "X")));
        QCOMPARE(colourOf(dialog, row(1, "X")), QColor(0, 0, 255));
    });
}

void TestTFormUravRows::removingTheLastOfThreeRows() {
    whileOpen([&](QDialog& dialog) {
        // Row 3 gets a fraction and row 1 a denominator, so that the last row can be told from the
        // clicked one: what goes must be row 3 with its 40 px, and Row1.Bar must stay.
        perform(dialog, {"#3", "Row1.Coefficient=1", "Row2.Coefficient=2", "Row3.Coefficient=3",
                         "+Row3.X", "Row3.Numerator=4", "^Row1.X"});
        const int width = dialog.frameGeometry().width();
        const int left = dialog.frameGeometry().x();
        // A QPointer turns null when its widget is destroyed, which separates a control that is
        // gone from one that is only hidden.
        QPointer<QWidget> lastLabel = control(dialog, row(3, "X"));
        QPointer<QWidget> lastBox = control(dialog, row(3, "Coefficient"));
        QPointer<QWidget> lastSlash = control(dialog, row(3, "Slash"));
        const int barX = xOf(dialog, "Row1.Bar");

        // A right click on row 1 removes row 3.
        perform(dialog, "!Row1.X");
        QVERIFY(lastBox.isNull());
        QVERIFY(lastSlash.isNull());
        QVERIFY(!lastLabel.isNull());
        QVERIFY(!lastLabel->isVisible());
        // find no longer returns the label by its name although it still exists, which leaves
        // "Row3.X" free for the next third row.
        QVERIFY(!find(dialog, row(3, "X")));
        QCOMPARE(textOf(dialog, row(1, "Coefficient")), QStringLiteral("1"));
        QCOMPARE(textOf(dialog, row(2, "Coefficient")), QStringLiteral("2"));
        QCOMPARE(xOf(dialog, "Row1.Bar"), barX);
        QCOMPARE(dialog.frameGeometry().width(), width - 84 - 40);
        QCOMPARE(dialog.frameGeometry().x(), left + 62);
        QCOMPARE(xOf(dialog, "EditD"), 441);

        // A new row 3 starts empty beside the hidden label.
        perform(dialog, "@N7");
        QVERIFY(shown(dialog, row(3, "X")));
        QCOMPARE(textOf(dialog, row(3, "Coefficient")), QString());
        QVERIFY(!find(dialog, row(3, "Numerator")));
        QVERIFY(!lastLabel.isNull());
        perform(dialog, "!Row3.X");

        // The hidden label is destroyed by the next OK.
        Gesture::click(dialog, "ButtonOK");
        QVERIFY(lastLabel.isNull());
    });
    QCOMPARE(equation().ExtraTermCount, 2);
    QCOMPARE(equation().Coefficients.at(2), 1.0);
    QCOMPARE(equation().Coefficients.at(3), 2.0);
}

// The X label of a removed row waits hidden for the next OK; whatever still
// reaches it marks no term and removes no further row.
void TestTFormUravRows::aRemovedRowsLabelAnswersNoGesture() {
    whileOpen([&](QDialog& dialog) {
        perform(dialog, {"#2", "Row1.Coefficient=1", "Row2.Coefficient=2"});
        QPointer<QWidget> removed = control(dialog, row(2, "X"));
        perform(dialog, "!Row2.X");
        const int width = dialog.frameGeometry().width();
        QVERIFY(!removed.isNull());
        // These events are aimed at the widget itself and not at a point of the window, so the
        // hidden label can receive them.
        QTest::mouseDClick(removed, Qt::LeftButton);
        QTest::mouseClick(removed, Qt::RightButton);
        QVERIFY(shown(dialog, row(1, "X")));
        QCOMPARE(dialog.frameGeometry().width(), width);
        Gesture::click(dialog, "ButtonOK");
    });
    QCOMPARE(equation().ExtraTermCount, 1);
    QCOMPARE(equation().Coefficients.at(2), 1.0);
}

void TestTFormUravRows::removingARowGivesBackAllItTook() {
    whileOpen([&](QDialog& dialog) {
        // D also gets a denominator with two X, to show that its bar and inner X move back
        // together with EditD when row 2 goes.
        perform(dialog, {"^EditD", "#2", "+Row2.X", "^Row2.X", "^Row2.X1", "^D.X1"});
        const int width = dialog.frameGeometry().width();
        const int editD = xOf(dialog, "EditD");
        const int bar = xOf(dialog, "D.Bar");
        const int inner = xOf(dialog, "D.X2");
        QPointer<QWidget> rowBar = control(dialog, "Row2.Bar");

        perform(dialog, "!Row2.X");
        // The row itself, its fraction and the second X in its denominator: 208 px in all. The
        // denominator's first X took no width.
        const int took = 84 + 40 + 84;
        QVERIFY(rowBar.isNull());
        QCOMPARE(dialog.frameGeometry().width(), width - took);
        QCOMPARE(xOf(dialog, "EditD"), editD - took);
        QCOMPARE(xOf(dialog, "D.Bar"), bar - took);
        QCOMPARE(xOf(dialog, "D.X2"), inner - took);
        // D's denominator keeps the second line.
        QVERIFY(control(dialog, "ButtonOK")->y() == 242);

        // With the last row and D's denominator gone, EditD is back at its rest position and the
        // buttons rise by the 16 px of the second line, from 242 to 226.
        perform(dialog, {"!Row1.X", "!D.Bar"});
        QCOMPARE(xOf(dialog, "EditD"), 273);
        QCOMPARE(control(dialog, "ButtonOK")->y(), 226);
    });
}

void TestTFormUravRows::removingARowClearsDsMark() {
    whileOpen([&](QDialog& dialog) {
        const QRect rest = dialog.frameGeometry();
        perform(dialog, {"#2", "^Row1.X", "*Row2.X", "*EditD"});
        QCOMPARE(frameOf(dialog), Green);
        // Adding a row keeps D's mark.
        perform(dialog, "@N7");
        QCOMPARE(frameOf(dialog), Green);
        // The click lands on row 1 but takes away row 3, the last one. That row stood just before
        // D, so D loses its mark; row 2 still has row 1 before it and keeps its own.
        perform(dialog, "!Row1.X");
        QVERIFY(frameOf(dialog) != Green);
        QCOMPARE(colourOf(dialog, row(2, "X")), Green);

        // Removing the row with the denominator gives back the second line.
        perform(dialog, {"!Row1.X", "!Row1.X"});
        QCOMPARE(dialog.frameGeometry(), rest);
        // A right click with Ctrl removes nothing.
        perform(dialog, "@N7");
        press(dialog, row(1, "X"), Qt::RightButton, Qt::ControlModifier);
        QVERIFY(shown(dialog, row(1, "X")));
    });
}

void TestTFormUravRows::removingAllRows() {
    whileOpen([&](QDialog& dialog) {
        const QRect rest = dialog.frameGeometry();
        // Rows and fixed slots are both changed, to tell what goes with the rows from what stays:
        // Label9 gets a denominator, Label1 a mark and a fraction.
        perform(dialog, {"#2", "+Row1.X", "Row1.Numerator=3", "^Label9", "*Label1", "^Row2.X",
                         "^Row2.X1", "*EditD", "+Label1"});
        QPointer<QWidget> rowBar = control(dialog, "Row2.Bar");
        QPointer<QWidget> rowLabel = control(dialog, row(1, "X"));
        perform(dialog, "@N8");
        QVERIFY(rowBar.isNull());
        // Unlike the label of a row removed by a right click, this one is destroyed at once and
        // does not wait for OK.
        QVERIFY(rowLabel.isNull());
        QVERIFY(!find(dialog, row(1, "Numerator")));
        QVERIFY(!find(dialog, row(2, "Coefficient")));
        QVERIFY(shown(dialog, "A.Bar"));
        // Marks are cleared in the fixed slots too, whereas their fractions and denominators stay:
        // Label1's fraction accounts for the 40 px below and A's denominator for the 16 px.
        QCOMPARE(colourOf(dialog, "Label1"), QColor(0, 0, 255));
        QVERIFY(frameOf(dialog) != Green);
        QCOMPARE(xOf(dialog, "EditD"), 273 + 40);
        QCOMPARE(xOf(dialog, "Label15"), 325 + 40);
        QCOMPARE(dialog.frameGeometry().width(), rest.width() + 40);
        QCOMPARE(dialog.frameGeometry().height(), rest.height() + 16);

        // Rows added afterwards start fresh and the marks lean anew.
        perform(dialog, {"@N7", "*Label1"});
        QVERIFY(shown(dialog, row(1, "Coefficient")));
        QVERIFY(!find(dialog, row(1, "Numerator")));
        QCOMPARE(colourOf(dialog, "Label1"), Green);
        Gesture::click(dialog, "ButtonOK");
    });
    // The row added last was left empty, and an empty row gives no term.
    QCOMPARE(equation().ExtraTermCount, 0);
}

void TestTFormUravRows::commitReadsTheRows_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<double>>("coefficients");
    QTest::addColumn<QList<double>>("exponents");
    QTest::addColumn<int>("fixed");

    using S = QStringList;
    using D = QList<double>;
    const double free = AlgebraicEquation::FreeTermExponent;
    // The expected lists are in term order, fixed terms first. An empty A, B or C gives no term,
    // but D gives one even when empty, with coefficient 0 and the free exponent. So fixed is 1
    // when only D counts.
    QTest::newRow("one row after D") << S{"#1", "Row1.Coefficient=4", "Row1.Exponent=3", "EditD=-1"}
                                     << D{-1, 4} << D{free, 3} << 1;
    // Terms come out as A, D, row 1, row 3: the empty row 2 is skipped without leaving a gap. An
    // exponent box left empty counts as 1.
    QTest::newRow("rows in line order after A to D")
        << S{"#3",     "EditA=1", "Row1.Coefficient=2", "Row3.Coefficient=3", "Row3.Exponent=-1,5",
             "EditD=5"}
        << D{1, 5, 2, 3} << D{1, free, 1, -1.5} << 2;
    // 1/8 = 0.125 is read although the fraction is collapsed; the untouched row 1 gives nothing.
    QTest::newRow("a row fraction, collapsed")
        << S{"#2", "+Row2.X", "Row2.Numerator=1", "Row2.Denominator=8", "Row2.Slash"} << D{0, 0.125}
        << D{free, 1} << 1;
    QTest::newRow("a row fraction without numerator")
        << S{"#1", "+Row1.X", "Row1.Denominator=8", "Row1.Exponent=2"} << D{0} << D{free} << 1;
    QTest::newRow("a removed row is not read")
        << S{"#2", "Row1.Coefficient=2", "Row2.Coefficient=9", "!Row1.X"} << D{0, 2} << D{free, 1}
        << 1;
}

void TestTFormUravRows::commitReadsTheRows() {
    QFETCH(QStringList, steps);
    QFETCH(QList<double>, coefficients);
    QFETCH(QList<double>, exponents);
    QFETCH(int, fixed);
    whileOpen([&](QDialog& dialog) {
        perform(dialog, steps);
        Gesture::click(dialog, "ButtonOK");
        QVERIFY(!dialog.isVisible());
    });
    QCOMPARE(equation().FixedTermCount, fixed);
    QCOMPARE(equation().ExtraTermCount, coefficients.size() - fixed);
    for (int k = 1; k <= coefficients.size(); ++k) {
        QCOMPARE(equation().Coefficients.at(k), coefficients[k - 1]);
        QCOMPARE(equation().Exponents.at(k), exponents[k - 1]);
    }
}

void TestTFormUravRows::rowsSurviveReopening() {
    int width = 0;
    whileOpen([&](QDialog& dialog) {
        perform(dialog, {"#2", "Row2.Coefficient=6", "^Row2.X", "+Row1.X", "Row1.Numerator=5"});
        width = dialog.frameGeometry().width();
        Gesture::click(dialog, "ButtonOtmena");
    });
    whileOpen([&](QDialog& dialog) {
        QCOMPARE(dialog.frameGeometry().width(), width);
        QVERIFY(shown(dialog, row(2, "X")));
        QVERIFY(shown(dialog, "Row2.Bar"));
        QVERIFY(shown(dialog, row(1, "Numerator")));
        // The cancel emptied the boxes, rows and fractions stay.
        QCOMPARE(textOf(dialog, row(2, "Coefficient")), QString());
        QCOMPARE(textOf(dialog, row(1, "Numerator")), QString());
        // The boxes are filled anew because the cancel had already emptied them; otherwise the
        // checks would hold even if @N2 did nothing.
        perform(dialog, {"Row2.Coefficient=6", "Row2.Exponent=2", "@N2"});
        QCOMPARE(textOf(dialog, row(2, "Coefficient")), QString());
        QCOMPARE(textOf(dialog, row(2, "Exponent")), QString());
        Gesture::closeWindow(dialog);
    });
}

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included here, below the
// class it describes.
KURVINEL_TEST_MAIN(TestTFormUravRows)
#include "tst_tformuravrows.moc"
