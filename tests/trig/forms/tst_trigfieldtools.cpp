/*
 * Tests the two measuring tools of the trigonometric field by sending mouse presses to
 * ImageTrigMouseDown(). Two Shift-clicks measure the distance between them and show it in FormRas;
 * a Ctrl-click opens FormPeriod, which takes two root numbers and shows the distance between those
 * roots in FormResult. Each test builds a Tab, solves an equation first if roots are needed,
 * queues what the script shall do with each coming dialog, and only then clicks. The handlers
 * leave what they saw in lists that the test compares afterwards.
 */
#include "platform/widgets/gesture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/fieldfixture.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/support/tolerance.h"
#include "tests/trig/model/expectedangle.h"
#include "tests/trig/model/trigterms.h"
#include "trig/forms/tformperiod.h"
#include "trig/forms/tformras.h"
#include "trig/forms/tformresult.h"
#include "trig/forms/trigfieldtools.h"
#include "trig/model/trigsolve.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace {

// The places of the roots the tools measure between.
constexpr int RootPlaces = 3;

using namespace TrigTerms;

// The default term is sin(x). Its roots lie pi apart, and seven of them fit on the field.
const Terms SinX{Term{}, Empty};
// sin(x / 2): three roots on the field, -2 pi, 0 and 2 pi.
const Terms SinHalfX{Term{.argument = {Item{.coefficient = 0.5}}}, Empty};

using Clicks = QList<MouseGesture>;

// The height has a default because the distance depends on X alone; a few rows pass other heights
// to show just that.
MouseGesture shiftAt(int x, int y = 100) {
    return Gesture::mouse(Qt::ShiftModifier, QPoint(x, y));
}
MouseGesture plainAt(int x, int y = 100) {
    return Gesture::mouse(Qt::NoModifier, QPoint(x, y));
}

// What a dialog showed when the script acted on it.
struct Seen {
    QString text;
    // Stored as a deep copy, so that it stays as it was when the dialog showed it, whatever is
    // drawn later.
    QImage picture;
};

// The expected pictures are drawn with the dialog's own button colour, so the comparison does not
// depend on the palette in use.
ColorRef faceOf(const QWidget& dialog) {
    const QColor face = dialog.palette().color(QPalette::Button);
    return rgbColor(face.red(), face.green(), face.blue());
}

QString boxText(QDialog& dialog, const QString& name) {
    return dialog.findChild<QLineEdit*>(name)->text();
}

// The trigonometric tab with its field, its records and the tools' dialogs,
// wired as the main window wires them.
struct Tab {
    // The order of the members matters: later ones are built from references to ones above them
    // and are destroyed first. The one workspace links the parts, as solve() leaves the roots
    // there and the period dialog is built on the same object.
    ModalRunner runner;
    DialogScript script{runner};
    TrigField field;
    std::unique_ptr<TrigWorkspace> workspace = std::make_unique<TrigWorkspace>();
    TFormResult result;
    TFormRas ras;
    TFormPeriod period{runner, *workspace, field.field, field.scale, result};
    TrigFieldTools tools{runner, *workspace, field.scale, period, ras};

