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
    bool settingsApplied;
    bool labelAxisX;
    bool labelAxisY;
    bool dontAskPrecision;
};

// One settings dialog with its own records, answered by a scripted user.
struct PodpisBench {
    QCheckBox& box(const QString& name) { return *podpis.findChild<QCheckBox*>(name); }
    QTabWidget& pages() { return *podpis.findChild<QTabWidget*>(); }
    QString currentPage() { return pages().tabText(pages().currentIndex()); }
    // Clicks the page's tab, as the user does.
    void choosePage(const QString& caption) {
        QTabBar* bar = pages().findChild<QTabBar*>();
        for (int index = 0; index < bar->count(); ++index) {
            if (bar->tabText(index) == caption) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
            }
        }
    }
    void tickNumericBoxes(bool x, bool y, bool ask) {
        Gesture::setChecked(podpis, "CheckBoxPodpisX", x);
        Gesture::setChecked(podpis, "CheckBoxPodpis", y);
        Gesture::setChecked(podpis, "CheckToch", ask);
    }
    QList<bool> numericBoxes() {
        return {box("CheckBoxPodpisX").isChecked(), box("CheckBoxPodpis").isChecked(),
                box("CheckToch").isChecked()};
    }

    ModalRunner runner;
    ProgramSettings settings;
    MessageDialogs messages{runner};
    std::vector<RebuildCall> rebuilds;
    TFormPodpis podpis{settings, runner, messages, [this] {
                           rebuilds.push_back({settings.SettingsApplied, settings.LabelAxisX,
                                               settings.LabelAxisY, settings.DontAskPrecision});
                       }};
    DialogScript script{runner};
};

} // namespace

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
    PodpisBench bench;
    bool closedByOk = false;
    bench.script.expect("FormPodpis", [&](QDialog& dialog) {
        bench.choosePage(Numeric);
        bench.tickNumericBoxes(x, y, ask);
        Gesture::click(dialog, "PDJXPButton1");
        closedByOk = !dialog.isVisible();
    });

    QCOMPARE(bench.runner.run(bench.podpis), int(QDialog::Accepted));
    QVERIFY(closedByOk);
    QCOMPARE(bench.settings.LabelAxisX, x);
    QCOMPARE(bench.settings.LabelAxisY, y);
    QCOMPARE(bench.settings.DontAskPrecision, !ask);
    QVERIFY(bench.settings.SettingsApplied);
    QCOMPARE(bench.rebuilds.size(), std::size_t(1));
    const RebuildCall& call = bench.rebuilds.front();
    QVERIFY(call.settingsApplied);
    QCOMPARE(call.labelAxisX, x);
    QCOMPARE(call.labelAxisY, y);
    QCOMPARE(call.dontAskPrecision, !ask);
    QCOMPARE(bench.numericBoxes(), (QList<bool>{x, y, ask}));
}

void TestTFormPodpis::cancelPutsTheBoxesBack_data() {
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("labelX");
    QTest::addColumn<bool>("labelY");
    QTest::addColumn<bool>("dontAsk");
    QTest::addColumn<QList<bool>>("boxes");
    QTest::newRow("before the first OK")
        << false << false << false << true << QList<bool>{true, true, true};
    QTest::newRow("applied, nothing labelled, not asking")
        << true << false << false << true << QList<bool>{false, false, false};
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
    PodpisBench bench;
    bench.settings.SettingsApplied = applied;
    bench.settings.LabelAxisX = labelX;
    bench.settings.LabelAxisY = labelY;
    bench.settings.DontAskPrecision = dontAsk;
    bool closedByCancel = false;
    bench.script.expect("FormPodpis", [&](QDialog& dialog) {
        bench.choosePage(Numeric);
        // The opposite of what Cancel must show, so that every box has to move.
        bench.tickNumericBoxes(!boxes[0], !boxes[1], !boxes[2]);
        Gesture::click(dialog, "PDJXPButton2");
        closedByCancel = !dialog.isVisible();
    });

    QCOMPARE(bench.runner.run(bench.podpis), int(QDialog::Rejected));
    QVERIFY(closedByCancel);
    QCOMPARE(bench.numericBoxes(), boxes);
    QCOMPARE(bench.settings.SettingsApplied, applied);
    QCOMPARE(bench.settings.LabelAxisX, labelX);
    QCOMPARE(bench.settings.LabelAxisY, labelY);
    QCOMPARE(bench.settings.DontAskPrecision, dontAsk);
    QVERIFY(bench.rebuilds.empty());
}

