/*
 * Reads the names and descriptions that the program's windows give to assistive technology through
 * QAccessible. One data-driven test builds a window per row and collects the controls whose name
 * is blank; the others solve an equation, measure on the trigonometric field or open a settings
 * form, and compare the spoken text with literal strings. Each test constructs its own Fixture,
 * whose script answers the modal dialogs. An expected dialog has to be announced to the script
 * before the action that opens it, because the handler reads the dialog while that action is still
 * running.
 */
#include "algebra/forms/tformkorni.h"
#include "algebra/forms/tformurav.h"
#include "platform/widgets/gesture.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/modalrunner.h"
#include "settings/tformcolor.h"
#include "settings/tformmasch.h"
#include "settings/tformpodpis.h"
#include "settings/tformtoch.h"
#include "tests/algebra/model/equationcommit.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/programfixture.h"
#include "tests/support/testmain.h"
#include "tests/trig/model/trigterms.h"
#include "trig/forms/tformkor1.h"
#include "trig/forms/tformperiod.h"
#include "trig/forms/tformras.h"
#include "trig/forms/tformresult.h"
#include "trig/forms/tformtrig.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

// These are passed straight to the forms' MouseDown handlers, so the input dialogs can be filled
// without delivering real mouse events.
const MouseGesture ShiftClick = Gesture::mouse(Qt::ShiftModifier);
const MouseGesture CtrlClick = Gesture::mouse(Qt::ControlModifier);
const MouseGesture AltClick = Gesture::mouse(Qt::AltModifier);

// Qt keeps ownership of the interface, so callers must not delete it. A null object gives a null
// result, and the callers here use it unchecked: the control they look up has to exist.
QAccessibleInterface* spoken(QObject* control) {
    return QAccessible::queryAccessibleInterface(control);
}

// "Object name (class)" of every edit box, button, check box and root label
// of the window that a screen reader would find without a name. The
// toolkit's own parts ("qt_...", such as the menu bar's overflow button,
// which these menus never need) are not the program's.
QStringList nameless(const QWidget& window) {
    // findChildren searches the whole subtree and also returns hidden widgets, so a control counts
    // even when its panel is not on screen.
    QList<QWidget*> controls;
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        controls << box;
    }
    // The common base class brings in push buttons, check boxes and radio buttons with one search.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        controls << button;
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // Labels with other object names are passed over, so a plain caption cannot fail the
        // check.
        if (label->objectName().startsWith(QStringLiteral("RootLabel"))) {
            controls << label;
        }
    }
    QStringList found;
    for (QWidget* control : controls) {
        if (control->objectName().startsWith(QStringLiteral("qt_"))) {
            continue;
        }
        // Trimmed first, so a name made of spaces counts as missing.
        if (spoken(control)->text(QAccessible::Name).trimmed().isEmpty()) {
            // The class is added because the object name may itself be empty; the entry then still
            // tells what kind of control to look for.
            found << control->objectName() + QStringLiteral(" (") +
                         QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(')');
        }
    }
    return found;
}

