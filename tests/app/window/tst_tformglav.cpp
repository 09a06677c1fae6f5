/*
 * Builds a new main window for each test and checks its layout, its menu, the dialogs its controls
 * open and the files it saves. Where an action opens a dialog, the answer is queued in the
 * fixture's script before the action is fired, and the script's record of shown dialogs is read
 * afterwards. The save tests draw coloured shapes on the algebraic field, save into a temporary
 * folder and compare the file's pixels, or the unchanged folder, with what was there.
 */
#include "platform/widgets/modalrunner.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/programfixture.h"
#include "tests/support/testmain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

const QString Hint =
    QStringLiteral("Рекомендуем дождаться разъяснений автора или появления справки по программе");
// Both filters are compared as whole strings with the dialog's own list, so they must match it to
// the letter.
const QString BitmapFilter = QStringLiteral("Точечные рисунки (*.bmp)");
const QString PngFilter = QStringLiteral("Рисунки PNG (*.png)");

// Picks the file type in the save dialog's list with the arrow keys.
void chooseFilter(QFileDialog& dialog, const QString& filter) {
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Home);
    // Home has selected the first type, so count() - 1 steps down reach the last one. With two
    // types, the second takes one step. A filter that is not in the list leaves the loop at the
    // last entry, and the comparison below fails.
    for (int step = 1; step < types->count() && types->currentText() != filter; ++step) {
        QTest::keyClick(types, Qt::Key_Down);
    }
    QCOMPARE(types->currentText(), filter);
}

QStringList entries(const QString& folder) {
    // Hidden entries are listed too, so a leftover temporary file would be noticed; without the
    // dot entries an empty folder gives an empty list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct Fixture : ProgramFixture {
    // "Сохранить как..." the way a user does it: the folder, then the file
    // type from the list, then the name typed, then the dialog's own button.
    void saveAs(const QString& folder, const QString& filter, const QString& name) {
        // The arguments are captured by value. The cast below relies on the dialog of this name
        // being a QFileDialog.
        script.expect(QStringLiteral("SavePictureDialog1"), [=](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            files.setDirectory(folder);
            chooseFilter(files, filter);
            Gesture::typeKeyByKey(files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")),
                                  name);
            Gesture::pressDefault(dialog);
        });
        action(QStringLiteral("Сохранить как..."))->trigger();
    }
    // A name the dialog let through but that cannot be written, as when the
    // folder goes away while the dialog is open.
    void saveAsUnchecked(const QString& path) {
        script.expect(QStringLiteral("SavePictureDialog1"), [path](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            files.selectFile(path);
            // The qualified call goes past QFileDialog's own accept(), which would check the name
            // and could refuse it, and closes the dialog as accepted with the path just selected.
            files.QDialog::accept();
        });
        // The second dialog is the report of the failure. It is queued now, since both open during
        // the one trigger below.
        script.expect(QStringLiteral("MessageBox"));
        action(QStringLiteral("Сохранить как..."))->trigger();
    }
    // Something of every colour channel on the algebraic field.
    void drawOnTheField() {
        CoordinateField& field = window.algebraicField();
        field.canvas().setPenColor(Colors::Red);
        // The red line and the green outline with a mostly blue filling make the channels unequal,
        // so a file with red and blue swapped would not match the field.
        field.line(0, 0, 600, 570);
        field.canvas().setPenColor(Colors::Green);
        field.canvas().setBrushColor(rgbColor(20, 40, 250));
        field.canvas().ellipse(100, 100, 160, 140);
    }
};

} // namespace

// Lets FieldTarget be a column of test data. The macro has to stand outside any namespace and
// ahead of the first use of the type in a column.
Q_DECLARE_METATYPE(FieldTarget)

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
    void saveDialogOffersTheBitmapFirstThenPng();
    void savesThePixelsInTheFormatOfTheNameOrTheFilter_data();
    void savesThePixelsInTheFormatOfTheNameOrTheFilter();
    void savesTheAlgebraicFieldWhicheverTabIsInFront();
    void cancellingTheSaveWritesNothing();
    void aFailedSaveIsReportedAndChangesNothing_data();
    void aFailedSaveIsReportedAndChangesNothing();
    void clearingTheTrigFieldRedrawsItEmpty();
    void settingsItemOpensTheSettingsDialog();
    void scaleOkRebuildsBothFieldsWithTheNewScale();
    void colourButtonsChooseTheirField_data();
    void colourButtonsChooseTheirField();
    void exitClosesTheWindow();
};

