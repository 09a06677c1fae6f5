/*
 * Drives the dialog's line entry from end to end: a scripted user types an equation into the
 * nested line dialog, and the outcome is compared as text. For an accepted line the dialog's own
 * OK is clicked as well, so the comparison reads the TrigEquation record that the click filled,
 * not the boxes. For a refused line the named controls are listed before and after, and the two
 * lists must match. In both cases the answer to a nested dialog is registered with the fixture's
 * script before the gesture that opens that dialog.
 */
#include "platform/numbers.h"
#include "platform/widgets/gesturelabel.h"
#include "tests/support/controls.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/trig/forms/tformtrigsteps.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

// "Ввести строкой..." in the trigonometric dialog: a line fills the terms,
// functions, powers, argument sub-terms and modulus marks as the gestures
// would, and the dialog's own OK commits it; a line the dialog cannot hold is
// refused with what and where, and the dialog stays as it was.
class TestTFormTrigLine : public QObject {
    Q_OBJECT
private slots:
    void lineFillsTheDialog_data();
    void lineFillsTheDialog();
    void spareTermsMarksAndSubTermsGo();
    void refusedLineChangesNothing_data();
    void refusedLineChangesNothing();
    void opensWithTheClipboardsEquation();
};

namespace {

// Goes through the program's own formatter, so the expected records are written with a decimal
// comma: -0.5 reads "-0,5".
QString number(double value) {
    return Numbers::floatToStr(value);
}

QString functionName(int code) {
    // The entry at index 0 only fills the place, so that codes 1 to 4 index the list directly: 2
    // gives "cos". A code outside that range gives "?", which makes a comparison fail visibly
    // rather than index past the list.
    static const QStringList Names = {"?", "sin", "cos", "tg", "ctg"};
    return code >= 1 && code <= 4 ? Names.at(code) : QStringLiteral("?");
}

// The committed terms with a coefficient: a mark as "|" ("-|" for a minus,
// "&" for a term joined to the one before), "c f^p(a^e, ...)", then the free
// term and the count of added terms.
QString committed(const TrigEquation& equation) {
    QStringList parts;
    for (int term = 1; term <= equation.termCount(); ++term) {
        // An unused term has the coefficient 0, so a one-term line in the two-term dialog gives
        // one entry here.
        if (equation.TermCoefficient.at(term) == 0.0) {
            continue;
        }
        QString mark;
        // Joined is tested first because a joined term carries a sign value too; tested later, it
        // would print as "|" and the run could not be told from separate marks.
        if (equation.ModulusJoined.at(term) == TrigEquation::Joined) {
            mark = QStringLiteral("&");
        } else if (equation.ModulusSign.at(term) == TrigEquation::ModulusMinus) {
            mark = QStringLiteral("-|");
        } else if (equation.ModulusSign.at(term) == TrigEquation::ModulusPlus) {
            mark = QStringLiteral("|");
        }
        QStringList items;
        // A free coefficient in the argument is an item with exponent 0, so 3x − 1 comes out as
        // "3^1, -1^0".
        for (int item = 1; item <= equation.ArgumentCount.at(term); ++item) {
            items << number(equation.ArgumentCoefficient.at(term, item)) + QLatin1Char('^') +
                         number(equation.ArgumentExponent.at(term, item));
        }
        const double power = equation.FunctionPower.at(term);
        // The strings go through one arg() call, which replaces all the places in a single pass. A
        // power of 1 is left out, as it is in a typed line.
        parts << QStringLiteral("%1%2 %3%4(%5)")
                     .arg(mark, number(equation.TermCoefficient.at(term)),
                          functionName(equation.FunctionKind.at(term)),
                          power == 1.0 ? QString() : QStringLiteral("^") + number(power),
                          items.join(QStringLiteral(", ")));
    }
    // These two parts are written even when they are zero, so a free term or an added term that
    // should not be there shows up in the comparison.
    parts << QStringLiteral("free ") + number(equation.freeTerm());
    parts << QStringLiteral("added ") + QString::number(equation.ExtraTermCount);
    return parts.join(QStringLiteral(" ; "));
}

// Every box and mark of the dialog by its name, with its text and whether it is shown.
QStringList controls(TFormTrig& dialog) {
    QStringList found;
    for (const QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
        if (!box->objectName().isEmpty()) {
            // isHidden() tells whether the box itself was hidden, whatever its parent's state, so
            // a sign box that was shown or put away changes the listing.
            found << box->objectName() + QLatin1Char('=') + box->text() +
                         (box->isHidden() ? QStringLiteral(" hidden") : QString());
        }
    }
    for (const GestureLabel* label : dialog.findChildren<GestureLabel*>()) {
        if (!label->objectName().isEmpty()) {
            found << label->objectName() + QLatin1Char(' ') + label->caption();
        }
    }
    // findChildren() follows the order of the child lists, so a control that was removed and made
    // again could move; sorting leaves only real differences.
    found.sort();
    return found;
}

// Types a line and accepts it. The dialog's own OK is left to the caller, who may want to look at
// the controls first.
void enterLine(TrigFixture& fixture, const QString& line) {
    fixture.script.expect(QStringLiteral("FormLine"), [line](QDialog& lineDialog) {
        Gesture::type(lineDialog, QStringLiteral("EditLine"), line);
        Gesture::click(lineDialog, QStringLiteral("ButtonOK"));
    });
    Gesture::trigger(fixture.form, QStringLiteral("NLine"));
    Gesture::settle();
}

} // namespace