// Adds the steps that bring windows into the state the tests read. The crowded methods return a
// reference obtained from program, so the fixture must outlive its use.
struct Fixture : ProgramFixture {
    // x² − 2 = 0 solved to 3 places: two lines on the roots dialog.
    void solveSquareMinusTwo() {
        // Each pair is a coefficient and an exponent: {1.0, 2.0} is x², and FreeExp marks -2 as
        // the term without x.
        commitEquation(state.algebra.Equation, {{1.0, 2.0}, {-2.0, FreeExp}});
        // Queued before the click, since the solve asks for the precision in a dialog that opens
        // while the click is being handled.
        answerPrecision(script, QStringLiteral("3"));
        click("ButtonChisl");
    }
    // sin x = 0 solved to 2 places: seven roots from -3π to 3π.
    void solveSinX() {
        // A default Term is sin x with coefficient 1, Empty leaves the second slot unused, and 0.0
        // is the free term.
        TrigTerms::write(state.trig.Equation, {TrigTerms::Term{}, TrigTerms::Empty}, 0.0);
        answerPrecision(script, QStringLiteral("2"));
        click("PDJXPButton1");
    }
    // The height is fixed at 200, so two calls differ only in x and the distance measured between
    // them is horizontal.
    void clickTrigField(Qt::KeyboardModifiers modifiers, int x) {
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("ImageTrig")), Qt::LeftButton,
                          modifiers, QPoint(x, 200));
    }

    // The algebraic input dialog with every kind of run-time box: rows, the
    // fractions of a slot and of a row, denominators with a free coefficient,
    // and the count panel open.
    TFormUrav& crowdedAlgebraicInput() {
        TFormUrav& form = program.FormUrav();
        form.N7Click();
        form.N7Click();
        form.Label9MouseDown(ShiftClick);
        form.Label100MouseDown(1, ShiftClick);
        form.Label9MouseDown(CtrlClick);
        form.Label600MouseDown(SlotA, CtrlClick);
        form.EditDMouseDown(CtrlClick);
        // The kind menu has to exist by now, as back() needs a non-empty list. Taking the last
        // match picks the latest one found if several menus share the name; index 1 is its second
        // entry.
        form.findChildren<QMenu*>(QStringLiteral("KindMenu")).back()->actions().at(1)->trigger();
        form.Label600MouseDown(TFormUrav::SlotDTerm, CtrlClick);
        form.ButtonKoefClick();
        return form;
    }
    // The trigonometric input dialog with an added term, sub-terms of both
    // kinds, marks with their sign boxes and the count panel open.
    TFormTrig& crowdedTrigInput() {
        TFormTrig& form = program.FormTrig();
        form.N5Click();
        form.xLabelMouseDown(1, CtrlClick);
        // Chosen right after the Ctrl + click on label 1, before the clicks on labels 2 and 3, for
        // which no kind is picked here. The action is found by object name, so renaming it breaks
        // this step.
        form.findChild<QAction*>(QStringLiteral("KindFree"))->trigger();
        form.xLabelMouseDown(2, CtrlClick);
        form.xLabelMouseDown(3, CtrlClick);
        form.functionLabelMouseDown(1, AltClick);
        form.functionLabelMouseDown(3, AltClick);
        form.ButtonKoefClick();
        return form;
    }
};

} // namespace

// What a screen reader finds in every window: a name on each edit box,
// button, check box and root label, and the values of the roots and of the
// angle pictures with π written as π.
class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so the two must be renamed together.
    void everyControlHasAName_data();
    void everyControlHasAName();
    void algebraicRootsReadTheirValues();
    void trigRootsReadTheirValuesWithPi();
    void anglePicturesReadTheirValues_data();
    void anglePicturesReadTheirValues();
    void settingsBoxesSayWhatTheyAre_data();
    void settingsBoxesSayWhatTheyAre();
};

// Each string serves as row name, as lookup key and, for the message dialogs, as the name the
// script waits for. A name added here also needs an entry in one of the two maps of the test;
// without one it is handled like "MessageBox", as the standard error box.
void TestAccessibleNames::everyControlHasAName_data() {
    QTest::addColumn<QString>("window");
    for (const char* window :
         {"FormGlav",    "FormUrav",    "FormTrig",       "FormKorni",  "Formkor1",   "FormRas",
          "FormResult",  "FormPeriod",  "FormMasch",      "FormColor",  "FormToch",   "FormPodpis",
          "FormError1",  "FormError2",  "FormError4",     "FormError5", "FormError6", "FormError9",
          "FormError10", "FormError11", "FormErrorColor", "MessageBox"}) {
        QTest::newRow(window) << QString::fromLatin1(window);
    }
}