void TestTFormGlav::captionAndSize() {
    Fixture fixture;
    QCOMPARE(fixture.window.windowTitle(), QStringLiteral("Kurvinel v3.2. Pro"));
    // size() leaves out the window frame, so the result does not depend on the desktop's
    // decorations.
    QCOMPARE(fixture.window.size(), QSize(1032, 746));
    auto* notebook = fixture.control<QTabWidget>("TabbedNotebook1");
    QCOMPARE(notebook->geometry(), QRect(0, 0, 1005, 670));
    QCOMPARE(notebook->count(), 2);
    QCOMPARE(notebook->tabText(0), QStringLiteral("Алгебраическое уравнение"));
    QCOMPARE(notebook->tabText(1), QStringLiteral("Тригонометрическое уравнение"));
    QCOMPARE(notebook->currentIndex(), 0);
}

void TestTFormGlav::controlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Geometry is relative to the parent widget, which is why ButtonColor and Butto can share one
    // rectangle: they belong to different tabs.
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
    Fixture fixture;
    // A control that is missing or is no button gives a null pointer here, caught by the check
    // that follows.
    auto* control = fixture.window.findChild<QAbstractButton*>(name);
    QVERIFY(control);
    QCOMPARE(control->text(), caption);
    QCOMPARE(control->geometry(), geometry);
    // The window is never shown in this test, so isVisible() would be false for every control.
    // isHidden() tells whether the control itself was hidden.
    QVERIFY(!control->isHidden());
}

void TestTFormGlav::menuItems() {
    Fixture fixture;
    QStringList tops;
    for (QAction* top : fixture.window.menuBar()->actions()) {
        QStringList items;
        for (QAction* item : top->menu()->actions()) {
            // The mnemonic marks are dropped, so the test does not depend on which letters are
            // underlined.
            items << item->text().remove(QLatin1Char('&'));
        }
        // Each menu becomes one string, "title: item; item". The order of the items counts, and an
        // added or missing item changes the string.
        tops << top->text().remove(QLatin1Char('&')) + QStringLiteral(": ") +
                    items.join(QStringLiteral("; "));
    }
    QCOMPARE(tops,
             (QStringList{
                 QStringLiteral("Поле: Алгеб.| Очистить; Тригоном.| Очистить; Отменить последний "
                                "график; Сохранить как...; Печать...; Ответ..."),
                 QStringLiteral("Масштаб: Алгеб.| Изменить...; Тригоном.| Изменить..."),
                 QStringLiteral("Сервис: Настройки; Справка"), QStringLiteral("Выход: Выход")}));
    // The item is listed in its menu but cannot be chosen; the captions alone would not show that.
    QVERIFY(!fixture.action(QStringLiteral("Тригоном.| Изменить..."))->isEnabled());
}

void TestTFormGlav::colourCheckBoxesHideTheirButtons() {
    Fixture fixture;
    auto* boxColor = fixture.control<QCheckBox>("BoxColor");
    auto* buttonColor = fixture.control<QAbstractButton>("ButtonColor");
    auto* box1 = fixture.control<QCheckBox>("Box1");
    auto* butto = fixture.control<QAbstractButton>("Butto");
    // Each box is clicked twice to see its button go and come back, and the other tab's button is
    // checked in between, so a box wired to the wrong button is found out.
    boxColor->click();
    QVERIFY(boxColor->isChecked());
    QVERIFY(fixture.window.randomAlgebraicColor());
    QVERIFY(buttonColor->isHidden());
    QVERIFY(!butto->isHidden());
    boxColor->click();
    QVERIFY(!buttonColor->isHidden());
    box1->click();
    QVERIFY(butto->isHidden());
    QVERIFY(fixture.window.randomTrigColor());
    box1->click();
    QVERIFY(!butto->isHidden());
}

void TestTFormGlav::hintComesBeforeEitherInputDialog_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("byCloseButton");
    // The hint can be left by its button or by closing its window, and the input dialog must
    // follow in both cases.
    QTest::newRow("algebraic, OK") << "ZadUrav" << false;
    QTest::newRow("algebraic, closed") << "ZadUrav" << true;
    QTest::newRow("trigonometric, OK") << "ButtonZ" << false;
    QTest::newRow("trigonometric, closed") << "ButtonZ" << true;
}

