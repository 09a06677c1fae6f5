#include "app/program.h"
#include "platform/widgets/modalrunner.h"
#include "tests/support/dialogscript.h"
#include "tests/support/testmain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

const QString Hint =
    QStringLiteral("Рекомендуем дождаться разъяснений автора или появления справки по программе");

struct Bench {
    ProgramState state;
    ModalRunner runner;
    Program program{state, runner};
    DialogScript script{runner};
    TFormGlav& window = program.FormGlav();

    template <typename Control> Control* control(const char* name) {
        auto* found = window.findChild<Control*>(QString::fromLatin1(name));
        if (!found) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QAction* action(const QString& caption) {
        for (QAction* candidate : window.findChildren<QAction*>()) {
            if (candidate->text().remove(QLatin1Char('&')) == caption) {
                return candidate;
            }
        }
        qFatal("no menu item %s", qPrintable(caption));
    }
    void saveAs(const QString& path) {
        script.expect(QStringLiteral("SavePictureDialog1"), [path](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            files.selectFile(path);
            QMetaObject::invokeMethod(&files, "accept");
        });
        action(QStringLiteral("Сохранить как..."))->trigger();
    }
};

} // namespace

class TestTFormGlav : public QObject {
    Q_OBJECT
private slots:
    void captionAndSize();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void menuItems();
    void colourCheckBoxesHideTheirButtons();
    void hintComesBeforeEitherInputDialog_data();
    void hintComesBeforeEitherInputDialog();
    void inputDialogsOpenAfterTheHint_data();
    void inputDialogsOpenAfterTheHint();
    void fullRebuildAsksForTheEquationAgain();
    void savesTheAlgebraicFieldWhicheverTabIsInFront();
    void cancellingTheSaveWritesNothing();
    void aFailedSaveIsReported();
    void clearingTheTrigFieldRedrawsItEmpty();
    void settingsItemOpensTheSettingsDialog();
    void scaleOkRebuildsBothFieldsWithTheNewScale();
    void colourButtonsChooseTheirField_data();
    void colourButtonsChooseTheirField();
    void exitClosesTheWindow();
};

void TestTFormGlav::captionAndSize() {
    Bench bench;
    QCOMPARE(bench.window.windowTitle(), QStringLiteral("Kurvinel v3.2. Pro"));
    QCOMPARE(bench.window.size(), QSize(1032, 746));
    auto* notebook = bench.control<QTabWidget>("TabbedNotebook1");
    QCOMPARE(notebook->geometry(), QRect(0, 0, 1005, 670));
    QCOMPARE(notebook->count(), 2);
    QCOMPARE(notebook->tabText(0), QStringLiteral("Алгебраическое уравнение"));
    QCOMPARE(notebook->tabText(1), QStringLiteral("Тригонометрическое уравнение"));
    QCOMPARE(notebook->currentIndex(), 0);
}

void TestTFormGlav::controlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("ZadUrav") << "ZadUrav"
                             << "Задать уравнение" << QRect(664, 216, 121, 25);
    QTest::newRow("ButtonChisl") << "ButtonChisl"
                                 << "Решить уравнение" << QRect(840, 216, 121, 25);
    QTest::newRow("ButtonKorni") << "ButtonKorni"
                                 << "Корни уравнения" << QRect(752, 280, 113, 25);
    QTest::newRow("ButtonColor") << "ButtonColor"
                                 << "Цвет графика" << QRect(872, 152, 97, 25);
    QTest::newRow("BoxColor") << "BoxColor"
                              << "Случайный цвета графика" << QRect(664, 152, 177, 17);
    QTest::newRow("ButtonZ") << "ButtonZ"
                             << "Задать уравнение" << QRect(688, 208, 115, 25);
    QTest::newRow("PDJXPButton1") << "PDJXPButton1"
                                  << "Решить уравнение" << QRect(768, 264, 121, 25);
    QTest::newRow("ButtonKor1") << "ButtonKor1"
                                << "Корни уравнения" << QRect(856, 208, 107, 25);
    QTest::newRow("Butto") << "Butto"
                           << "Цвет графика" << QRect(872, 152, 97, 25);
    QTest::newRow("Box1") << "Box1"
                          << "Случайный цвет графика" << QRect(680, 152, 169, 17);
}

