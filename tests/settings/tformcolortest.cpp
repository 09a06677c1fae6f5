/*
 * Exercises the colour dialog the way a user would: bars are moved, a button is pressed, and the
 * mix is expected in the record of the chosen field or, without "OK", nowhere. ColorBench holds
 * the colour records of both fields, the target, the form and the script that answers it. A test
 * sets the target and queues a script, then runs the form modally; the script acts while run is
 * blocked, and the records are compared after it returns. Some tests read the records and bars
 * inside the script, to see the state while the dialog is open.
 */
#include "settings/tformcolor.h"
#include "platform/color.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/support/tolerance.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

namespace {

constexpr FieldTarget AlgebraicTarget = FieldTarget::Algebraic;
constexpr FieldTarget TrigTarget = FieldTarget::Trig;
constexpr int PreviewWidth = 137;
constexpr int PreviewHeight = 169;
// The three bars start at their lowest position, 10.
constexpr ColorRef DarkestMix = rgbColor(10, 10, 10);
// What the records hold before the dialog has been confirmed for a field.
constexpr ColorRef AlgebraicAtStart = Colors::Black;
// The trigonometric record starts with the colour of untouched bars, so after "OK" with no bar
// moved the colour looks the same as before and only trigChosen tells that it was confirmed.
constexpr ColorRef TrigAtStart = DarkestMix;

// The red, green and blue bar, and the label of each.
QStringList barNames() {
    // Both lists run in the order red, green, blue, which the expected positions and captions
    // below rely on.
    return {"TrackBarKrasn", "TrackBarZelen", "TrackBarSini"};
}
QStringList labelNames() {
    return {"Label1", "Label2", "Label3"};
}

// One bar position a user sets.
struct BarMove {
    // Object name of the slider, one of barNames.
    QString bar;
    int position;
};

// Colours are compared as text like "(40, 130, 190)", so that a failure shows the components
// instead of one packed number.
QString colorText(ColorRef color) {
    return QStringLiteral("(%1, %2, %3)").arg(redOf(color)).arg(greenOf(color)).arg(blueOf(color));
}

// One colour dialog with both fields' colour records, answered by a scripted user.
struct ColorBench {
    // The slider belongs to the form; the reference is good while the bench lives.
    QSlider& bar(const QString& name) { return *form.findChild<QSlider*>(name); }
    QString labelText(const QString& name) { return form.findChild<QLabel*>(name)->text(); }
    // The preview as the user sees it on the screen.
    QImage preview() {
        // grab draws the widget into a pixmap by itself, so this also works before the dialog has
        // been opened.
        return form.findChild<QWidget*>(QStringLiteral("Image1"))->grab().toImage();
    }
    // The one colour of every pixel of the preview, or a text naming the first stray pixel.
    QString previewColor() {
        const QImage image = preview();
        // The corner pixel is the reference for all the others. A stray pixel gives a text that
        // matches no colour, so the comparison in the test fails and names the place.
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != first) {
                    return QStringLiteral("stray pixel at %1, %2").arg(x).arg(y);
                }
            }
        }
        return colorText(rgbColor(qRed(first), qGreen(first), qBlue(first)));
    }
    // Static, so that a test with a script of its own can use it on the dialog it is handed. Bars
    // not listed stay where they are.
    static void move(QDialog& dialog, const QList<BarMove>& moves) {
        for (const BarMove& step : moves) {
            dialog.findChild<QSlider*>(step.bar)->setValue(step.position);
        }
    }
    // Opens the dialog for the target, moves the bars and presses the button.
    int open(FieldTarget target, const QList<BarMove>& moves, const QString& button) {
        // Set before the run, so that the form finds the right target when "OK" is pressed.
        ColorTarget = target;
        // The captures are references to the arguments, which works because the script is played
        // inside run, before this method returns. The preview is taken after the moves and before
        // the click, while the dialog is still open.
        script.expect("FormColor", [&](QDialog& dialog) {
            move(dialog, moves);
            previewWhenClosed = previewColor();
            Gesture::click(dialog, button);
        });
        return runner.run(form);
    }

    // The order of the members matters, as they are initialised from top to bottom: the colours,
    // flags, target and runner must exist before the form and the script that are built from them.
    // Destruction goes the other way, so the form and the script go first.
    ColorRef algebraicColor = AlgebraicAtStart;
    bool algebraicChosen = false;
    ColorRef trigColor = TrigAtStart;
    bool trigChosen = false;
    FieldTarget ColorTarget = FieldTarget::None;
    ModalRunner runner;
    // The form works on the bench's own fields: what "OK" stores is read back from algebraicColor,
    // trigColor and their flags.
    TFormColor form{{algebraicColor, algebraicChosen}, {trigColor, trigChosen}, ColorTarget};
    DialogScript script{runner};
    QString previewWhenClosed;
};

} // namespace