void TestTFormGlav::hintComesBeforeEitherInputDialog() {
    QFETCH(QString, button);
    QFETCH(bool, byCloseButton);
    Fixture fixture;
    const QString input = button == QStringLiteral("ZadUrav") ? QStringLiteral("FormUrav")
                                                              : QStringLiteral("FormTrig");
    fixture.script
        .expect(QStringLiteral("MessageBox"),
                byCloseButton ? DialogScript::Action(Gesture::closeWindow) : nullptr)
        .expect(input, Gesture::closeWindow);
    fixture.click(button);
    QVERIFY(fixture.script.finished());
    // The names are compared in the order of showing, so an input dialog that came before the hint
    // would fail.
    QCOMPARE(fixture.script.shownNames(), (QStringList{QStringLiteral("MessageBox"), input}));
    QCOMPARE(fixture.script.shown().front().text, Hint);
    QCOMPARE(fixture.script.shown().front().title, QStringLiteral("Ошибка"));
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
    Fixture fixture;
    fixture.script.expect(QStringLiteral("MessageBox"), Gesture::closeWindow)
        .expect(dialog, Gesture::closeWindow);
    fixture.click(button);
    QVERIFY(fixture.script.finished());
    // Closing the input dialog must end the matter, with no further window after it.
    QVERIFY(fixture.script.unexpected().isEmpty());
}

void TestTFormGlav::fullRebuildAsksForTheEquationAgain() {
    Fixture fixture;
    // Set by hand, so that the check below can only pass if FormCreate() clears it.
    fixture.state.algebra.Equation.EquationGiven = true;
    fixture.program.FormCreate();
    QVERIFY(!fixture.state.algebra.Equation.EquationGiven);
}

// What the save writes: the format follows the name's ending, or the filter
// when the name has none of ours; the file holds exactly the field's pixels.

void TestTFormGlav::saveDialogOffersTheBitmapFirstThenPng() {
    Fixture fixture;
    QStringList filters;
    QString chosen;
    QString ending;
    // The locals are captured by reference, which holds because the dialog opens and closes during
    // the trigger below. They are read while the dialog still exists.
    fixture.script.expect(QStringLiteral("SavePictureDialog1"), [&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        filters = files.nameFilters();
        chosen = files.selectedNameFilter();
        ending = files.defaultSuffix();
        Gesture::closeWindow(dialog);
    });
    fixture.action(QStringLiteral("Сохранить как..."))->trigger();
    QVERIFY(fixture.script.finished());
    QCOMPARE(fixture.script.shown().back().title, QStringLiteral("Сохранить рисунок"));
    QCOMPARE(filters, (QStringList{BitmapFilter, PngFilter}));
    QCOMPARE(chosen, BitmapFilter);
    // The default suffix is what the dialog adds to a name typed without an ending, so it has to
    // agree with the filter chosen at the start.
    QCOMPARE(ending, QStringLiteral("bmp"));
}

void TestTFormGlav::savesThePixelsInTheFormatOfTheNameOrTheFilter_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bitmap filter") << BitmapFilter << "поле.bmp"
                                   << "поле.bmp" << QByteArray("bmp");
    QTest::newRow("png filter") << PngFilter << "поле.png"
                                << "поле.png" << QByteArray("png");
    // The ending typed by the user wins over the filter, here and in the next row.
    QTest::newRow(".png typed with the bitmap filter") << BitmapFilter << "поле.png"
                                                       << "поле.png" << QByteArray("png");
    QTest::newRow(".bmp typed with the png filter") << PngFilter << "поле.bmp"
                                                    << "поле.bmp" << QByteArray("bmp");
    // The ending is recognised whatever its case, and the file keeps the name as typed, in
    // capitals.
    QTest::newRow("capital ending") << BitmapFilter << "ПОЛЕ.PNG"
                                    << "ПОЛЕ.PNG" << QByteArray("png");
    QTest::newRow("no ending, bitmap filter") << BitmapFilter << "поле"
                                              << "поле.bmp" << QByteArray("bmp");
    QTest::newRow("no ending, png filter") << PngFilter << "поле"
                                           << "поле.png" << QByteArray("png");
    // ".v2" is not an ending of either format, so it counts as part of the name and the filter's
    // ending is added after it.
    QTest::newRow("another ending, png filter") << PngFilter << "поле.v2"
                                                << "поле.v2.png" << QByteArray("png");
}

