#include "algebra/forms/tformkorni.h"
#include "platform/fonts.h"
#include "platform/widgets/modalrunner.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/support/tolerance.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>

namespace {

// Resting positions are worked out from these two numbers, so the tests need a primary screen of
// exactly this size.
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;

QPushButton* okButton(const TFormKorni& form) {
    return form.findChild<QPushButton*>(QStringLiteral("ButtonOK"));
}

} // namespace

class TestTFormKorni : public QObject {
    Q_OBJECT
private slots:
    void atRest();
    void linesGrowTheDialog_data();
    void linesGrowTheDialog();
    void removingReturnsToRest();
    void linesBeyondTheScreenFoldIntoColumns_data();
    void linesBeyondTheScreenFoldIntoColumns();
    void staysPutWhenShownAfterEverySolve();
    void okClosesTheDialog();
};

void TestTFormKorni::atRest() {
    TFormKorni form;
    QCOMPARE(form.objectName(), QStringLiteral("FormKorni"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Корни уравнения"));
    QCOMPARE(form.size(), QSize(245, 116));
    QCOMPARE(form.geometry().topLeft(), QPoint((ScreenWidth - 245) / 2, (ScreenHeight - 116) / 2));
    auto* caption = form.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("Корни заданного уравнения:"));
    QCOMPARE(caption->pos(), QPoint(48, 16));
    QCOMPARE(okButton(form)->text(), QStringLiteral("OK"));
    QCOMPARE(okButton(form)->geometry(), QRect(80, 80, 73, 25));
    QCOMPARE(form.rootLabelCount(), 0);
}

void TestTFormKorni::linesGrowTheDialog_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("one line") << QStringList{"1,414"};
    QTest::newRow("two lines") << QStringList{"1,414", "-1,414"};
    QTest::newRow("five lines, one empty") << QStringList{"1", "", "3", "4", "5"};
    QStringList twenty;
    for (int k = 1; k <= 20; ++k) {
        twenty.append(QString::number(k));
    }
    QTest::newRow("twenty lines, as many as a solve lists") << twenty;
}

void TestTFormKorni::linesGrowTheDialog() {
    QFETCH(QStringList, texts);
    TFormKorni form;
    const QPoint rest = form.geometry().topLeft();
    for (const QString& text : texts) {
        form.AddRoot(text);
    }
    const int extra = static_cast<int>(texts.size()) - 1;
    QCOMPARE(form.rootLabelCount(), texts.size());
    QCOMPARE(form.size(), QSize(245, 116 + 24 * extra));
    QCOMPARE(form.geometry().topLeft(), QPoint(rest.x(), rest.y() - 12 * extra));
    QCOMPARE(okButton(form)->geometry(), QRect(80, 80 + 24 * extra, 73, 25));
    // Every line stays on the 768 px high screen.
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(form.geometry()));

    const QFont expectedFont = Fonts::mapped(Fonts::TimesNewRoman, 14, true);
    for (int k = 1; k <= texts.size(); ++k) {
        QLabel* label = form.rootLabel(k);
        QCOMPARE(label->parent(), &form);
        QCOMPARE(label->text(), texts[k - 1]);
        QCOMPARE(label->geometry(), QRect(40, 24 * k + 16, 180, 22));
        QCOMPARE(label->font().family(), expectedFont.family());
        QCOMPARE(label->font().pixelSize(), expectedFont.pixelSize());
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
}

void TestTFormKorni::removingReturnsToRest() {
    TFormKorni form;
    const QPoint rest = form.geometry().topLeft();
    for (const char* text : {"1", "2", "3"}) {
        form.AddRoot(text);
    }
    form.ResetRootsList();
    QCOMPARE(form.rootLabelCount(), 0);
    QVERIFY(form.findChildren<QLabel*>().size() == 1);
    QCOMPARE(form.size(), QSize(245, 116));
    QCOMPARE(form.geometry().topLeft(), rest);
    QCOMPARE(okButton(form)->geometry(), QRect(80, 80, 73, 25));
    // Nothing to remove a second time; a new list starts again at line 1.
    form.ResetRootsList();
    QCOMPARE(form.size(), QSize(245, 116));
    form.AddRoot("7");
    QCOMPARE(form.rootLabel(1)->geometry(), QRect(40, 40, 180, 22));
    QCOMPARE(form.size(), QSize(245, 116));
}

