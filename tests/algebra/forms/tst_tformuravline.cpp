/*
 * Enters equations as text through the line dialog that NLine opens over the algebraic dialog, and
 * checks the boxes and the committed equation. For an accepted line, enterLine fills the dialog,
 * boxes() lists what the boxes hold, the dialog's own OK commits, and committed() turns the result
 * into one comparable string. For a refused or cancelled line, boxes() is taken before and after,
 * and the two lists must be equal. The handler for FormLine has to be given to the script before
 * NLine is triggered, because the line dialog is worked by that handler.
 */
#include "algebra/forms/tformurav.h"
#include "algebra/model/algebraicequation.h"
#include "algebra/model/algebraicequationtext.h"
#include "platform/numbers.h"
#include "tests/algebra/forms/uravsession.h"
#include "tests/support/controls.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/keyboardfocus.h"
#include "tests/support/testmain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <memory>

using namespace Controls;
using namespace Gesture;
using namespace KeyboardFocus;

// "Ввести строкой..." in the algebraic dialog: a line fills the boxes, the
// fractions and the rows as the gestures would, and the dialog's own OK
// commits it; a line the dialog cannot hold is refused with what and where,
// and the dialog stays as it was.
class TestTFormUravLine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void lineFillsTheDialog_data();
    void lineFillsTheDialog();
    void spareRowsAndFractionsGo();
    void refusedLineChangesNothing_data();
    void refusedLineChangesNothing();
    void opensWithTheClipboardsEquation();
    void opensWithTheCommittedEquationOtherwise();
    void cancelChangesNothing();

private:
    // Opens the line dialog with Ctrl + L's item, types the line and presses OK.
    void enterLine(QDialog& dialog, const QString& line);

    std::unique_ptr<UravSession> session_;
};

namespace {

// The committed raw terms: "c^e" each, the free coefficient's exponent as D,
// the fixed slots' terms before " / ", the rows' after it.
QString committed(const AlgebraicEquation& equation) {
    // Writes one term, so x² − 2 comes out as "1^2" and "-2^D". Without the D, the marker value
    // would be printed as if it were a real exponent.
    const auto term = [&equation](int index) {
        const double exponent = equation.Exponents.at(index);
        return Numbers::floatToStr(equation.Coefficients.at(index)) + QLatin1Char('^') +
               (exponent == AlgebraicEquation::FreeTermExponent ? QStringLiteral("D")
                                                                : Numbers::floatToStr(exponent));
    };
    QStringList fixed;
    QStringList extra;
    for (int index = 1; index <= equation.FixedTermCount; ++index) {
        fixed << term(index);
    }
    // The rows' terms are stored straight after the fixed ones: with four fixed terms, the first
    // row is term 5.
    for (int index = 1; index <= equation.ExtraTermCount; ++index) {
        extra << term(equation.FixedTermCount + index);
    }
    // With no rows the second join is empty, so such a record ends in " / " with its trailing
    // space, and the expected strings must have it too.
    return fixed.join(QStringLiteral(", ")) + QStringLiteral(" / ") +
           extra.join(QStringLiteral(", "));
}

// Every box of the dialog by its name, with its text and whether it is shown.
QStringList boxes(QDialog& dialog) {
    QStringList found;
    for (const QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
        // Line edits without a name are left out, as their entries could not be told apart.
        if (!box->objectName().isEmpty()) {
            // isHidden() is true for a box hidden itself, not for one that is out of sight only
            // because its parent is. A box replaced by its fraction reads "EditA= hidden".
            found << box->objectName() + QLatin1Char('=') + box->text() +
                         (box->isHidden() ? QStringLiteral(" hidden") : QString());
        }
    }
    // findChildren follows the order of the child objects, which changes when rows are removed and
    // made again; sorting lets two lists be compared directly.
    found.sort();
    return found;
}

} // namespace

void TestTFormUravLine::init() {
    session_ = std::make_unique<UravSession>();
}

void TestTFormUravLine::cleanup() {
    session_.reset();
}

// Only fills the boxes: the ButtonOK pressed here belongs to the line dialog, and the caller still
// has to press the algebraic dialog's own to commit.
void TestTFormUravLine::enterLine(QDialog& dialog, const QString& line) {
    // The line is captured by value, so the stored handler does not depend on the caller's string.
    session_->script().expect(QStringLiteral("FormLine"), [line](QDialog& lineDialog) {
        type(lineDialog, QStringLiteral("EditLine"), line);
        click(lineDialog, QStringLiteral("ButtonOK"));
    });
    trigger(dialog, QStringLiteral("NLine"));
    settle();
}