void TestTFormTrigLine::lineFillsTheDialog_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("record");
    QTest::newRow("the copy's line") << "2cos(4x) + 1 = 0"
                                     << "2 cos(4^1) ; free 1 ; added 0";
    // The right side is taken over to the left, so = 0,5 becomes a free term of -0,5.
    QTest::newRow("typed without brackets") << "sin x = 0,5"
                                            << "1 sin(1^1) ; free -0,5 ; added 0";
    // The dialog starts with two terms, so a two-term line leaves the count of added terms at 0.
    QTest::newRow("power and a free coefficient in the argument, tg in term 2")
        << "sin^2(3x − 1) + tg x"
        << "1 sin^2(3^1, -1^0) ; 1 tg(1^1) ; free 0 ; added 0";
    // A minus before a modulus goes into the mark, and the coefficient inside stays 1.
    QTest::newRow("negative modulus") << "−|sin x| + 0,5"
                                      << "-|1 sin(1^1) ; free 0,5 ; added 0";
    QTest::newRow("run under one modulus, its marks joined")
        << "|sin x + cos x| = 1"
        << "|1 sin(1^1) ; &1 cos(1^1) ; free -1 ; added 0";
    // A power written after the bracket belongs to the function, so sin(x)^2 equals sin^2(x); the
    // last row has ctg(x^2), where the power stays with x.
    QTest::newRow("a third term is added")
        << "sin(x)^2 + cos(2x) + ctg(x + 1) = 0"
        << "1 sin^2(1^1) ; 1 cos(2^1) ; 1 ctg(1^1, 1^0) ; free 0 ; added 1";
    // The items keep the order of the line, so the free coefficient comes first here.
    QTest::newRow("free coefficient before x in the argument")
        << "sin(5 + x)"
        << "1 sin(5^0, 1^1) ; free 0 ; added 0";
    // Two kinds of minus in one line: the one before the modulus is kept as the mark's sign, the
    // one before ctg makes the coefficient -1.
    QTest::newRow("the copy's modulus with a power and an added term")
        << "sin x − |2cos^2(x + 1)| − ctg(x^2)"
        << "1 sin(1^1) ; -|2 cos^2(1^1, 1^0) ; -1 ctg(1^2) ; free 0 ; added 1";
}

void TestTFormTrigLine::lineFillsTheDialog() {
    QFETCH(QString, line);
    QFETCH(QString, record);
    TrigFixture fixture;
    fixture.open([&] {
        enterLine(fixture, line);
        button(fixture, "ButtonOK")->click();
        // OK closes the dialog only when it accepts the boxes. A failed QVERIFY here leaves just
        // the lambda, so the checks after open() still run.
        QVERIFY(!fixture.form.isVisible());
    });
    QVERIFY(fixture.script.unexpected().isEmpty());
    QCOMPARE(committed(fixture.equation), record);
}

void TestTFormTrigLine::spareTermsMarksAndSubTermsGo() {
    TrigFixture fixture;
    fixture.open([&] {
        // Leaves something of each kind behind for the line to clear: a third term with a
        // coefficient, a mark on term 1 and a sub-term in its argument.
        Gesture::trigger(fixture.form, QStringLiteral("N5"));
        Gesture::altClick(label(fixture, "Label9"));
        Gesture::ctrlClick(label(fixture, "Label2"));
        Gesture::type(edit(fixture, "EditKoef3"), QStringLiteral("4"));
        enterLine(fixture, QStringLiteral("cos x − 1"));
        QVERIFY(!fixture.probe.named<QLineEdit>(QStringLiteral("EditKoef3")));
        QVERIFY(!fixture.probe.named<QLineEdit>(QStringLiteral("EditSign1")));
        QVERIFY(!fixture.probe.named<QLineEdit>(QStringLiteral("EditSubTerm1_1")));
        button(fixture, "ButtonOK")->click();
    });
    QVERIFY(fixture.script.unexpected().isEmpty());
    // Had term 3 survived, its coefficient 4 would give a second entry and the added count would
    // be 1.
    QCOMPARE(committed(fixture.equation), QStringLiteral("1 cos(1^1) ; free -1 ; added 0"));
}