    void click(const MouseGesture& gesture) { tools.ImageTrigMouseDown(gesture); }
    // Returns the number of roots found, or -1 when the solve cannot begin, which no test expects
    // as a count. The equation has to be written before begin(), and begin() has to succeed before
    // anything is drawn.
    int solve(const Terms& terms) {
        write(workspace->Equation, terms, 0.0);
        if (TrigSolve::begin(*workspace, field.field, std::nullopt) != TrigSolveStart::Ready) {
            return -1;
        }
        return TrigSolve::drawAndFindRoots(*workspace, field.field, field.scale, RootPlaces);
    }
    // Expects an angle dialog, notes what it shows and presses its OK.
    void expectAngle(const QString& name, const QString& button, QList<Seen>& seen) {
        // Must be queued before the click that opens the dialog. The list is captured by reference
        // and has to outlive the handler, while the button name is copied. The text and picture
        // are taken before OK is pressed, and the cast throws if the dialog is of another type.
        script.expect(name, [&seen, button](QDialog& dialog) {
            const auto& angle = dynamic_cast<const AngleDialog&>(dialog);
            seen << Seen{angle.shownText(), angle.picture().copy()};
            Gesture::click(dialog, button);
        });
    }
    // Expects the period dialog: types both numbers, presses OK, and notes
    // whether it stayed open and what its boxes then hold.
    void enterPeriod(const QString& first, const QString& second, QStringList& after) {
        // Adds three entries to the list for each dialog: open or closed, then the two boxes. They
        // are read after the click on OK returns, so a message box raised by that click has
        // already been answered by then.
        script.expect("FormPeriod", [first, second, &after](QDialog& dialog) {
            Gesture::type(dialog, "Edit1", first);
            Gesture::type(dialog, "Edit2", second);
            Gesture::click(dialog, "ButtonOK");
            after << (dialog.isVisible() ? "open" : "closed") << boxText(dialog, "Edit1")
                  << boxText(dialog, "Edit2");
        });
    }
    // Expects an information box and notes its text.
    void expectInformation(QStringList& texts) {
        script.expect("MessageBox", [&texts](QDialog& dialog) {
            const auto& box = dynamic_cast<const QMessageBox&>(dialog);
            texts << (box.icon() == QMessageBox::Information ? box.text() : "not information");
            Gesture::pressDefault(dialog);
        });
    }
};

// On this field 40 pixels are 90 degrees, so 80 pixels are 180 degrees or pi.
const QString Quarter = QStringLiteral("90  градусов  или\n0,5π  радиан");
const QString Half = QStringLiteral("180  градусов  или\nπ  радиан");

} // namespace

Q_DECLARE_METATYPE(Clicks)

class TestTrigFieldTools : public QObject {
    Q_OBJECT
private slots:
    void dialogsOfTheTools();
    void distancePairs_data();
    void distancePairs();
    void distancePicture_data();
    void distancePicture();
    void ctrlOpensThePeriodDialogFirst();
    void periodOfSinX();
    void periodRefusals_data();
    void periodRefusals();
    void conversionErrorKeepsTheDialogOpen();
    void cancelEmptiesBothBoxes();
    void periodAfterClearingTheField();
};

// The button names checked here are the ones the other tests press, and they differ: the distance
// dialog's OK is "PDJXPButton1", the others' is "ButtonOK".
void TestTrigFieldTools::dialogsOfTheTools() {
    Tab tab;
    QCOMPARE(tab.ras.windowTitle(), QStringLiteral("Расстояние"));
    QCOMPARE(tab.result.windowTitle(), QStringLiteral("Период"));
    QCOMPARE(tab.period.windowTitle(), QStringLiteral("Найти период"));
    QCOMPARE(tab.ras.findChild<QLabel*>("Label1")->text(),
             QStringLiteral("Расстояние между точками:"));
    QCOMPARE(tab.result.findChild<QLabel*>("Label1")->text(),
             QStringLiteral("Запрашиваемый период:"));
    QCOMPARE(tab.period.findChild<QLabel*>("Label1")->text(),
             QStringLiteral("Номер первого корня:"));
    QCOMPARE(tab.period.findChild<QLabel*>("Label3")->text(),
             QStringLiteral("Номер второго корня:"));
    QCOMPARE(tab.ras.findChild<QPushButton*>("PDJXPButton1")->text(), QStringLiteral("OK"));
    QCOMPARE(tab.result.findChild<QPushButton*>("ButtonOK")->text(), QStringLiteral("OK"));
    QCOMPARE(tab.period.findChild<QPushButton*>("ButtonOK")->text(), QStringLiteral("OK"));
    QCOMPARE(tab.period.findChild<QPushButton*>("ButtonClose")->text(), QStringLiteral("Отмена"));
    QVERIFY(tab.period.findChild<QLineEdit*>("Edit1"));
    QVERIFY(tab.period.findChild<QLineEdit*>("Edit2"));
    QCOMPARE(tab.ras.findChild<QWidget*>("Image1")->geometry(), QRect(0, 40, 201, 38));
    QCOMPARE(tab.result.findChild<QWidget*>("Image1")->geometry(), QRect(0, 40, 169, 38));
    for (QWidget* dialog : QList<QWidget*>{&tab.ras, &tab.result, &tab.period}) {
        const QRect screen = dialog->screen()->geometry();
        KURVINEL_COMPARE_CENTRED(dialog->geometry(), screen.center());
    }
}