// "filled" names just the boxes worth checking, while "record" is the whole committed equation, so
// a stray term anywhere fails the row.
void TestTFormUravLine::lineFillsTheDialog_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<QString>("record");
    QTest::newRow("the copy's line")
        << "x^2 − 2 = 0" << QStringList{"EditA=1", "Edit1=2", "EditB=", "EditD=-2"}
        << "1^2, -2^D / ";
    // The 2 changes its sign on its way to the left side, giving the same record as the row above.
    QTest::newRow("typed with the constant on the right")
        << "x^2 = 2" << QStringList{"EditA=1", "Edit1=2", "EditD=-2"} << "1^2, -2^D / ";
    // The exponent of plain x is left blank in Edit5, and the blank is committed as 1.
    QTest::newRow("three powers and a constant")
        << "2x³ + 3x² − x + 5" << QStringList{"EditC=-1", "Edit5=", "EditD=5"}
        << "2^3, 3^2, -1^1, 5^D / ";
    // 1/3x^2 is read as one third of x², not as 1 over 3x².
    QTest::newRow("fraction coefficient opens A's fraction")
        << "1/3x^2 − 1 = 0" << QStringList{"EditA= hidden", "XEdit1=1", "XEdit2=3", "Edit1=2"}
        << "0,333333333333333^2, -1^D / ";
    // The fixed slots hold three powers, so x^4, x^3 and x^2 fill A, B and C, and x goes to Row1
    // with a blank exponent. The constant still goes to D, hence its place before the slash.
    QTest::newRow("a fourth power of x takes a row")
        << "x^4 + x^3 + x^2 + x + 1"
        << QStringList{"Row1.Coefficient=1", "Row1.Exponent=", "EditD=1"}
        << "1^4, 1^3, 1^2, 1^D / 1^1";
    // Moved to the left this is 0,5x − 1,5 − x − 2. Like terms are not merged: 0,5x and −x take A
    // and B, the first constant takes D, and −2 takes C as a power with exponent 0.
    QTest::newRow("a second constant takes a power slot with exponent 0")
        << "0,5x − 1,5 = x + 2" << QStringList{"EditC=-2", "Edit5=0", "EditD=-1,5"}
        << "0,5^1, -1^1, -2^0, -1,5^D / ";
    QTest::newRow("negative and fractional exponents")
        << "x^(−1) + 2·x^0,5 − 3" << QStringList{"Edit1=-1", "EditB=2", "Edit3=0,5"}
        << "1^-1, 2^0,5, -3^D / ";
    // With no power of x at all, A stays empty and both numbers land in D's fraction.
    QTest::newRow("fraction constant opens D's fraction")
        << "1/2" << QStringList{"EditA=", "XEdit7=1", "XEdit8=2"} << "0,5^D / ";
}

void TestTFormUravLine::lineFillsTheDialog() {
    QFETCH(QString, line);
    QFETCH(QStringList, filled);
    QFETCH(QString, record);
    session_->whileOpen([&](QDialog& dialog) {
        enterLine(dialog, line);
        const QStringList shown = boxes(dialog);
        for (const QString& box : filled) {
            // The list is checked for membership, and a failure prints all the boxes, since the
            // missing entry alone would not show what the box holds instead.
            QVERIFY2(shown.contains(box),
                     qPrintable(box + QStringLiteral(" in ") + shown.join(' ')));
        }
        click(dialog, QStringLiteral("ButtonOK"));
    });
    QCOMPARE(committed(session_->equation()), record);
}

// The dialog is first given more than the line needs: three rows and a fraction of B. The line x −
// 1 uses only A and D, so everything else has to go.
void TestTFormUravLine::spareRowsAndFractionsGo() {
    session_->whileOpen([&](QDialog& dialog) {
        addTerms(dialog, QStringLiteral("3"));
        settle();
        perform(dialog, {"+Label1", "XEdit3=5", "Row2.Coefficient=7"});
        enterLine(dialog, QStringLiteral("x − 1"));
        // findChild is used because the row must no longer exist; being empty or hidden is not
        // enough.
        QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("Row1.Coefficient")));
        QVERIFY(control<QLineEdit>(dialog, "XEdit3")->isHidden());
        QVERIFY(!control<QLineEdit>(dialog, "EditB")->isHidden());
        QCOMPARE(control<QLineEdit>(dialog, "EditB")->text(), QString());
        click(dialog, QStringLiteral("ButtonOK"));
    });
    // Neither the 5 from B's fraction nor the 7 from the second row may reach the equation.
    QCOMPARE(committed(session_->equation()), QStringLiteral("1^1, -1^D / "));
}

void TestTFormUravLine::refusedLineChangesNothing_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    // Signs are counted from 1: x is 1, ^ is 2, and the letter found where a number should be is
    // 3.
    QTest::newRow("caret without a number")
        << "x^a = 0"
        << "Не удалось прочитать уравнение: после «^» ожидалось число (знак 3)";
    QTest::newRow("a function")
        << "sin x = 0"
        << "Не удалось прочитать уравнение: функция «sin» на алгебраической вкладке не "
           "вводится (знак 1)";
    // The dialog holds 18 powers, so 19 is the smallest number that is refused.
    QStringList powers;
    for (int exponent = 1; exponent <= 19; ++exponent) {
        powers << QStringLiteral("x^%1").arg(exponent);
    }
    const QString many = powers.join(QStringLiteral(" + "));
    // The error points at the plus before the first term too many. indexOf counts from 0, hence
    // the + 1: the plus has index 115 and is reported as sign 116.
    QTest::newRow("more powers than the dialog holds")
        << many
        << QStringLiteral("Не удалось прочитать уравнение: членов больше, чем вмещает диалог (18 "
                          "и свободный коэффициент) (знак %1)")
               .arg(many.indexOf(QStringLiteral("+ x^19")) + 1);
    // Twelve powers are within the limit of 18, but nine of them need rows, which are too tall for
    // the screen. The line as a whole is at fault, so the position is 1.
    QTest::newRow("more rows than the screen holds")
        << powers.mid(0, 12).join(QStringLiteral(" + "))
        << "Не удалось прочитать уравнение: уравнение не помещается в диалог на этом экране (знак "
           "1)";
}