void TestTFormTrigLine::refusedLineChangesNothing_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("x outside a function")
        << "x + sin x"
        << "Не удалось прочитать уравнение: на тригонометрической вкладке x стоит только в "
           "аргументе функции (знак 1)";
    // Positions in the messages count from 1: "sin(" takes the first four, so cos starts at 5.
    QTest::newRow("a function of a function")
        << "sin(cos x)"
        << "Не удалось прочитать уравнение: функция «cos» в аргументе функции (знак 5)";
    // One term over the limit of 20. Each "sin x + " takes 8 characters, so the plus before the
    // 21st term has index 158 and is reported as 159.
    QStringList terms(21, QStringLiteral("sin x"));
    const QString many = terms.join(QStringLiteral(" + "));
    QTest::newRow("more terms than the record holds")
        << many
        << QStringLiteral("Не удалось прочитать уравнение: членов больше, чем вмещает диалог (20) "
                          "(знак %1)")
               .arg(many.lastIndexOf(QStringLiteral("+ sin x")) + 1);
    // Six terms fit the record but need a dialog four terms wider than at rest. No single term is
    // to blame, so the position given is the start of the line.
    QTest::newRow("more terms than the screen holds")
        << terms.mid(0, 6).join(QStringLiteral(" + "))
        << "Не удалось прочитать уравнение: уравнение не помещается в диалог на этом экране (знак "
           "1)";
}

void TestTFormTrigLine::refusedLineChangesNothing() {
    QFETCH(QString, line);
    QFETCH(QString, message);
    TrigFixture fixture;
    fixture.open([&] {
        // Puts the dialog into a state of its own before the line is tried; with untouched boxes,
        // a refusal that reset the dialog would go unnoticed.
        Gesture::type(edit(fixture, "EditA"), QStringLiteral("7"));
        Gesture::altClick(label(fixture, "Label3"));
        const QStringList before = controls(fixture.form);
        fixture.script.expect(QStringLiteral("FormLine"), [&](QDialog& lineDialog) {
            // The message box comes up while the click on the line dialog's OK is still being
            // handled, so it has to be expected before that click.
            fixture.script.expect(MessageBox);
            Gesture::type(lineDialog, QStringLiteral("EditLine"), line);
            Gesture::click(lineDialog, QStringLiteral("ButtonOK"));
            // A refused line leaves the line dialog open with its text, so the script has to
            // cancel it before the outer dialog can go on.
            QVERIFY(lineDialog.isVisible());
            Gesture::click(lineDialog, QStringLiteral("ButtonCancel"));
        });
        Gesture::trigger(fixture.form, QStringLiteral("NLine"));
        Gesture::settle();
        QCOMPARE(fixture.script.shown().back().text, message);
        QCOMPARE(controls(fixture.form), before);
        // Closed without OK, since only the controls matter in this test.
        Gesture::closeWindow(fixture.form);
    });
    QVERIFY(fixture.script.unexpected().isEmpty());
}

void TestTFormTrigLine::opensWithTheClipboardsEquation() {
    // Two lines, as a copied result may have; only the first is an equation, and the second must
    // not reach the box.
    QGuiApplication::clipboard()->setText(QStringLiteral("2cos(4x) + 1 = 0\n-0,9167p\n"));
    TrigFixture fixture;
    fixture.open([&] {
        fixture.script.expect(QStringLiteral("FormLine"), [](QDialog& lineDialog) {
            QCOMPARE(Controls::control<QLineEdit>(lineDialog, "EditLine")->text(),
                     QStringLiteral("2cos(4x) + 1 = 0"));
            // Nothing is typed before OK, so the record checked at the end can only have come from
            // the clipboard.
            Gesture::click(lineDialog, QStringLiteral("ButtonOK"));
        });
        Gesture::trigger(fixture.form, QStringLiteral("NLine"));
        Gesture::settle();
        button(fixture, "ButtonOK")->click();
    });
    QCOMPARE(committed(fixture.equation), QStringLiteral("2 cos(4^1) ; free 1 ; added 0"));
}

KURVINEL_TEST_MAIN(TestTFormTrigLine)
#include "tst_tformtrigline.moc"
