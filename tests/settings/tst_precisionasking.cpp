/*
 * Checks that the precision dialog's "do not show again" box and the check box in the settings
 * dialog agree on whether precision is asked for. The fixture joins both dialogs through a
 * callback and one shared settings record, and a script answers each dialog as it opens. The tests
 * differ in whether the settings dialog was confirmed before asking was switched off, since that
 * decides what leaving it by PDJXPButton2 does to the check box.
 */
#include "messages/messagedialogs.h"
#include "records/programsettings.h"
#include "settings/tformpodpis.h"
#include "settings/tformtoch.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <QCheckBox>
#include <QTabWidget>

namespace {

// Both dialogs wired as the main window wires them: "Не выводить больше данное
// окно" unticks "Спрашивать точность" of the settings dialog.
struct AskingFixture {
    AskingFixture() {
        toch.setStopAsking([this] { podpis.untickCheckToch(); });
    }

    // Enters digits in the precision dialog with "do not show again" ticked.
    void enterDigitsAndStopAsking() {
        script.expect("FormToch", [](QDialog& dialog) {
            Gesture::type(dialog, "Edit10", "4");
            Gesture::setChecked(dialog, "BoxToch", true);
            Gesture::click(dialog, "ButtonOK");
        });
        runner.run(toch);
    }
    // Opens the settings on page "Численный", notes "Спрашивать точность" and
    // leaves by the button with this name.
    bool askingTickedThenLeaveBy(const char* button) {
        bool ticked = false;
        script.expect("FormPodpis", [&](QDialog& dialog) {
            auto* pages = dialog.findChild<QTabWidget*>();
            pages->setCurrentIndex(pages->indexOf(pages->findChild<QWidget*>("TabSheet1")));
            ticked = dialog.findChild<QCheckBox*>("CheckToch")->isChecked();
            Gesture::click(dialog, button);
        });
        runner.run(podpis);
        return ticked;
    }

    // Members are initialised in this order and both dialogs are handed the runner, the settings
    // and the messages, so those have to stay declared above them.
    ModalRunner runner;
    ProgramSettings settings;
    MessageDialogs messages{runner};
    int rebuilds = 0;
    TFormPodpis podpis{settings, runner, messages, [this] { ++rebuilds; }};
    TFormToch toch{settings, runner, messages};
    DialogScript script{runner};
};

} // namespace

class TestPrecisionAsking : public QObject {
    Q_OBJECT
private slots:
    void dontShowAgainUnticksAsking();
    void cancelBeforeAnyOkTicksAskingAgainThenOkAsksAgain();
    void cancelAfterAnOkKeepsAskingOff();
};

void TestPrecisionAsking::dontShowAgainUnticksAsking() {
    AskingFixture fixture;
    fixture.enterDigitsAndStopAsking();
    QCOMPARE(fixture.settings.PrecisionDigits, 4);
    QVERIFY(fixture.settings.DontAskPrecision);
    QVERIFY(!fixture.askingTickedThenLeaveBy("PDJXPButton2"));
    QVERIFY(fixture.script.finished());
}

void TestPrecisionAsking::cancelBeforeAnyOkTicksAskingAgainThenOkAsksAgain() {
    AskingFixture fixture;
    fixture.enterDigitsAndStopAsking();

    QVERIFY(!fixture.askingTickedThenLeaveBy("PDJXPButton2"));
    QVERIFY(fixture.settings.DontAskPrecision);

    // Leaving by PDJXPButton2 ticked the box again but did not touch the record: DontAskPrecision
    // is still true here and turns false only when PDJXPButton1 stores the tick.
    QVERIFY(fixture.askingTickedThenLeaveBy("PDJXPButton1"));
    QVERIFY(!fixture.settings.DontAskPrecision);
    QVERIFY(fixture.settings.SettingsApplied);
    QCOMPARE(fixture.rebuilds, 1);
    QVERIFY(fixture.script.finished());
}

void TestPrecisionAsking::cancelAfterAnOkKeepsAskingOff() {
    AskingFixture fixture;
    QVERIFY(fixture.askingTickedThenLeaveBy("PDJXPButton1"));
    QVERIFY(!fixture.settings.DontAskPrecision);
    fixture.enterDigitsAndStopAsking();

    QVERIFY(!fixture.askingTickedThenLeaveBy("PDJXPButton2"));
    QVERIFY(fixture.settings.DontAskPrecision);
    // The second opening is the one that matters: the first shows the untick made by the callback,
    // this one that leaving by PDJXPButton2 did not tick the box again.
    QVERIFY(!fixture.askingTickedThenLeaveBy("PDJXPButton2"));
    QVERIFY(fixture.settings.DontAskPrecision);
    // The single rebuild belongs to the opening left by PDJXPButton1; the two left by PDJXPButton2
    // add none.
    QCOMPARE(fixture.rebuilds, 1);
    QVERIFY(fixture.script.finished());
}

KURVINEL_TEST_MAIN(TestPrecisionAsking)
#include "tst_precisionasking.moc"
