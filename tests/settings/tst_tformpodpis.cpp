/*
 * Runs the settings dialog with a scripted user and checks what it stores, when it asks for a
 * rebuild, and which page, boxes and captions it shows. Each test builds its own PodpisFixture,
 * queues the expected steps on the script and then runs the dialog through the runner, which is
 * when the steps act. The checks afterwards read the settings, the boxes and the recorded
 * rebuilds. The dialog object outlives a run, so a test can still read its controls once it is
 * closed, or show it again.
 */
#include "messages/messagedialogs.h"
#include "records/programsettings.h"
#include "settings/tformpodpis.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/support/tolerance.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

namespace {

const QString Numeric = QStringLiteral("Численный");
const QString Trig = QStringLiteral("Тригонометрический");

// What the settings held when the main window was asked to rebuild.
struct RebuildCall {
    // Copies taken at the moment of the call: a setting stored only after the rebuild would appear
    // here with its old value.
    bool settingsApplied;
    bool labelAxisX;
    bool labelAxisY;
    bool dontAskPrecision;
};

// One settings dialog with its own records, answered by a scripted user.
struct PodpisFixture {
    // The name must be that of an existing box, as the found pointer is dereferenced directly.
    QCheckBox& box(const QString& name) { return *podpis.findChild<QCheckBox*>(name); }
    QTabWidget& pages() { return *podpis.findChild<QTabWidget*>(); }
    QString currentPage() { return pages().tabText(pages().currentIndex()); }
    // Clicks the page's tab, as the user does.
    void choosePage(const QString& caption) {
        // A caption that no tab carries clicks nothing and leaves the current page as it was.
        QTabBar* bar = pages().findChild<QTabBar*>();
        for (int index = 0; index < bar->count(); ++index) {
            if (bar->tabText(index) == caption) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
            }
        }
    }
    // The order x, y, ask is the one numericBoxes() returns, so the two can be compared. The box
    // named without a suffix, CheckBoxPodpis, is the one for the Y axis.
    void tickNumericBoxes(bool x, bool y, bool ask) {
        Gesture::setChecked(podpis, "CheckBoxPodpisX", x);
        Gesture::setChecked(podpis, "CheckBoxPodpis", y);
        Gesture::setChecked(podpis, "CheckToch", ask);
    }
    QList<bool> numericBoxes() {
        return {box("CheckBoxPodpisX").isChecked(), box("CheckBoxPodpis").isChecked(),
                box("CheckToch").isChecked()};
    }