void TestTFormGlav::savesThePixelsInTheFormatOfTheNameOrTheFilter() {
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    Fixture fixture;
    fixture.drawOnTheField();
    QTemporaryDir folder;
    fixture.saveAs(folder.path(), filter, typed);
    QVERIFY(fixture.script.finished());
    QVERIFY(fixture.script.unexpected().isEmpty());
    // The save dialog alone was shown: no error and no question about overwriting.
    QCOMPARE(fixture.script.shown().size(), std::size_t(1));
    // Exactly one entry is allowed, so a second file left under the name without its ending would
    // be caught as well.
    QCOMPARE(entries(folder.path()), QStringList{written});
    QImageReader reader(folder.filePath(written));
    // Makes the reader go by the file's bytes and not by its name. PNG data in a file called
    // поле.bmp would then be reported as png and fail the row.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    QVERIFY(!saved.isNull());
    // A reader may return another pixel format than the field's, and QImage compares formats too,
    // so the file's image is converted first.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), fixture.window.algebraicField().image());
}

void TestTFormGlav::savesTheAlgebraicFieldWhicheverTabIsInFront() {
    Fixture fixture;
    fixture.drawOnTheField();
    // The trigonometric tab is brought to the front after the drawing, so a save that followed the
    // current tab would write the wrong field.
    fixture.control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(1);
    QTemporaryDir folder;
    fixture.saveAs(folder.path(), PngFilter, QStringLiteral("поле"));
    QVERIFY(fixture.script.finished());
    // A file that is missing or cannot be read gives a null image, which fails the comparison.
    QImage saved(folder.filePath(QStringLiteral("поле.png")));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), fixture.window.algebraicField().image());
}

void TestTFormGlav::cancellingTheSaveWritesNothing() {
    Fixture fixture;
    QTemporaryDir folder;
    fixture.script.expect(QStringLiteral("SavePictureDialog1"), [&](QDialog& dialog) {
        // A usable name is selected before the dialog is rejected, so the empty folder is due to
        // the cancelling and not to a lack of a name.
        static_cast<QFileDialog&>(dialog).selectFile(folder.filePath(QStringLiteral("x.bmp")));
        dialog.reject();
    });
    fixture.action(QStringLiteral("Сохранить как..."))->trigger();
    QVERIFY(QDir(folder.path()).isEmpty());
    // Cancelling is not a failure, so no message may follow the save dialog.
    QCOMPARE(fixture.script.shown().size(), std::size_t(1));
}

void TestTFormGlav::aFailedSaveIsReportedAndChangesNothing_data() {
    QTest::addColumn<QString>("folderInTheWay");
    QTest::addColumn<QString>("name");
    // The path leads through a subfolder that does not exist, so the file cannot be created.
    QTest::newRow("the folder is gone") << QString() << "нет такой папки/поле.bmp";
    // A folder already holds the name the file would need, so opening it for writing fails.
    QTest::newRow("a folder has the name") << "поле.png"
                                           << "поле.png";
}

void TestTFormGlav::aFailedSaveIsReportedAndChangesNothing() {
    QFETCH(QString, folderInTheWay);
    QFETCH(QString, name);
    Fixture fixture;
    fixture.drawOnTheField();
    const QImage before = fixture.window.algebraicField().image().copy();
    QTemporaryDir folder;
    if (!folderInTheWay.isEmpty()) {
        QVERIFY(QDir(folder.path()).mkdir(folderInTheWay));
    }
    // Listed after the obstacle is made and before the save, so the folder in the way is part of
    // what must remain.
    const QStringList there = entries(folder.path());
    const QString path = folder.filePath(name);
    fixture.saveAsUnchecked(path);
    QVERIFY(fixture.script.finished());
    const auto& shown = fixture.script.shown();
    // Two dialogs in all: the save dialog, then one report, which must quote the full path that
    // failed.
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown.back().title, QStringLiteral("Ошибка"));
    QCOMPARE(shown.back().text,
             QStringLiteral("Не удалось сохранить рисунок в файл «%1». Проверьте, что папка "
                            "существует и в неё можно записывать.")
                 .arg(path));
    QCOMPARE(entries(folder.path()), there);
    if (!folderInTheWay.isEmpty()) {
        // Nothing may have been written inside the folder that was taken for the file either.
        QVERIFY(entries(folder.filePath(folderInTheWay)).isEmpty());
    }
    QCOMPARE(fixture.window.algebraicField().image(), before);
    QCOMPARE(fixture.control<QTabWidget>("TabbedNotebook1")->currentIndex(), 0);
}