void TestTrigFieldTools::distancePairs_data() {
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("40 pixels apart")
        << Clicks{shiftAt(100, 20), shiftAt(140, 500)} << QStringList{Quarter};
    QTest::newRow("80 pixels apart, right to left")
        << Clicks{shiftAt(400, 300), shiftAt(320, 10)} << QStringList{Half};
    // Plain clicks neither complete the pair nor cancel it: the distance is still 140 - 100 = 40
    // pixels, not the 200 up to the first plain click.
    QTest::newRow("plain clicks in between")
        << Clicks{shiftAt(100), plainAt(300), plainAt(5), shiftAt(140)} << QStringList{Quarter};
    QTest::newRow("other buttons and keys in between")
        << Clicks{shiftAt(100), Gesture::mouse(Qt::ShiftModifier, QPoint(500, 0), Qt::RightButton),
                  Gesture::mouse(Qt::ShiftModifier, QPoint(20, 0), Qt::MiddleButton),
                  Gesture::mouse(Qt::AltModifier, QPoint(250, 0)), shiftAt(180)}
        << QStringList{Half};
    QTest::newRow("the same X at other heights")
        << Clicks{shiftAt(200, 10), shiftAt(200, 570)}
        << QStringList{QStringLiteral("0  градусов  или\n0π  радиан")};
    // If the second click also began a new pair, the third would open another dialog with 460
    // pixels; only one text is expected.
    QTest::newRow("a third click starts the next pair")
        << Clicks{shiftAt(100), shiftAt(140), shiftAt(600)} << QStringList{Quarter};
    QTest::newRow("two pairs") << Clicks{shiftAt(100), shiftAt(140), shiftAt(600), shiftAt(520)}
                               << QStringList{Quarter, Half};
    QTest::newRow("one click alone") << Clicks{shiftAt(100)} << QStringList{};
}

void TestTrigFieldTools::distancePairs() {
    QFETCH(Clicks, clicks);
    QFETCH(QStringList, texts);
    Tab tab;
    QList<Seen> seen;
    // One expectation is queued for each expected text, so a dialog too many shows up in
    // unexpected() and one too few in the list of shown names.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        tab.expectAngle("FormRas", "PDJXPButton1", seen);
    }
    for (const MouseGesture& click : clicks) {
        tab.click(click);
    }
    QStringList shownTexts;
    for (const Seen& one : seen) {
        shownTexts << one.text;
    }
    QCOMPARE(shownTexts, texts);
    QCOMPARE(tab.script.shownNames(), QStringList(texts.size(), "FormRas"));
    QVERIFY(tab.script.unexpected().isEmpty());
}

void TestTrigFieldTools::distancePicture_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("degrees");
    QTest::addColumn<QString>("multiple");

    QTest::newRow("one tick") << 40 << "90"
                              << "0,5";
    QTest::newRow("pi alone") << 80 << "180"
                              << "1";
    // One pixel is 90 / 40 = 2.25 degrees. As a multiple of pi that is 2.25 / 180 = 0.0125, which
    // is shown with two decimals as 0,01.
    QTest::newRow("a pixel") << 1 << "2,25"
                             << "0,01";
}

void TestTrigFieldTools::distancePicture() {
    QFETCH(int, pixels);
    QFETCH(QString, degrees);
    QFETCH(QString, multiple);
    Tab tab;
    QList<Seen> seen;
    tab.expectAngle("FormRas", "PDJXPButton1", seen);
    tab.click(shiftAt(300));
    tab.click(shiftAt(300 + pixels));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().picture,
             ExpectedAngle::picture(201, 50, faceOf(tab.ras), degrees, multiple));
}