// Takes one of two routes: forms that can be read without being shown are fetched and scanned
// directly, while message dialogs are scanned from inside the script's handler.
void TestAccessibleNames::everyControlHasAName() {
    QFETCH(QString, window);
    Fixture fixture;
    // The values are functions, not pointers, so a row fills or solves just the form it asks for.
    const std::map<QString, std::function<QWidget*()>> windows = {
        {"FormGlav", [&] { return &fixture.window; }},
        {"FormUrav", [&] { return &fixture.crowdedAlgebraicInput(); }},
        {"FormTrig", [&] { return &fixture.crowdedTrigInput(); }},
        {"FormKorni",
         [&] {
             // Solved before the form is fetched, so that there are root labels to check.
             fixture.solveSquareMinusTwo();
             return &fixture.program.FormKorni();
         }},
        {"Formkor1",
         [&] {
             fixture.solveSinX();
             return &fixture.program.Formkor1();
         }},
        {"FormRas", [&] { return &fixture.program.FormRas(); }},
        {"FormResult", [&] { return &fixture.program.FormResult(); }},
        {"FormPeriod", [&] { return &fixture.program.FormPeriod(); }},
        {"FormMasch", [&] { return &fixture.program.FormMasch(); }},
        {"FormColor", [&] { return &fixture.program.FormColor(); }},
        {"FormToch", [&] { return &fixture.program.FormToch(); }},
        {"FormPodpis", [&] { return &fixture.program.FormPodpis(); }},
    };
    QStringList missing;
    if (const auto form = windows.find(window); form != windows.end()) {
        missing = nameless(*form->second());
    } else {
        // A message dialog or the standard box, read while it is shown.
        fixture.script.expect(window, [&missing](QDialog& dialog) {
            // Scanned here because the call that shows the dialog returns only after it is closed,
            // which pressing the default button does.
            missing = nameless(dialog);
            Gesture::pressDefault(dialog);
        });
        const std::map<QString, Message> messages = {
            {"FormError1", Message::Error1},        {"FormError2", Message::Error2},
            {"FormError4", Message::Error4},        {"FormError5", Message::Error5},
            {"FormError6", Message::Error6},        {"FormError9", Message::Error9},
            {"FormError10", Message::Error10},      {"FormError11", Message::Error11},
            {"FormErrorColor", Message::ErrorColor}};
        if (const auto message = messages.find(window); message != messages.end()) {
            fixture.program.messages().show(message->second);
        } else {
            // Reached by the "MessageBox" row, whose name is in neither map.
            fixture.runner.showError(QStringLiteral("Ошибка преобразования"));
        }
        // Without this, a dialog that never opened would leave the list empty and the row would
        // pass.
        QVERIFY(fixture.script.finished());
    }
    // The joined list becomes the failure message, so one run names the window's unnamed controls
    // together.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

// √2 = 1.41421... gives 1,414 at three places, with a decimal comma and the positive root first.
void TestAccessibleNames::algebraicRootsReadTheirValues() {
    Fixture fixture;
    fixture.solveSquareMinusTwo();
    const TFormKorni& roots = fixture.program.FormKorni();
    // Checked ahead of the loop, so a wrong number of lines is reported as such; the labels are
    // numbered from 1.
    QCOMPARE(roots.rootLabelCount(), 2);
    QStringList read;
    for (int k = 1; k <= roots.rootLabelCount(); ++k) {
        QAccessibleInterface* line = spoken(roots.rootLabel(k));
        read << line->text(QAccessible::Name) + QStringLiteral(": ") +
                    line->text(QAccessible::Description);
    }
    QCOMPARE(read, (QStringList{"Корень 1: 1,414", "Корень 2: -1,414"}));
}

// The solve uses two places, yet the descriptions must hold multiples of π and not decimals such
// as 3,14.
void TestAccessibleNames::trigRootsReadTheirValuesWithPi() {
    Fixture fixture;
    fixture.solveSinX();
    TFormkor1& roots = fixture.program.Formkor1();
    QStringList read;
    for (int r = 1; r <= roots.rootLabelCount(); ++r) {
        // Found by object name, so the numbering RootLabel1, RootLabel2 and so on must run without
        // gaps up to the count.
        QAccessibleInterface* label =
            spoken(roots.findChild<GestureLabel*>(QStringLiteral("RootLabel%1").arg(r)));
        read << label->text(QAccessible::Name) + QStringLiteral(": ") +
                    label->text(QAccessible::Description);
    }
    // Ascending order; a factor of one is dropped, giving π and -π, and zero carries no π.
    QCOMPARE(read, (QStringList{"Корень 1: -3π", "Корень 2: -2π", "Корень 3: -π", "Корень 4: 0",
                                "Корень 5: π", "Корень 6: 2π", "Корень 7: 3π"}));
}

void TestAccessibleNames::anglePicturesReadTheirValues_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // On this field 40 pixels are 90 degrees, and 90 / 180 gives the 0,5 in front of π. Twice the
    // distance is 180 degrees, where the factor 1 is left out.
    QTest::newRow("distance of 40 px") << "FormRas" << 40 << "Расстояние между точками"
                                       << "90 градусов или 0,5π радиан";
    QTest::newRow("distance of 80 px: π alone") << "FormRas" << 80 << "Расстояние между точками"
                                                << "180 градусов или π радиан";
    // The pixel column is not used for this dialog, hence 0. Roots 1 and 3 of sin x are -3π and
    // -π, which lie 2π, or 360 degrees, apart.
    QTest::newRow("period of sin x between roots 1 and 3")
        << "FormResult" << 0 << "Запрашиваемый период"
        << "360 градусов или 2π радиан";
}