Q_DECLARE_METATYPE(QList<BarMove>)
Q_DECLARE_METATYPE(FieldTarget)

class TFormColorTest : public QObject {
    Q_OBJECT
private slots:
    void startShowsTheDarkestMix();
    void barMovesItsLabelAndThePreview_data();
    void barMovesItsLabelAndThePreview();
    void okGivesTheTargetThePreviewedMix_data();
    void okGivesTheTargetThePreviewedMix();
    void closingWithoutOkKeepsTheColoursAsOpened_data();
    void closingWithoutOkKeepsTheColoursAsOpened();
    void barsKeepTheirPositionsBetweenOpenings();
    void neitherBlackNorWhiteCanBeMixed_data();
    void neitherBlackNorWhiteCanBeMixed();
    void dialogIsFixedCentredAndShowsItsControls();
};

void TFormColorTest::startShowsTheDarkestMix() {
    ColorBench bench;
    QCOMPARE(bench.previewColor(), colorText(DarkestMix));
    // The preview and mix() must tell the same colour; the preview is what the user judges by.
    QCOMPARE(bench.form.mix(), DarkestMix);
    QCOMPARE(bench.labelText("Label1"), QString("Красный [10]"));
    QCOMPARE(bench.labelText("Label2"), QString("Зелёный [10]"));
    QCOMPARE(bench.labelText("Label3"), QString("Синий [10]"));
    // Building the dialog must not touch the records; they change on "OK" alone.
    QCOMPARE(bench.algebraicColor, AlgebraicAtStart);
    QCOMPARE(bench.trigColor, TrigAtStart);
    QVERIFY(!bench.algebraicChosen);
    QVERIFY(!bench.trigChosen);
}

void TFormColorTest::barMovesItsLabelAndThePreview_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<ColorRef>("shown");
    // One bar moves in each of these rows, so the other two components of the shown colour stay at
    // 10.
    QTest::newRow("red to 100") << "TrackBarKrasn" << 100 << "Label1"
                                << "Красный [100]" << rgbColor(100, 10, 10);
    QTest::newRow("green to 55") << "TrackBarZelen" << 55 << "Label2"
                                 << "Зелёный [55]" << rgbColor(10, 55, 10);
    QTest::newRow("blue to 200") << "TrackBarSini" << 200 << "Label3"
                                 << "Синий [200]" << rgbColor(10, 10, 200);
}

// While the dialog is open the preview follows the bar; no field's colour does.
void TFormColorTest::barMovesItsLabelAndThePreview() {
    QFETCH(QString, bar);
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(ColorRef, shown);
    ColorBench bench;
    QString captionWhileOpen;
    // Copies taken inside the script. After the run it would be too late to tell whether a record
    // had changed while the dialog was open.
    ColorRef algebraicWhileOpen = 0;
    ColorRef trigWhileOpen = 0;
    bench.ColorTarget = TrigTarget;
    // A script of its own instead of open(), because the caption and the records have to be read
    // between the move and the click.
    bench.script.expect("FormColor", [&](QDialog& dialog) {
        ColorBench::move(dialog, {{bar, position}});
        captionWhileOpen = bench.labelText(label);
        bench.previewWhenClosed = bench.previewColor();
        algebraicWhileOpen = bench.algebraicColor;
        trigWhileOpen = bench.trigColor;
        Gesture::click(dialog, "ButtonOtmena");
    });

    bench.runner.run(bench.form);
    QCOMPARE(captionWhileOpen, caption);
    QCOMPARE(bench.previewWhenClosed, colorText(shown));
    QCOMPARE(algebraicWhileOpen, AlgebraicAtStart);
    QCOMPARE(trigWhileOpen, TrigAtStart);
    QVERIFY(bench.script.finished());
}