void TestTFormPodpis::startsOnTheTrigPageThenKeepsTheLastPage() {
    PodpisBench bench;
    QStringList pagesOnShowing;
    const auto note = [&] { pagesOnShowing << bench.currentPage(); };
    bench.script
        .expect("FormPodpis",
                [&](QDialog& dialog) {
                    note();
                    bench.choosePage(Numeric);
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
                    bench.choosePage(Trig);
                    Gesture::closeWindow(dialog);
                })
        .expect("FormPodpis", [&](QDialog& dialog) {
            note();
            Gesture::closeWindow(dialog);
        });

    for (int showing = 0; showing < 5; ++showing) {
        bench.runner.run(bench.podpis);
    }
    QCOMPARE(pagesOnShowing, (QStringList{Trig, Numeric, Numeric, Numeric, Trig}));
    QVERIFY(bench.script.finished());
}

// Its box is read by nobody and its buttons neither close nor store anything.
void TestTFormPodpis::trigPageDoesNothing() {
    PodpisBench bench;
    bool openAfterButtons = false;
    bench.script.expect("FormPodpis", [&](QDialog& dialog) {
        Gesture::setChecked(dialog, "BoxToch", false);
        Gesture::click(dialog, "PDJXPButton3");
        Gesture::click(dialog, "PDJXPButton4");
        openAfterButtons = dialog.isVisible();
    });

    bench.runner.run(bench.podpis);
    QVERIFY(openAfterButtons);
    QVERIFY(bench.rebuilds.empty());
    QVERIFY(!bench.settings.SettingsApplied);
    QVERIFY(!bench.settings.DontAskPrecision);
    QCOMPARE(bench.numericBoxes(), (QList<bool>{true, true, true}));
}

void TestTFormPodpis::dialogIsFixedCentredAndShowsItsCaptions() {
    PodpisBench bench;
    const TFormPodpis& podpis = bench.podpis;
    QCOMPARE(podpis.windowTitle(), QString("Настройки"));
    QCOMPARE(podpis.minimumSize(), podpis.maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    KURVINEL_COMPARE_CENTRED(podpis.geometry(), screen.center());

    QTabWidget& pages = bench.pages();
    QCOMPARE(pages.count(), 2);
    QCOMPARE(pages.tabText(0), Numeric);
    QCOMPARE(pages.tabText(1), Trig);
    // "Х" of the first caption is Cyrillic, "Y" of the second Latin.
    QCOMPARE(bench.box("CheckBoxPodpisX").text(), QString("Подписывать ось \u0425"));
    QCOMPARE(bench.box("CheckBoxPodpis").text(), QString("Подписывать ось Y"));
    QCOMPARE(bench.box("CheckToch").text(), QString("Спрашивать точность"));
    QCOMPARE(bench.box("BoxToch").text(), QString("Спрашивать точность"));
    QVERIFY(bench.box("BoxToch").isChecked());
    QCOMPARE(bench.numericBoxes(), (QList<bool>{true, true, true}));
    // Every control lies on its page, and every caption of a box fits it.
    bench.podpis.show();
    for (int index = 0; index < pages.count(); ++index) {
        pages.setCurrentIndex(index);
        const QWidget* page = pages.widget(index);
        QCOMPARE(page->findChildren<QPushButton*>().size(), qsizetype(2));
        for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(page->rect().contains(control->geometry()), qPrintable(control->objectName()));
        }
        for (const QCheckBox* box : page->findChildren<QCheckBox*>()) {
            QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->objectName()));
        }
    }
    bench.podpis.hide();
    for (const char* hidden : {"ButtonOK", "ButtonOtmena"}) {
        const auto* button = podpis.findChild<QPushButton*>(QString::fromLatin1(hidden));
        QVERIFY(button);
        QVERIFY(button->isHidden());
    }
}

KURVINEL_TEST_MAIN(TestTFormPodpis)
#include "tst_tformpodpis.moc"