// The pictures as the user measures them on the trigonometric field: two
// Shift + clicks, or a Ctrl + click and the numbers of two roots.
void TestAccessibleNames::anglePicturesReadTheirValues() {
    QFETCH(QString, dialog);
    QFETCH(int, pixels);
    QFETCH(QString, name);
    QFETCH(QString, value);
    Fixture fixture;
    QString description;
    QString heard;
    // Shared by both dialogs, since each has its picture under the name Image1. The texts are
    // copied out before the default button closes the dialog.
    const auto read = [&](QDialog& shown) {
        QAccessibleInterface* picture = spoken(shown.findChild<QWidget*>(QStringLiteral("Image1")));
        heard = picture->text(QAccessible::Name);
        description = picture->text(QAccessible::Description);
        Gesture::pressDefault(shown);
    };
    if (dialog == QStringLiteral("FormRas")) {
        fixture.script.expect(dialog, read);
        fixture.clickTrigField(Qt::ShiftModifier, 200);
        // The second point completes the distance: with 40 pixels it lies at x = 240. The dialog
        // opens inside this call, so the expectation is already in place.
        fixture.clickTrigField(Qt::ShiftModifier, 200 + pixels);
    } else {
        fixture.solveSinX();
        // The expectations follow the order of opening: confirming the two root numbers in
        // FormPeriod leads to FormResult.
        fixture.script
            .expect(QStringLiteral("FormPeriod"),
                    [](QDialog& period) {
                        Gesture::type(period, QStringLiteral("Edit1"), QStringLiteral("1"));
                        Gesture::type(period, QStringLiteral("Edit2"), QStringLiteral("3"));
                        Gesture::click(period, QStringLiteral("ButtonOK"));
                    })
            .expect(dialog, read);
        fixture.clickTrigField(Qt::ControlModifier, 300);
    }
    // Checked before the texts, so a dialog that did not open is reported as that and not as an
    // empty name.
    QVERIFY(fixture.script.finished());
    QCOMPARE(heard, name);
    QCOMPARE(description, value);
}

// The blank-name test accepts any wording; these rows pin the exact names of boxes whose purpose
// an object name such as Edit10 does not tell.
void TestAccessibleNames::settingsBoxesSayWhatTheyAre_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("EditX") << "FormMasch"
                           << "EditX"
                           << "Масштаб по оси X";
    QTest::newRow("EditY") << "FormMasch"
                           << "EditY"
                           << "Масштаб по оси Y";
    QTest::newRow("Edit10") << "FormToch"
                            << "Edit10"
                            << "Количество знаков после запятой";
    QTest::newRow("Edit1") << "FormPeriod"
                           << "Edit1"
                           << "Номер первого корня";
    QTest::newRow("Edit2") << "FormPeriod"
                           << "Edit2"
                           << "Номер второго корня";
}

void TestAccessibleNames::settingsBoxesSayWhatTheyAre() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, name);
    Fixture fixture;
    // These forms need no solving first, so the three are simply fetched for each row. A window
    // name absent from the map makes at() throw instead of yielding a null form.
    const std::map<QString, QWidget*> windows = {{"FormMasch", &fixture.program.FormMasch()},
                                                 {"FormToch", &fixture.program.FormToch()},
                                                 {"FormPeriod", &fixture.program.FormPeriod()}};
    QCOMPARE(spoken(windows.at(window)->findChild<QLineEdit*>(box))->text(QAccessible::Name), name);
}

KURVINEL_TEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