void TestTFormUravLine::refusedLineChangesNothing() {
    QFETCH(QString, line);
    QFETCH(QString, message);
    session_->whileOpen([&](QDialog& dialog) {
        // Plain boxes and an open fraction are both filled, so that a line applied only in part
        // would show in either.
        perform(dialog, {"EditA=7", "Edit1=3", "+EditD", "XEdit7=1"});
        const QStringList before = boxes(dialog);
        session_->script().expect(QStringLiteral("FormLine"), [&](QDialog& lineDialog) {
            // The error box is expected from inside the handler, before the click that raises it,
            // because it opens while the line dialog is still up.
            session_->script().expect(QStringLiteral("MessageBox"));
            type(lineDialog, QStringLiteral("EditLine"), line);
            click(lineDialog, QStringLiteral("ButtonOK"));
            // A refused line stays open for correction with its text untouched, so the handler has
            // to leave through ButtonCancel.
            QVERIFY(lineDialog.isVisible());
            QCOMPARE(control<QLineEdit>(lineDialog, "EditLine")->text(), line);
            click(lineDialog, QStringLiteral("ButtonCancel"));
        });
        trigger(dialog, QStringLiteral("NLine"));
        settle();
        // The line dialog was shown first and the error box after it, so the last entry is the
        // error box.
        QCOMPARE(session_->script().shown().back().text, message);
        QCOMPARE(boxes(dialog), before);
        closeWindow(dialog);
    });
}

void TestTFormUravLine::opensWithTheClipboardsEquation() {
    // The text holds an equation followed by two lines of numbers; only the equation's line may be
    // offered.
    QGuiApplication::clipboard()->setText(QStringLiteral("x^2 − 2 = 0\n−1,414\n1,414\n"));
    session_->whileOpen([&](QDialog& dialog) {
        session_->script().expect(QStringLiteral("FormLine"), [](QDialog& lineDialog) {
            QCOMPARE(control<QLineEdit>(lineDialog, "EditLine")->text(),
                     QStringLiteral("x^2 − 2 = 0"));
            QVERIFY(control<QLineEdit>(lineDialog, "EditLine")->hasSelectedText());
            // OK is pressed with nothing typed, so the −2 found in D comes from the offered line
            // alone.
            click(lineDialog, QStringLiteral("ButtonOK"));
        });
        trigger(dialog, QStringLiteral("NLine"));
        settle();
        QCOMPARE(control<QLineEdit>(dialog, "EditD")->text(), QStringLiteral("-2"));
        closeWindow(dialog);
    });
}

// The clipboard holds no algebraic equation: the line is the committed one.
void TestTFormUravLine::opensWithTheCommittedEquationOtherwise() {
    QGuiApplication::clipboard()->setText(QStringLiteral("sin(x) − 0,5 = 0"));
    session_->whileOpen([&](QDialog& dialog) {
        perform(dialog, {"EditA=3", "Edit1=2", "+Label1", "XEdit3=1", "XEdit4=3"});
        // This OK matters: the second opening offers the equation that was committed.
        click(dialog, QStringLiteral("ButtonOK"));
    });
    session_->whileOpen([&](QDialog& dialog) {
        session_->script().expect(QStringLiteral("FormLine"), [](QDialog& lineDialog) {
            // B's fraction comes back as 1/3 and not as 0,333333333333333, and its blank exponent
            // as a plain x.
            QCOMPARE(control<QLineEdit>(lineDialog, "EditLine")->text(),
                     QStringLiteral("3x^2 + 1/3x = 0"));
            click(lineDialog, QStringLiteral("ButtonCancel"));
        });
        trigger(dialog, QStringLiteral("NLine"));
        closeWindow(dialog);
    });
}

void TestTFormUravLine::cancelChangesNothing() {
    session_->whileOpen([&](QDialog& dialog) {
        // The added row is part of the snapshot: had x − 1 been applied, the row would be gone and
        // A would no longer hold 7.
        perform(dialog, {"EditA=7", "#1"});
        const QStringList before = boxes(dialog);
        session_->script().expect(QStringLiteral("FormLine"), [](QDialog& lineDialog) {
            type(lineDialog, QStringLiteral("EditLine"), QStringLiteral("x − 1"));
            closeWindow(lineDialog);
        });
        trigger(dialog, QStringLiteral("NLine"));
        settle();
        QCOMPARE(boxes(dialog), before);
        closeWindow(dialog);
    });
}

KURVINEL_TEST_MAIN(TestTFormUravLine)
#include "tst_tformuravline.moc"