// Both tools may answer one click. With Ctrl and Shift held, the period dialog must come and go
// before the distance appears, and it must not disturb the pair begun at 100: the second click at
// 140 still gives 40 pixels.
void TestTrigFieldTools::ctrlOpensThePeriodDialogFirst() {
    Tab tab;
    QList<Seen> seen;
    tab.script.expect("FormPeriod", [](QDialog& dialog) { Gesture::click(dialog, "ButtonClose"); });
    tab.click(Gesture::mouse(Qt::ControlModifier, QPoint(50, 0)));
    QCOMPARE(tab.script.shownNames(), QStringList{"FormPeriod"});

    // Ctrl + Shift: the period dialog, then the second click of the pair.
    tab.click(shiftAt(100));
    tab.script.expect("FormPeriod", [](QDialog& dialog) { Gesture::click(dialog, "ButtonClose"); });
    tab.expectAngle("FormRas", "PDJXPButton1", seen);
    tab.click(Gesture::mouse(Qt::ShiftModifier | Qt::ControlModifier, QPoint(140, 0)));
    QCOMPARE(tab.script.shownNames(), (QStringList{"FormPeriod", "FormPeriod", "FormRas"}));
    QCOMPARE(seen.front().text, Quarter);

    // Ctrl with another button does nothing.
    tab.click(Gesture::mouse(Qt::ControlModifier, QPoint(50, 0), Qt::RightButton));
    QCOMPARE(tab.script.shownNames().size(), 3);
    QVERIFY(tab.script.finished());
    QVERIFY(tab.script.unexpected().isEmpty());
}

// Neighbouring roots of sin(x) are pi apart, so from the first to the third it is 2 pi, or 360
// degrees. The root count is checked first, since the numbers 1 and 3 mean nothing without it.
void TestTrigFieldTools::periodOfSinX() {
    Tab tab;
    QCOMPARE(tab.solve(SinX), 7);
    QStringList after;
    QList<Seen> seen;
    tab.enterPeriod("1", "3", after);
    tab.expectAngle("FormResult", "ButtonOK", seen);
    tab.click(Gesture::mouse(Qt::ControlModifier, QPoint(200, 200)));
    QCOMPARE(tab.script.shownNames(), (QStringList{"FormPeriod", "FormResult"}));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().text, QStringLiteral("360  градусов  или\n2π  радиан"));
    QCOMPARE(seen.front().picture, ExpectedAngle::picture(169, 40, faceOf(tab.result), "360", "2"));
    // Closed before the result showed, boxes emptied afterwards.
    QCOMPARE(after, (QStringList{"closed", "", ""}));
    QVERIFY(tab.script.unexpected().isEmpty());
}

void TestTrigFieldTools::periodRefusals_data() {
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("an empty box keeps the other")
        << true << ""
        << "2"
        << "Проверьте, заполнены ли поля" << QStringList{"", "2"};
    QTest::newRow("a number 0 empties both")
        << true << "0"
        << "2"
        << "Некорректно введены номера корней" << QStringList{"", ""};
    QTest::newRow("a negative number empties both")
        << true << "1"
        << "-3"
        << "Некорректно введены номера корней" << QStringList{"", ""};
    // The numbers themselves are in order here, so the answer comes from the missing solve alone.
    // Both boxes keep their text, unlike after a zero or a negative number.
    QTest::newRow("no solve yet") << false << "1"
                                  << "2"
                                  << "Корней нет" << QStringList{"1", "2"};
    // The numbers are equal and the first is already the last root; the answer is the message
    // about too few roots, not the one about the order of the numbers.
    QTest::newRow("3 and 3 of three roots") << true << "3"
                                            << "3"
                                            << "Корней меньше" << QStringList{"3", "3"};
    QTest::newRow("past the list") << true << "1"
                                   << "5"
                                   << "Корней меньше" << QStringList{"1", "5"};
    QTest::newRow("2 and 1") << true << "2"
                             << "1"
                             << "Номер первого элемента должен быть меньше номера второго"
                             << QStringList{"2", "1"};
}

// With the three roots of sin(x / 2), or before any solve.
void TestTrigFieldTools::periodRefusals() {
    QFETCH(bool, solved);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    QFETCH(QStringList, boxes);
    Tab tab;
    if (solved) {
        QCOMPARE(tab.solve(SinHalfX), 3);
    }
    QStringList after;
    QStringList texts;
    // Queued in the order of appearance: the message box opens from within the click on OK, while
    // the handler of the period dialog is still at work.
    tab.enterPeriod(first, second, after);
    tab.expectInformation(texts);
    tab.click(Gesture::mouse(Qt::ControlModifier, QPoint(10, 0)));
    QCOMPARE(texts, QStringList{message});
    QCOMPARE(after, QStringList{"open"} + boxes);
    QCOMPARE(tab.script.shownNames(), (QStringList{"FormPeriod", "MessageBox"}));
    QVERIFY(tab.script.unexpected().isEmpty());
}