void TFormColorTest::okGivesTheTargetThePreviewedMix_data() {
    QTest::addColumn<FieldTarget>("target");
    QTest::addColumn<QList<BarMove>>("moves");
    QTest::addColumn<ColorRef>("mix");
    QTest::newRow("algebraic, no bar touched") << AlgebraicTarget << QList<BarMove>{} << DarkestMix;
    QTest::newRow("algebraic, all bars")
        << AlgebraicTarget
        << QList<BarMove>{{"TrackBarKrasn", 40}, {"TrackBarZelen", 130}, {"TrackBarSini", 190}}
        << rgbColor(40, 130, 190);
    // The expected colour equals the one at the start, so the trigChosen check is what gives this
    // row its force.
    QTest::newRow("trigonometric, no bar touched") << TrigTarget << QList<BarMove>{} << DarkestMix;
    // Green is not moved and stays at 10 in the mix.
    QTest::newRow("trigonometric, red and blue")
        << TrigTarget << QList<BarMove>{{"TrackBarKrasn", 25}, {"TrackBarSini", 160}}
        << rgbColor(25, 10, 160);
    // With the target None the mix goes to the trigonometric record, (10, 70, 10).
    QTest::newRow("any target but the algebraic one is the trigonometric field")
        << FieldTarget::None << QList<BarMove>{{"TrackBarZelen", 70}} << rgbColor(10, 70, 10);
}

// The other field keeps its colour and stays unchosen.
void TFormColorTest::okGivesTheTargetThePreviewedMix() {
    QFETCH(FieldTarget, target);
    QFETCH(QList<BarMove>, moves);
    QFETCH(ColorRef, mix);
    ColorBench bench;

    QCOMPARE(bench.open(target, moves, "ButtonOK"), int(QDialog::Accepted));
    QCOMPARE(bench.previewWhenClosed, colorText(mix));
    // The same split as in the dialog: algebraic or, for anything else, trigonometric. All four
    // checks below follow from it, two for the field that gets the mix and two for the one that
    // must stay as it was.
    const bool algebraic = target == AlgebraicTarget;
    QCOMPARE(colorText(bench.algebraicColor), colorText(algebraic ? mix : AlgebraicAtStart));
    QCOMPARE(bench.algebraicChosen, algebraic);
    QCOMPARE(colorText(bench.trigColor), colorText(algebraic ? TrigAtStart : mix));
    QCOMPARE(bench.trigChosen, !algebraic);
    QVERIFY(bench.script.finished());
}

void TFormColorTest::closingWithoutOkKeepsTheColoursAsOpened_data() {
    QTest::addColumn<FieldTarget>("target");
    QTest::addColumn<QString>("button");
    QTest::newRow("algebraic, Cancel") << AlgebraicTarget << "ButtonOtmena";
    QTest::newRow("trigonometric, Cancel") << TrigTarget << "ButtonOtmena";
    // This row names no button, and the test closes the window itself instead.
    QTest::newRow("trigonometric, window closed") << TrigTarget << "";
}

// After one OK, a new mix that is not confirmed leaves the confirmed colour in force.
void TFormColorTest::closingWithoutOkKeepsTheColoursAsOpened() {
    QFETCH(FieldTarget, target);
    QFETCH(QString, button);
    ColorBench bench;
    const ColorRef confirmed = rgbColor(50, 60, 70);
    // The first opening confirms (50, 60, 70), so that there is a stored colour other than the
    // start value to lose.
    bench.open(target, {{"TrackBarKrasn", 50}, {"TrackBarZelen", 60}, {"TrackBarSini", 70}},
               "ButtonOK");
    const ColorRef algebraicBefore = bench.algebraicColor;
    const ColorRef trigBefore = bench.trigColor;
    QCOMPARE(target == AlgebraicTarget ? algebraicBefore : trigBefore, confirmed);

    bench.ColorTarget = target;
    bench.script.expect("FormColor", [&](QDialog& dialog) {
        // Green stays at 60 from the first opening, so the mix on the bars is (150, 60, 20) when
        // the dialog is left. None of it may reach a record.
        ColorBench::move(dialog, {{"TrackBarKrasn", 150}, {"TrackBarSini", 20}});
        if (button.isEmpty()) {
            Gesture::closeWindow(dialog);
        } else {
            Gesture::click(dialog, button);
        }
    });

    // Cancel and closing the window have to give the same result.
    QCOMPARE(bench.runner.run(bench.form), int(QDialog::Rejected));
    QCOMPARE(colorText(bench.algebraicColor), colorText(algebraicBefore));
    QCOMPARE(colorText(bench.trigColor), colorText(trigBefore));
    // The target's flag is still set from the first "OK"; a later refusal does not take it back.
    QCOMPARE(bench.algebraicChosen, target == AlgebraicTarget);
    QCOMPARE(bench.trigChosen, target != AlgebraicTarget);
    QVERIFY(bench.script.finished());
}