    // The order of these members matters: they are initialised from top to bottom, so the runner,
    // settings, messages and rebuild list exist before the dialog receives or uses them, and the
    // dialog is destroyed before they are.
    ModalRunner runner;
    ProgramSettings settings;
    MessageDialogs messages{runner};
    std::vector<RebuildCall> rebuilds;
    // The callback captures the address of this fixture, so a fixture has to stay where it was
    // built and must not be copied or moved.
    TFormPodpis podpis{settings, runner, messages, [this] {
                           rebuilds.push_back({settings.SettingsApplied, settings.LabelAxisX,
                                               settings.LabelAxisY, settings.DontAskPrecision});
                       }};
    DialogScript script{runner};
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name without the ending. Renaming one of such a pair means renaming
// both.
class TestTFormPodpis : public QObject {
    Q_OBJECT
private slots:
    void okStoresTheBoxesAndRebuildsOnce_data();
    void okStoresTheBoxesAndRebuildsOnce();
    void cancelPutsTheBoxesBack_data();
    void cancelPutsTheBoxesBack();
    void startsOnTheTrigPageThenKeepsTheLastPage();
    void trigPageDoesNothing();
    void dialogIsFixedCentredAndShowsItsCaptions();
};

void TestTFormPodpis::okStoresTheBoxesAndRebuildsOnce_data() {
    QTest::addColumn<bool>("x");
    QTest::addColumn<bool>("y");
    QTest::addColumn<bool>("ask");
    // The rows with a single ticked box catch mixed-up settings: with the two axes swapped, "only
    // X" would store LabelAxisX as false and fail.
    QTest::newRow("all ticked") << true << true << true;
    QTest::newRow("none ticked") << false << false << false;
    QTest::newRow("only X") << true << false << false;
    QTest::newRow("only Y") << false << true << false;
    QTest::newRow("only asking") << false << false << true;
}

// The rebuild reads the settings, so they are stored before it is called.
void TestTFormPodpis::okStoresTheBoxesAndRebuildsOnce() {
    QFETCH(bool, x);
    QFETCH(bool, y);
    QFETCH(bool, ask);
    PodpisFixture fixture;
    bool closedByOk = false;
    // This only queues the step; the lambda runs later, inside run(). It holds references to the
    // local variables, which therefore have to live until the run returns.
    fixture.script.expect("FormPodpis", [&](QDialog& dialog) {
        fixture.choosePage(Numeric);
        fixture.tickNumericBoxes(x, y, ask);
        Gesture::click(dialog, "PDJXPButton1");
        // Read right after the click, within the step, so that the closing is put down to this
        // button and not to the end of the run.
        closedByOk = !dialog.isVisible();
    });

    QCOMPARE(fixture.runner.run(fixture.podpis), int(QDialog::Accepted));
    QVERIFY(closedByOk);
    QCOMPARE(fixture.settings.LabelAxisX, x);
    QCOMPARE(fixture.settings.LabelAxisY, y);
    // The box asks the question the other way round from the setting: a ticked box, ask = true,
    // has to store DontAskPrecision = false.
    QCOMPARE(fixture.settings.DontAskPrecision, !ask);
    QVERIFY(fixture.settings.SettingsApplied);
    QCOMPARE(fixture.rebuilds.size(), std::size_t(1));
    // The copy made during the callback proves the order of events, which the settings read after
    // the run cannot.
    const RebuildCall& call = fixture.rebuilds.front();
    QVERIFY(call.settingsApplied);
    QCOMPARE(call.labelAxisX, x);
    QCOMPARE(call.labelAxisY, y);
    QCOMPARE(call.dontAskPrecision, !ask);
    QCOMPARE(fixture.numericBoxes(), (QList<bool>{x, y, ask}));
}

void TestTFormPodpis::cancelPutsTheBoxesBack_data() {
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("labelX");
    QTest::addColumn<bool>("labelY");
    QTest::addColumn<bool>("dontAsk");
    QTest::addColumn<QList<bool>>("boxes");
    // Until SettingsApplied is set, Cancel ticks all three boxes whatever the records say: here
    // both labels are false and DontAskPrecision is true, yet {true, true, true} is expected.
    QTest::newRow("before the first OK")
        << false << false << false << true << QList<bool>{true, true, true};
    QTest::newRow("applied, nothing labelled, not asking")
        << true << false << false << true << QList<bool>{false, false, false};
    // Once applied, the boxes follow the records, the last one inverted: labelX = true, labelY =
    // false and dontAsk = false give {true, false, !false}, that is {true, false, true}.
    QTest::newRow("applied, X only, asking")
        << true << true << false << false << QList<bool>{true, false, true};
    QTest::newRow("applied, Y only, not asking")
        << true << false << true << true << QList<bool>{false, true, false};
    QTest::newRow("applied, everything")
        << true << true << true << false << QList<bool>{true, true, true};
}

void TestTFormPodpis::cancelPutsTheBoxesBack() {
    QFETCH(bool, applied);
    QFETCH(bool, labelX);
    QFETCH(bool, labelY);
    QFETCH(bool, dontAsk);
    QFETCH(QList<bool>, boxes);
    PodpisFixture fixture;
    // The records change after the dialog has been built, so Cancel has to read them afresh and
    // cannot rely on what the constructor saw.
    fixture.settings.SettingsApplied = applied;
    fixture.settings.LabelAxisX = labelX;
    fixture.settings.LabelAxisY = labelY;
    fixture.settings.DontAskPrecision = dontAsk;
    bool closedByCancel = false;
    fixture.script.expect("FormPodpis", [&](QDialog& dialog) {
        fixture.choosePage(Numeric);
        // The opposite of what Cancel must show, so that every box has to move.
        fixture.tickNumericBoxes(!boxes[0], !boxes[1], !boxes[2]);
        Gesture::click(dialog, "PDJXPButton2");
        closedByCancel = !dialog.isVisible();
    });

    QCOMPARE(fixture.runner.run(fixture.podpis), int(QDialog::Rejected));
    QVERIFY(closedByCancel);
    QCOMPARE(fixture.numericBoxes(), boxes);
    // Cancel moves the boxes only; the four records must come out as they went in, and no rebuild
    // may be asked for.
    QCOMPARE(fixture.settings.SettingsApplied, applied);
    QCOMPARE(fixture.settings.LabelAxisX, labelX);
    QCOMPARE(fixture.settings.LabelAxisY, labelY);
    QCOMPARE(fixture.settings.DontAskPrecision, dontAsk);
    QVERIFY(fixture.rebuilds.empty());
}

// Shows one dialog five times to prove that the page survives each way of closing. The first
// showing opens on Trig, moves to Numeric and is closed by the window button; the second ends with
// OK and the third with Cancel, both still on Numeric; the fourth goes back to Trig, where the
// fifth opens.
void TestTFormPodpis::startsOnTheTrigPageThenKeepsTheLastPage() {
    PodpisFixture fixture;
    QStringList pagesOnShowing;
    // Has to be the first thing in a step, before a gesture can change the page.
    const auto note = [&] { pagesOnShowing << fixture.currentPage(); };
    fixture.script
        .expect("FormPodpis",
                [&](QDialog& dialog) {
                    note();
                    fixture.choosePage(Numeric);
                    Gesture::closeWindow(dialog);
                })
        .expect("FormPodpis",
                [&](QDialog& dialog) {
                    note();
                    Gesture::click(dialog, "PDJXPButton1");
                })
        .expect("FormPodpis",
                [&](QDialog& dialog) {
                    note();
                    Gesture::click(dialog, "PDJXPButton2");
                })
        .expect("FormPodpis",
                [&](QDialog& dialog) {
                    note();
                    fixture.choosePage(Trig);
                    Gesture::closeWindow(dialog);
                })
        .expect("FormPodpis", [&](QDialog& dialog) {
            note();
            Gesture::closeWindow(dialog);
        });

    // The count must match the five steps queued above: with fewer showings finished() would be
    // false, with more a dialog would meet no step.
    for (int showing = 0; showing < 5; ++showing) {
        fixture.runner.run(fixture.podpis);
    }
    QCOMPARE(pagesOnShowing, (QStringList{Trig, Numeric, Numeric, Numeric, Trig}));
    QVERIFY(fixture.script.finished());
}

// Its box is read by nobody and its buttons neither close nor store anything.
void TestTFormPodpis::trigPageDoesNothing() {
    // No page is chosen in the step, because a new dialog already opens on the trigonometric page.
    PodpisFixture fixture;
    bool openAfterButtons = false;
    fixture.script.expect("FormPodpis", [&](QDialog& dialog) {
        Gesture::setChecked(dialog, "BoxToch", false);
        Gesture::click(dialog, "PDJXPButton3");
        Gesture::click(dialog, "PDJXPButton4");
        openAfterButtons = dialog.isVisible();
    });

    fixture.runner.run(fixture.podpis);
    QVERIFY(openAfterButtons);
    QVERIFY(fixture.rebuilds.empty());
    QVERIFY(!fixture.settings.SettingsApplied);
    // BoxToch carries the same caption as CheckToch, so a dialog that read the wrong one would
    // have turned this to true after the unticking.
    QVERIFY(!fixture.settings.DontAskPrecision);
    QCOMPARE(fixture.numericBoxes(), (QList<bool>{true, true, true}));
}

void TestTFormPodpis::dialogIsFixedCentredAndShowsItsCaptions() {
    PodpisFixture fixture;
    const TFormPodpis& podpis = fixture.podpis;
    QCOMPARE(podpis.windowTitle(), QString("Настройки"));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(podpis.minimumSize(), podpis.maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    KURVINEL_COMPARE_CENTRED(podpis.geometry(), screen.center());

    QTabWidget& pages = fixture.pages();
    QCOMPARE(pages.count(), 2);
    QCOMPARE(pages.tabText(0), Numeric);
    QCOMPARE(pages.tabText(1), Trig);
    // "Х" of the first caption is Cyrillic, "Y" of the second Latin.
    QCOMPARE(fixture.box("CheckBoxPodpisX").text(), QString("Подписывать ось \u0425"));
    QCOMPARE(fixture.box("CheckBoxPodpis").text(), QString("Подписывать ось Y"));
    QCOMPARE(fixture.box("CheckToch").text(), QString("Спрашивать точность"));
    QCOMPARE(fixture.box("BoxToch").text(), QString("Спрашивать точность"));
    QVERIFY(fixture.box("BoxToch").isChecked());
    QCOMPARE(fixture.numericBoxes(), (QList<bool>{true, true, true}));
    // Every control lies on its page, and every caption of a box fits it.
    fixture.podpis.show();
    // Each page is made current before it is measured, since a tab widget lays out the page it is
    // showing.
    for (int index = 0; index < pages.count(); ++index) {
        pages.setCurrentIndex(index);
        const QWidget* page = pages.widget(index);
        QCOMPARE(page->findChildren<QPushButton*>().size(), qsizetype(2));
        // Only direct children are compared, because a widget's geometry is relative to its
        // parent; that of a deeper child would not be in the page's coordinates.
        for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(page->rect().contains(control->geometry()), qPrintable(control->objectName()));
        }
        // The size hint is the width that the tick mark and caption need together, so a narrower
        // box would cut its caption off.
        for (const QCheckBox* box : page->findChildren<QCheckBox*>()) {
            QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->objectName()));
        }
    }
    fixture.podpis.hide();
    for (const char* hidden : {"ButtonOK", "ButtonOtmena"}) {
        // The two buttons exist but are hidden on their own account. isHidden() tells this even
        // now that the dialog is closed, when isVisible() would be false for every control.
        const auto* button = podpis.findChild<QPushButton*>(QString::fromLatin1(hidden));
        QVERIFY(button);
        QVERIFY(button->isHidden());
    }
}

KURVINEL_TEST_MAIN(TestTFormPodpis)
#include "tst_tformpodpis.moc"