// A fraction is no root number. This failure shows the critical icon, whereas the refusals above
// come as information boxes, and both boxes keep what was typed so that it can be corrected.
void TestTrigFieldTools::conversionErrorKeepsTheDialogOpen() {
    Tab tab;
    QCOMPARE(tab.solve(SinHalfX), 3);
    QStringList after;
    tab.enterPeriod("1", "1,5", after);
    tab.script.expect("MessageBox", [](QDialog& dialog) {
        QCOMPARE(dynamic_cast<const QMessageBox&>(dialog).icon(), QMessageBox::Critical);
        Gesture::pressDefault(dialog);
    });
    tab.click(Gesture::mouse(Qt::ControlModifier, QPoint(10, 0)));
    QCOMPARE(tab.script.shownNames(), (QStringList{"FormPeriod", "MessageBox"}));
    QCOMPARE(after, (QStringList{"open", "1", "1,5"}));

    // Corrected in the same dialog, the numbers are measured.
    QList<Seen> seen;
    // Only the second box is typed again; the first still holds "1" from the earlier attempt.
    // Roots 1 and 3 of sin(x / 2) are -2 pi and 2 pi, hence 4 pi or 720 degrees.
    tab.script.expect("FormPeriod", [](QDialog& dialog) {
        Gesture::type(dialog, "Edit2", "3");
        Gesture::click(dialog, "ButtonOK");
    });
    tab.expectAngle("FormResult", "ButtonOK", seen);
    tab.click(Gesture::mouse(Qt::ControlModifier, QPoint(10, 0)));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().text, QStringLiteral("720  градусов  или\n4π  радиан"));
    QVERIFY(tab.script.unexpected().isEmpty());
}

// Valid numbers are typed on purpose, so that the absence of a result comes from the cancel button
// and not from a refusal.
void TestTrigFieldTools::cancelEmptiesBothBoxes() {
    Tab tab;
    QCOMPARE(tab.solve(SinX), 7);
    QStringList after;
    tab.script.expect("FormPeriod", [&after](QDialog& dialog) {
        Gesture::type(dialog, "Edit1", "1");
        Gesture::type(dialog, "Edit2", "3");
        Gesture::click(dialog, "ButtonClose");
        after << (dialog.isVisible() ? "open" : "closed");
    });
    tab.click(Gesture::mouse(Qt::ControlModifier, QPoint(10, 0)));
    QCOMPARE(after, QStringList{"closed"});
    QVERIFY(tab.period.findChild<QLineEdit*>("Edit1")->text().isEmpty());
    QVERIFY(tab.period.findChild<QLineEdit*>("Edit2")->text().isEmpty());
    QCOMPARE(tab.script.shownNames(), QStringList{"FormPeriod"});
}

// Clearing the field takes the roots off the picture; the columns of the
// earlier measurement are not used.
void TestTrigFieldTools::periodAfterClearingTheField() {
    Tab tab;
    QCOMPARE(tab.solve(SinX), 7);
    QStringList after;
    QList<Seen> seen;
    tab.enterPeriod("1", "3", after);
    tab.expectAngle("FormResult", "ButtonOK", seen);
    tab.click(Gesture::mouse(Qt::ControlModifier, QPoint(10, 0)));
    QCOMPARE(seen.size(), 1);

    // Only the field is rebuilt here; the test does not touch the workspace. The same numbers that
    // gave a period before now meet the message for too few roots, not the one for a tab where
    // nothing was solved, and no second result appears.
    tab.field.rebuild();
    QStringList texts;
    tab.enterPeriod("1", "3", after);
    tab.expectInformation(texts);
    tab.click(Gesture::mouse(Qt::ControlModifier, QPoint(10, 0)));
    QCOMPARE(texts, QStringList{"Корней меньше"});
    QCOMPARE(tab.script.shownNames(),
             (QStringList{"FormPeriod", "FormResult", "FormPeriod", "MessageBox"}));
    QCOMPARE(seen.size(), 1);
    QVERIFY(tab.script.unexpected().isEmpty());
}

KURVINEL_TEST_MAIN(TestTrigFieldTools)
#include "tst_trigfieldtools.moc"