void TestTFormGlav::controlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    Bench bench;
    auto* control = bench.window.findChild<QAbstractButton*>(name);
    QVERIFY(control);
    QCOMPARE(control->text(), caption);
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(!control->isHidden());
}

void TestTFormGlav::menuItems() {
    Bench bench;
    QStringList tops;
    for (QAction* top : bench.window.menuBar()->actions()) {
        QStringList items;
        for (QAction* item : top->menu()->actions()) {
            items << item->text().remove(QLatin1Char('&'));
        }
        tops << top->text().remove(QLatin1Char('&')) + QStringLiteral(": ") +
                    items.join(QStringLiteral("; "));
    }
    QCOMPARE(tops,
             (QStringList{
                 QStringLiteral("Поле: Алгеб.| Очистить; Тригоном.| Очистить; Сохранить как..."),
                 QStringLiteral("Масштаб: Алгеб.| Изменить...; Тригоном.| Изменить..."),
                 QStringLiteral("Сервис: Настройки"), QStringLiteral("Выход: Выход")}));
    QVERIFY(!bench.action(QStringLiteral("Тригоном.| Изменить..."))->isEnabled());
}

void TestTFormGlav::colourCheckBoxesHideTheirButtons() {
    Bench bench;
    auto* boxColor = bench.control<QCheckBox>("BoxColor");
    auto* buttonColor = bench.control<QAbstractButton>("ButtonColor");
    auto* box1 = bench.control<QCheckBox>("Box1");
    auto* butto = bench.control<QAbstractButton>("Butto");
    boxColor->click();
    QVERIFY(boxColor->isChecked());
    QVERIFY(bench.window.randomAlgebraicColor());
    QVERIFY(buttonColor->isHidden());
    QVERIFY(!butto->isHidden());
    boxColor->click();
    QVERIFY(!buttonColor->isHidden());
    box1->click();
    QVERIFY(butto->isHidden());
    QVERIFY(bench.window.randomTrigColor());
    box1->click();
    QVERIFY(!butto->isHidden());
}

void TestTFormGlav::hintComesBeforeEitherInputDialog_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("byCloseButton");
    QTest::newRow("algebraic, OK") << "ZadUrav" << false;
    QTest::newRow("algebraic, closed") << "ZadUrav" << true;
    QTest::newRow("trigonometric, OK") << "ButtonZ" << false;
    QTest::newRow("trigonometric, closed") << "ButtonZ" << true;
}

void TestTFormGlav::hintComesBeforeEitherInputDialog() {
    QFETCH(QString, button);
    QFETCH(bool, byCloseButton);
    Bench bench;
    bool opened = false;
    auto& actions = bench.window.actions();
    actions.openAlgebraicInput = actions.openTrigInput = [&] { opened = true; };
    bench.script.expect(QStringLiteral("MessageBox"),
                        byCloseButton ? DialogScript::Action(Act::closeWindow) : nullptr);
    bench.window.findChild<QAbstractButton*>(button)->click();
    QVERIFY(bench.script.finished());
    QCOMPARE(bench.runner.shown().back().text, Hint);
    QCOMPARE(bench.runner.shown().back().title, QStringLiteral("Ошибка"));
    QVERIFY(opened);
}

void TestTFormGlav::inputDialogsOpenAfterTheHint_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("algebraic") << "ZadUrav"
                               << "FormUrav";
    QTest::newRow("trigonometric") << "ButtonZ"
                                   << "FormTrig";
}

void TestTFormGlav::inputDialogsOpenAfterTheHint() {
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    Bench bench;
    bench.script.expect(QStringLiteral("MessageBox"), Act::closeWindow)
        .expect(dialog, Act::closeWindow);
    bench.window.findChild<QAbstractButton*>(button)->click();
    QVERIFY(bench.script.finished());
    QVERIFY(bench.script.unexpected().isEmpty());
}

void TestTFormGlav::fullRebuildAsksForTheEquationAgain() {
    Bench bench;
    bench.state.algebra.Equation.EquationGiven = true;
    bench.program.FormCreate();
    QVERIFY(!bench.state.algebra.Equation.EquationGiven);
}

