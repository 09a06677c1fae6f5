/*
 * Prints the graph field to PDF files in a temporary folder and checks both the report composed by
 * the window and the bytes written. A callback given to setPrinterChoice stands in for the print
 * dialog: it sets the output file and returns true to print or false to cancel. It has to be
 * installed before the print action is triggered. The equation, roots and answer are compared
 * through fieldReport, while the PDF is searched only for its header, picture and fonts.
 */
#include "tests/algebra/model/equationcommit.h"
#include "tests/support/dialogscript.h"
#include "tests/support/programfixture.h"
#include "tests/support/testmain.h"

#include <QAbstractButton>
#include <QFile>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// A PDF holding nothing but a page is about a kilobyte; the field's picture
// and the text fonts make it several.
constexpr qint64 LeastPrintedSize = 4000;

struct Fixture : ProgramFixture {
    // "Поле" → "Печать..." with the file chosen where the print dialog would ask.
    void printTo(const QString& path) {
        // The path is captured by value because the window keeps the callback after this method
        // has returned.
        window.setPrinterChoice([path](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        trigger("NPrint");
    }
    void solveSquareRootOfTwo() {
        commitEquation(state.algebra.Equation, {{1.0, 2.0}, {-2.0, FreeExp}});
        answerPrecision(script, QStringLiteral("3"));
        click("ButtonChisl");
    }
};

// A file that cannot be opened gives an empty array, so the header checks fail normally.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// "Поле" → "Печать..." prints the field of the tab in front, with its
// equation and roots under it; printing to a PDF file needs no printer.
class TestFieldPrint : public QObject {
    Q_OBJECT
private slots:
    void printsTheFieldInFrontToPdf_data();
    void printsTheFieldInFrontToPdf();
    void cancellingThePrintWritesNothing();
    void printsTheAnswerOnceItsWindowWasOpenedFromTheMenu();
    void aFileThatCannotBeWrittenIsReported();
};

// The page is the tab's index, 0 for algebraic and 1 for trigonometric, and the width is that
// tab's constant. Rows with nothing solved expect an empty equation and no roots, but still a
// complete PDF.
void TestFieldPrint::printsTheFieldInFrontToPdf_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QStringList>("roots");
    QTest::newRow("algebraic, nothing solved")
        << 0 << false << CoordinateField::AlgebraicWidth << QString() << QStringList();
    // The equation has the typographic minus and the root a plain hyphen; the two are different
    // characters in the comparison.
    QTest::newRow("algebraic, x^2 - 2 = 0 solved")
        << 0 << true << CoordinateField::AlgebraicWidth << QStringLiteral("x^2 − 2 = 0")
        << QStringList{QStringLiteral("1,414"), QStringLiteral("-1,414")};
    QTest::newRow("trigonometric")
        << 1 << false << CoordinateField::TrigWidth << QString() << QStringList();
}

void TestFieldPrint::printsTheFieldInFrontToPdf() {
    QFETCH(int, page);
    QFETCH(bool, solved);
    QFETCH(int, fieldWidth);
    QFETCH(QString, equation);
    QFETCH(QStringList, roots);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("поле.pdf"));
    Fixture fixture;
    if (solved) {
        fixture.solveSquareRootOfTwo();
        QVERIFY(fixture.script.finished());
    }
    // Set before printing, because the tab in front decides which field is printed.
    fixture.window.findChild<QTabWidget*>()->setCurrentIndex(page);
    fixture.printTo(path);
    const FieldReport report =
        fixture.window.fieldReport(page == 0 ? FieldTarget::Algebraic : FieldTarget::Trig);
    QCOMPARE(report.equation, equation);
    QCOMPARE(report.roots, roots);

    // An error box raised by the printing would turn up here as an unexpected dialog.
    QVERIFY(fixture.script.unexpected().isEmpty());
    QVERIFY(QFile::exists(path));
    const QByteArray pdf = contents(path);
    // On failure the message shows the first 16 bytes actually found.
    QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(16).constData());
    QVERIFY2(pdf.size() > LeastPrintedSize, QByteArray::number(pdf.size()).constData());
    QVERIFY(pdf.contains("/Subtype /Image"));
    // The picture is the field's own image, pixel for pixel.
    QVERIFY(pdf.contains("/Width " + QByteArray::number(fieldWidth)));
    QVERIFY(pdf.contains("/Height " + QByteArray::number(CoordinateField::Height)));
    // An embedded font shows that text was drawn beside the picture. The search also matches the
    // keys FontFile2 and FontFile3.
    QVERIFY(pdf.contains("/FontFile"));
}

// Follows the answer through its life: absent after a solve, present once its window has been
// opened, and gone again after the next solve.
void TestFieldPrint::printsTheAnswerOnceItsWindowWasOpenedFromTheMenu() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Fixture fixture;
    fixture.solveSquareRootOfTwo();
    // A function, so that each check asks the window for a fresh report.
    const auto report = [&fixture] { return fixture.window.fieldReport(FieldTarget::Algebraic); };
    QCOMPARE(report().answer, QStringList());
    QString title;
    fixture.script.expect(QStringLiteral("FormOtvet"), [&title](QDialog& dialog) {
        title = dialog.windowTitle();
        dialog.accept();
    });
    fixture.trigger("NAnswer");
    QVERIFY(fixture.script.finished());
    QCOMPARE(title, QStringLiteral("Ответ"));
    const QStringList answer = report().answer;
    // Just the first four lines are fixed; whatever follows them is left open.
    QCOMPARE(answer.mid(0, 4), (QStringList{QStringLiteral("Уравнение: x^2 − 2 = 0"),
                                            QStringLiteral("Корни на экране:"),
                                            QStringLiteral("x = √2"), QStringLiteral("x = −√2")}));
    const QString path = folder.filePath(QStringLiteral("ответ.pdf"));
    fixture.printTo(path);
    QVERIFY(contents(path).startsWith("%PDF-"));
    // A new solve lists other roots: the answer printed goes with the old ones.
    fixture.solveSquareRootOfTwo();
    // The same equation was solved again, so it is the solve itself, not a changed equation, that
    // clears the answer.
    QCOMPARE(report().answer, QStringList());
}

void TestFieldPrint::cancellingThePrintWritesNothing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Fixture fixture;
    // The file is set even though the choice is refused, so an empty folder proves that returning
    // false stopped the print. The folder is declared before the fixture and so outlives the
    // callback that refers to it.
    fixture.window.setPrinterChoice([&folder](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("поле.pdf")));
        return false;
    });
    fixture.trigger("NPrint");
    QVERIFY(QDir(folder.path()).isEmpty());
    // Cancelling is silent: no message may appear.
    QVERIFY(fixture.script.shown().empty());
}

void TestFieldPrint::aFileThatCannotBeWrittenIsReported() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Fixture fixture;
    fixture.script.expect(QStringLiteral("MessageBox"));
    // The subfolder in this path does not exist, so the file cannot be created there.
    fixture.printTo(folder.filePath(QStringLiteral("нет такой папки/поле.pdf")));
    QVERIFY(fixture.script.finished());
    QCOMPARE(fixture.script.shown().back().title, QStringLiteral("Ошибка"));
    // Only the beginning is compared, leaving the rest of the message free.
    QVERIFY(fixture.script.shown().back().text.startsWith(QStringLiteral("Не удалось напечатать")));
}

KURVINEL_TEST_MAIN(TestFieldPrint)
#include "tst_fieldprint.moc"