void TestTFormGlav::clearingTheTrigFieldRedrawsItEmpty() {
    Fixture fixture;
    CoordinateField& field = fixture.window.trigField();
    const QImage fresh = field.image().copy();
    field.canvas().setPenColor(Colors::Red);
    field.line(0, 0, 640, 570);
    // Makes sure the line did change the image; otherwise the comparison after clearing would pass
    // without any redrawing.
    QVERIFY(field.image() != fresh);
    fixture.action(QStringLiteral("Тригоном.| Очистить"))->trigger();
    QCOMPARE(field.image(), fresh);
}

void TestTFormGlav::settingsItemOpensTheSettingsDialog() {
    Fixture fixture;
    fixture.script.expect(QStringLiteral("FormPodpis"), Gesture::closeWindow);
    fixture.action(QStringLiteral("Настройки"))->trigger();
    QVERIFY(fixture.script.finished());
}

void TestTFormGlav::scaleOkRebuildsBothFieldsWithTheNewScale() {
    Fixture fixture;
    // The line is drawn on both fields, because a new algebraic scale is expected to rebuild the
    // trigonometric field too.
    for (CoordinateField* field : {&fixture.window.algebraicField(), &fixture.window.trigField()}) {
        field->canvas().setPenColor(Colors::Red);
        field->line(0, 0, 600, 570);
    }
    fixture.state.algebra.Equation.EquationGiven = true;
    fixture.script.expect(QStringLiteral("FormMasch"), [](QDialog& dialog) {
        // Only the Y box is filled in. X must keep its value, as the check of ScaleX = 1 shows.
        Gesture::type(dialog, QStringLiteral("EditY"), QStringLiteral("5"));
        Gesture::click(dialog, QStringLiteral("ButtonOK"));
    });
    fixture.action(QStringLiteral("Алгеб.| Изменить..."))->trigger();
    QVERIFY(fixture.script.finished());
    QCOMPARE(fixture.state.algebraicScale.ScaleY, 5.0);
    QCOMPARE(fixture.state.algebraicScale.ScaleX, 1.0);
    // The rebuild also forgets the equation, as FormCreate() does, so the user has to give it
    // again.
    QVERIFY(!fixture.state.algebra.Equation.EquationGiven);
    for (CoordinateField* field : {&fixture.window.algebraicField(), &fixture.window.trigField()}) {
        // (300, 285) is the middle of the line from (0, 0) to (600, 570), so it was red before the
        // rebuild.
        QCOMPARE(field->canvas().pixel(300, 285), Colors::White);
    }
}

void TestTFormGlav::colourButtonsChooseTheirField_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<FieldTarget>("target");
    QTest::newRow("algebraic") << "ButtonColor" << FieldTarget::Algebraic;
    QTest::newRow("trigonometric") << "Butto" << FieldTarget::Trig;
}

void TestTFormGlav::colourButtonsChooseTheirField() {
    QFETCH(QString, button);
    QFETCH(FieldTarget, target);
    Fixture fixture;
    // The target starts as None, so the value found at the end must have been set by the click.
    QCOMPARE(fixture.state.ColorTarget, FieldTarget::None);
    fixture.script.expect(QStringLiteral("FormColor"), Gesture::closeWindow);
    fixture.click(button);
    QVERIFY(fixture.script.finished());
    QCOMPARE(fixture.state.ColorTarget, target);
}

void TestTFormGlav::exitClosesTheWindow() {
    Fixture fixture;
    fixture.window.show();
    // The window has to be on the screen first, since one that was never shown is not visible
    // either and would pass the last check.
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.trigger("N8");
    QVERIFY(!fixture.window.isVisible());
}

KURVINEL_TEST_MAIN(TestTFormGlav)
#include "tst_tformglav.moc"