void TestTFormGlav::savesTheAlgebraicFieldWhicheverTabIsInFront() {
    Bench bench;
    bench.control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(1);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("поле.bmp"));
    bench.saveAs(path);
    QVERIFY(bench.script.finished());
    QImage saved(path, "BMP");
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), bench.window.algebraicField().image());
}

void TestTFormGlav::cancellingTheSaveWritesNothing() {
    Bench bench;
    QTemporaryDir folder;
    bench.script.expect(QStringLiteral("SavePictureDialog1"), [&](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).selectFile(folder.filePath(QStringLiteral("x.bmp")));
        dialog.reject();
    });
    bench.action(QStringLiteral("Сохранить как..."))->trigger();
    QVERIFY(QDir(folder.path()).isEmpty());
    QCOMPARE(bench.runner.shown().size(), std::size_t(1));
}

void TestTFormGlav::aFailedSaveIsReported() {
    Bench bench;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("нет такой папки/x.bmp"));
    bench.script.expect(QStringLiteral("SavePictureDialog1"), [path](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        files.selectFile(path);
        files.QDialog::accept();
    });
    bench.script.expect(QStringLiteral("MessageBox"));
    bench.action(QStringLiteral("Сохранить как..."))->trigger();
    QVERIFY(bench.script.finished());
    QVERIFY(bench.runner.shown().back().text.contains(path));
}

void TestTFormGlav::clearingTheTrigFieldRedrawsItEmpty() {
    Bench bench;
    CoordinateField& field = bench.window.trigField();
    const QImage fresh = field.image().copy();
    field.canvas().setPenColor(Colors::Red);
    field.line(0, 0, 640, 570);
    QVERIFY(field.image() != fresh);
    bench.action(QStringLiteral("Тригоном.| Очистить"))->trigger();
    QCOMPARE(field.image(), fresh);
}

void TestTFormGlav::settingsItemOpensTheSettingsDialog() {
    Bench bench;
    bench.script.expect(QStringLiteral("FormPodpis"), Act::closeWindow);
    bench.action(QStringLiteral("Настройки"))->trigger();
    QVERIFY(bench.script.finished());
}

void TestTFormGlav::scaleOkRebuildsBothFieldsWithTheNewScale() {
    Bench bench;
    for (CoordinateField* field : {&bench.window.algebraicField(), &bench.window.trigField()}) {
        field->canvas().setPenColor(Colors::Red);
        field->line(0, 0, 600, 570);
    }
    bench.state.algebra.Equation.EquationGiven = true;
    bench.script.expect(QStringLiteral("FormMasch"), [](QDialog& dialog) {
        Act::type(dialog, QStringLiteral("EditY"), QStringLiteral("5"));
        Act::click(dialog, QStringLiteral("ButtonOK"));
    });
    bench.action(QStringLiteral("Алгеб.| Изменить..."))->trigger();
    QVERIFY(bench.script.finished());
    QCOMPARE(bench.state.algebraicScale.ScaleY, 5.0);
    QCOMPARE(bench.state.algebraicScale.ScaleX, 1.0);
    QVERIFY(!bench.state.algebra.Equation.EquationGiven);
    for (CoordinateField* field : {&bench.window.algebraicField(), &bench.window.trigField()}) {
        QCOMPARE(field->canvas().pixel(300, 285), Colors::White);
    }
}

void TestTFormGlav::colourButtonsChooseTheirField_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("target");
    QTest::newRow("algebraic") << "ButtonColor" << 1;
    QTest::newRow("trigonometric") << "Butto" << 2;
}

void TestTFormGlav::colourButtonsChooseTheirField() {
    QFETCH(QString, button);
    QFETCH(int, target);
    Bench bench;
    QCOMPARE(bench.state.ColorTarget, 0);
    bench.script.expect(QStringLiteral("FormColor"), Act::closeWindow);
    bench.window.findChild<QAbstractButton*>(button)->click();
    QVERIFY(bench.script.finished());
    QCOMPARE(bench.state.ColorTarget, target);
}

void TestTFormGlav::exitClosesTheWindow() {
    Bench bench;
    bench.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
    bench.window.findChild<QAction*>(QStringLiteral("N8"))->trigger();
    QVERIFY(!bench.window.isVisible());
}

KURVINEL_TEST_MAIN(TestTFormGlav)
#include "tst_tformglav.moc"