void TestTFormKorni::linesBeyondTheScreenFoldIntoColumns_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("columns");
    // The height of the screen alone does not set the limit: 25 lines would need 116 + 24 * 24 =
    // 692 px, less than 768, yet two columns are expected.
    QTest::newRow("twenty lines fit: the growth rule alone") << 20 << 1;
    QTest::newRow("twenty-four lines still fit") << 24 << 1;
    QTest::newRow("twenty-five lines: two columns") << 25 << 2;
    QTest::newRow("fifty lines, as many as the list holds") << 50 << 3;
}

// On the 768 px high screen: every line inside the dialog, the dialog inside
// the screen and centred where it stood at rest, the lines in order down each
// column and then on to the next.
void TestTFormKorni::linesBeyondTheScreenFoldIntoColumns() {
    QFETCH(int, lines);
    QFETCH(int, columns);
    TFormKorni form;
    const QPoint restCentre = form.geometry().center();
    for (int k = 1; k <= lines; ++k) {
        form.AddRoot(QString::number(-k * 1.25));
    }
    const QSize grown = form.size();
    form.FitRootsDialog();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(screen.contains(form.geometry()));
    KURVINEL_COMPARE_CENTRED(form.geometry(), restCentre);
    const QRect client(QPoint(0, 0), form.size());
    QSet<int> lefts;
    for (int k = 1; k <= lines; ++k) {
        const QRect line = form.rootLabel(k)->geometry();
        QVERIFY(client.contains(line));
        QVERIFY(!line.intersects(okButton(form)->geometry()));
        lefts.insert(line.x());
        if (k > 1) {
            const QRect before = form.rootLabel(k - 1)->geometry();
            QVERIFY(line.y() == before.y() + 24 || (line.x() > before.right() && line.y() == 40));
        }
    }
    QCOMPARE(lefts.size(), columns);
    if (columns == 1) {
        QCOMPARE(form.size(), grown);
    }
    form.ResetRootsList();
    QCOMPARE(form.size(), QSize(245, 116));
    QCOMPARE(form.geometry().center(), restCentre);
}

// Shown and closed after each of five solves, the dialog's client area stands
// where the rule puts it: the frame a window gets once shown moves nothing.
void TestTFormKorni::staysPutWhenShownAfterEverySolve() {
    TFormKorni form;
    ModalRunner runner;
    DialogScript script(runner);
    for (const int lines : {2, 3, 1, 4, 2}) {
        form.ResetRootsList();
        for (int k = 1; k <= lines; ++k) {
            form.AddRoot(QString::number(k));
        }
        const QRect expected((ScreenWidth - 245) / 2, (ScreenHeight - 116) / 2 - 12 * (lines - 1),
                             245, 116 + 24 * (lines - 1));
        QRect shown;
        script.expect("FormKorni", [&](QDialog& dialog) {
            shown = dialog.geometry();
            Gesture::click(dialog, "ButtonOK");
        });
        QCOMPARE(runner.run(form), int(QDialog::Accepted));
        QCOMPARE(shown, expected);
        QCOMPARE(form.geometry(), expected);
    }
    QVERIFY(script.finished());
    QVERIFY(script.unexpected().isEmpty());
}

void TestTFormKorni::okClosesTheDialog() {
    TFormKorni form;
    form.AddRoot("2");
    form.AddRoot("-2");
    ModalRunner runner;
    DialogScript script(runner);
    QStringList shownLines;
    script.expect("FormKorni", [&](QDialog& dialog) {
        QVERIFY(dialog.isVisible());
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->objectName().startsWith(QStringLiteral("RootLabel"))) {
                shownLines << label->text();
            }
        }
        Gesture::click(dialog, "ButtonOK");
        QVERIFY(!dialog.isVisible());
    });
    QCOMPARE(runner.run(form), int(QDialog::Accepted));
    QVERIFY(script.finished());
    QVERIFY(script.unexpected().isEmpty());
    QCOMPARE(shownLines, (QStringList{"2", "-2"}));
}

KURVINEL_TEST_MAIN(TestTFormKorni)
#include "tst_tformkorni.moc"