// One dialog serves both fields: a mix left on the bars for one field is
// where the bars stand when the other field opens the dialog.
void TFormColorTest::barsKeepTheirPositionsBetweenOpenings() {
    ColorBench bench;
    // Left with Cancel: the algebraic record stays black, but the bars keep the three positions.
    bench.open(AlgebraicTarget,
               {{"TrackBarKrasn", 120}, {"TrackBarZelen", 30}, {"TrackBarSini", 45}},
               "ButtonOtmena");

    QList<int> positionsOnOpening;
    QStringList captionsOnOpening;
    QString previewOnOpening;
    bench.ColorTarget = TrigTarget;
    // The script reads bars, captions and preview before touching anything, so it sees the dialog
    // just as it opens for the other field. It then confirms without a move.
    bench.script.expect("FormColor", [&](QDialog& dialog) {
        for (const QString& name : barNames()) {
            positionsOnOpening << bench.bar(name).value();
        }
        for (const QString& name : labelNames()) {
            captionsOnOpening << bench.labelText(name);
        }
        previewOnOpening = bench.previewColor();
        Gesture::click(dialog, "ButtonOK");
    });
    bench.runner.run(bench.form);

    QCOMPARE(positionsOnOpening, (QList<int>{120, 30, 45}));
    QCOMPARE(captionsOnOpening, (QStringList{"Красный [120]", "Зелёный [30]", "Синий [45]"}));
    QCOMPARE(previewOnOpening, colorText(rgbColor(120, 30, 45)));
    // The mix set up for the algebraic field has gone to the trigonometric one, because the target
    // at the time of "OK" decides.
    QCOMPARE(colorText(bench.trigColor), colorText(rgbColor(120, 30, 45)));
    QCOMPARE(bench.algebraicColor, AlgebraicAtStart);
    QVERIFY(!bench.algebraicChosen);
}

void TFormColorTest::neitherBlackNorWhiteCanBeMixed_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<ColorRef>("mix");
    // Home and End take a slider to its minimum and maximum: 10 and 200, short of 0 and 255.
    QTest::newRow("every bar at its lowest") << Qt::Key_Home << rgbColor(10, 10, 10);
    QTest::newRow("every bar at its highest") << Qt::Key_End << rgbColor(200, 200, 200);
}

// The ends of the bars, reached by the keyboard as a user does.
void TFormColorTest::neitherBlackNorWhiteCanBeMixed() {
    QFETCH(Qt::Key, key);
    QFETCH(ColorRef, mix);
    ColorBench bench;
    bench.ColorTarget = AlgebraicTarget;
    bench.script.expect("FormColor", [&](QDialog& dialog) {
        for (const QString& name : barNames()) {
            QSlider& bar = bench.bar(name);
            // Starts from a middle position, so that both keys have to move the bar. A bar already
            // standing at 10 would pass the Home row even if the key did nothing.
            bar.setValue(TFormColor::HighestComponent / 2);
            QTest::keyClick(&bar, key);
        }
        Gesture::click(dialog, "ButtonOK");
    });

    bench.runner.run(bench.form);
    QCOMPARE(colorText(bench.algebraicColor), colorText(mix));
    // Checked apart from the mix itself, so the rule still holds if the expected end values are
    // ever changed.
    QVERIFY(bench.algebraicColor != Colors::Black);
    QVERIFY(bench.algebraicColor != Colors::White);
}

void TFormColorTest::dialogIsFixedCentredAndShowsItsControls() {
    ColorBench bench;
    const TFormColor& form = bench.form;
    QCOMPARE(form.windowTitle(), QString("Задать цвет"));
    // As equal limits leave no room for resizing, the layout checked below is the one the user
    // has.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    KURVINEL_COMPARE_CENTRED(form.geometry(), screen.center());

    // The grabbed image is measured in device pixels, so this size matches the widget's own only
    // at a pixel ratio of 1.
    QCOMPARE(bench.preview().size(), QSize(PreviewWidth, PreviewHeight));
    for (const QString& name : barNames()) {
        const QSlider& bar = bench.bar(name);
        QCOMPARE(bar.minimum(), 10);
        QCOMPARE(bar.maximum(), 200);
        QCOMPARE(bar.tickInterval(), 15);
        QVERIFY(bar.tickPosition() != QSlider::NoTicks);
    }
    QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->text(), QString("OK"));
    QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("ButtonOtmena"))->text(),
             QString("Отмена"));
    // Direct children only, since geometry() is relative to the parent: a widget nested deeper
    // would be compared with the form in the wrong coordinates.
    for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(form.rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        // A label narrower than its size hint would cut off its caption.
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
    }
}

KURVINEL_TEST_MAIN(TFormColorTest)
#include "tformcolortest.moc"
