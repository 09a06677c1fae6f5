/*
 * Checks a colour dialog in which three bars mix a colour that OK hands to one of two fields. The
 * fixture owns both colours, their chosen flags and the target, and the dialog works directly on
 * them, so a test sets the target, runs the dialog with scripted input and reads the result from
 * the fixture. Moving a bar may change only the label and the preview; the stored colours wait for
 * OK. The preview is checked by its drawn pixels rather than by asking the dialog.
 */
#include "platform/color.h"
#include "settings/tformcolor.h"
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
constexpr ColorRef DarkestMix = rgbColor(10, 10, 10);
// What the records hold before the dialog has been confirmed for a field.
constexpr ColorRef AlgebraicAtStart = Colors::Black;
// Equal to the mix of untouched bars, so after an OK with no bar moved the colour alone cannot
// show that this field was written; trigChosen has to be checked as well.
constexpr ColorRef TrigAtStart = DarkestMix;

// The red, green and blue bar, and the label of each.
QStringList barNames() {
    return {"TrackBarKrasn", "TrackBarZelen", "TrackBarSini"};
}
QStringList labelNames() {
    return {"Label1", "Label2", "Label3"};
}

// One bar position a user sets.
struct BarMove {
    QString bar;
    int position;
};

// Comparing texts makes a failure print the components, and lets previewColor() answer with a
// message in the same type. For example rgbColor(40, 130, 190) becomes "(40, 130, 190)".
QString colorText(ColorRef color) {
    return QStringLiteral("(%1, %2, %3)").arg(redOf(color)).arg(greenOf(color)).arg(blueOf(color));
}

// One colour dialog with both fields' colour records, answered by a scripted user.
struct ColorFixture {
    QSlider& bar(const QString& name) { return *form.findChild<QSlider*>(name); }
    QString labelText(const QString& name) { return form.findChild<QLabel*>(name)->text(); }
    // The preview as the user sees it on the screen.
    QImage preview() {
        // grab() renders the widget into a pixmap even while the dialog is hidden, which lets the
        // start state be checked without running the dialog.
        return form.findChild<QWidget*>(QStringLiteral("Image1"))->grab().toImage();
    }
    // The one colour of every pixel of the preview, or a text naming the first stray pixel.
    QString previewColor() {
        const QImage image = preview();
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != first) {
                    // This text equals no result of colorText(), so the comparison in the calling
                    // test fails and prints where the fill is uneven.
                    return QStringLiteral("stray pixel at %1, %2").arg(x).arg(y);
                }
            }
        }
        return colorText(rgbColor(qRed(first), qGreen(first), qBlue(first)));
    }
    static void move(QDialog& dialog, const QList<BarMove>& moves) {
        for (const BarMove& step : moves) {
            // setValue() emits valueChanged before it returns, so the label and the preview can be
            // read straight after the move. A position outside the bar's range would be clamped to
            // its nearest end.
            dialog.findChild<QSlider*>(step.bar)->setValue(step.position);
        }
    }
    // Opens the dialog for the target, moves the bars and presses the button.
    int open(FieldTarget target, const QList<BarMove>& moves, const QString& button) {
        ColorTarget = target;
        // Capturing the parameters by reference works because the action runs inside runner.run()
        // below, before open() returns.
        script.expect("FormColor", [&](QDialog& dialog) {
            move(dialog, moves);
            // Has to come before the click, so that it records the mix the user saw when deciding.
            previewWhenClosed = previewColor();
            Gesture::click(dialog, button);
        });
        return runner.run(form);
    }

    ColorRef algebraicColor = AlgebraicAtStart;
    bool algebraicChosen = false;
    ColorRef trigColor = TrigAtStart;
    bool trigChosen = false;
    FieldTarget ColorTarget = FieldTarget::None;
    ModalRunner runner;
    // The dialog stores its result in these fields of the fixture and follows later changes of
    // ColorTarget, so all of them must be declared above it: they are then initialised first and
    // destroyed last.
    TFormColor form{{algebraicColor, algebraicChosen}, {trigColor, trigChosen}, ColorTarget};
    DialogScript script{runner};
    QString previewWhenClosed;
};

} // namespace

// The macro specialises a Qt template and therefore has to stand at global scope, outside the
// unnamed namespace that holds BarMove.
Q_DECLARE_METATYPE(QList<BarMove>)
Q_DECLARE_METATYPE(FieldTarget)

class TestTFormColor : public QObject {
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

void TestTFormColor::startShowsTheDarkestMix() {
    ColorFixture fixture;
    QCOMPARE(fixture.previewColor(), colorText(DarkestMix));
    // The drawn preview and the mix the dialog reports are checked separately, since one could go
    // wrong without the other.
    QCOMPARE(fixture.form.mix(), DarkestMix);
    QCOMPARE(fixture.labelText("Label1"), QString("Красный [10]"));
    QCOMPARE(fixture.labelText("Label2"), QString("Зелёный [10]"));
    QCOMPARE(fixture.labelText("Label3"), QString("Синий [10]"));
    QCOMPARE(fixture.algebraicColor, AlgebraicAtStart);
    QCOMPARE(fixture.trigColor, TrigAtStart);
    QVERIFY(!fixture.algebraicChosen);
    QVERIFY(!fixture.trigChosen);
}

// Each row moves one bar and leaves the other two at 10, so a bar tied to the wrong component or
// label is noticed: red at 100 must give (100, 10, 10) and change Label1.
void TestTFormColor::barMovesItsLabelAndThePreview_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<ColorRef>("shown");
    QTest::newRow("red to 100") << "TrackBarKrasn" << 100 << "Label1"
                                << "Красный [100]" << rgbColor(100, 10, 10);
    QTest::newRow("green to 55") << "TrackBarZelen" << 55 << "Label2"
                                 << "Зелёный [55]" << rgbColor(10, 55, 10);
    QTest::newRow("blue to 200") << "TrackBarSini" << 200 << "Label3"
                                 << "Синий [200]" << rgbColor(10, 10, 200);
}

// While the dialog is open the preview follows the bar; no field's colour does.
void TestTFormColor::barMovesItsLabelAndThePreview() {
    QFETCH(QString, bar);
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(ColorRef, shown);
    ColorFixture fixture;
    // Values are collected while the dialog is open and compared after the run, because a failing
    // QCOMPARE returns only from the function it stands in, which inside the action would be the
    // lambda.
    QString captionWhileOpen;
    ColorRef algebraicWhileOpen = 0;
    ColorRef trigWhileOpen = 0;
    // With this field as the target, a colour stored too early would show as trigColor leaving
    // (10, 10, 10) while the bar moves.
    fixture.ColorTarget = TrigTarget;
    fixture.script.expect("FormColor", [&](QDialog& dialog) {
        ColorFixture::move(dialog, {{bar, position}});
        captionWhileOpen = fixture.labelText(label);
        fixture.previewWhenClosed = fixture.previewColor();
        algebraicWhileOpen = fixture.algebraicColor;
        trigWhileOpen = fixture.trigColor;
        Gesture::click(dialog, "ButtonOtmena");
    });

    fixture.runner.run(fixture.form);
    QCOMPARE(captionWhileOpen, caption);
    QCOMPARE(fixture.previewWhenClosed, colorText(shown));
    QCOMPARE(algebraicWhileOpen, AlgebraicAtStart);
    QCOMPARE(trigWhileOpen, TrigAtStart);
    QVERIFY(fixture.script.finished());
}

void TestTFormColor::okGivesTheTargetThePreviewedMix_data() {
    QTest::addColumn<FieldTarget>("target");
    QTest::addColumn<QList<BarMove>>("moves");
    QTest::addColumn<ColorRef>("mix");
    QTest::newRow("algebraic, no bar touched") << AlgebraicTarget << QList<BarMove>{} << DarkestMix;
    QTest::newRow("algebraic, all bars")
        << AlgebraicTarget
        << QList<BarMove>{{"TrackBarKrasn", 40}, {"TrackBarZelen", 130}, {"TrackBarSini", 190}}
        << rgbColor(40, 130, 190);
    QTest::newRow("trigonometric, no bar touched") << TrigTarget << QList<BarMove>{} << DarkestMix;
    QTest::newRow("trigonometric, red and blue")
        << TrigTarget << QList<BarMove>{{"TrackBarKrasn", 25}, {"TrackBarSini", 160}}
        << rgbColor(25, 10, 160);
    QTest::newRow("any target but the algebraic one is the trigonometric field")
        << FieldTarget::None << QList<BarMove>{{"TrackBarZelen", 70}} << rgbColor(10, 70, 10);
}

// The other field keeps its colour and stays unchosen.
void TestTFormColor::okGivesTheTargetThePreviewedMix() {
    QFETCH(FieldTarget, target);
    QFETCH(QList<BarMove>, moves);
    QFETCH(ColorRef, mix);
    ColorFixture fixture;

    QCOMPARE(fixture.open(target, moves, "ButtonOK"), int(QDialog::Accepted));
    QCOMPARE(fixture.previewWhenClosed, colorText(mix));
    // Follows the rule that whatever is not algebraic counts as trigonometric: for
    // FieldTarget::None the test expects algebraicChosen false and trigChosen true.
    const bool algebraic = target == AlgebraicTarget;
    QCOMPARE(colorText(fixture.algebraicColor), colorText(algebraic ? mix : AlgebraicAtStart));
    QCOMPARE(fixture.algebraicChosen, algebraic);
    QCOMPARE(colorText(fixture.trigColor), colorText(algebraic ? TrigAtStart : mix));
    QCOMPARE(fixture.trigChosen, !algebraic);
    QVERIFY(fixture.script.finished());
}

void TestTFormColor::closingWithoutOkKeepsTheColoursAsOpened_data() {
    QTest::addColumn<FieldTarget>("target");
    QTest::addColumn<QString>("button");
    QTest::newRow("algebraic, Cancel") << AlgebraicTarget << "ButtonOtmena";
    QTest::newRow("trigonometric, Cancel") << TrigTarget << "ButtonOtmena";
    QTest::newRow("trigonometric, window closed") << TrigTarget << "";
}

// After one OK, a new mix that is not confirmed leaves the confirmed colour in force.
void TestTFormColor::closingWithoutOkKeepsTheColoursAsOpened() {
    QFETCH(FieldTarget, target);
    QFETCH(QString, button);
    ColorFixture fixture;
    const ColorRef confirmed = rgbColor(50, 60, 70);
    fixture.open(target, {{"TrackBarKrasn", 50}, {"TrackBarZelen", 60}, {"TrackBarSini", 70}},
                 "ButtonOK");
    const ColorRef algebraicBefore = fixture.algebraicColor;
    const ColorRef trigBefore = fixture.trigColor;
    // Makes sure the first OK did store (50, 60, 70); otherwise the colour comparisons at the end
    // could pass on the start values.
    QCOMPARE(target == AlgebraicTarget ? algebraicBefore : trigBefore, confirmed);

    fixture.ColorTarget = target;
    fixture.script.expect("FormColor", [&](QDialog& dialog) {
        // Green stays at 60 from the first opening, so the mix given up here is (150, 60, 20)
        // while the stored colour must remain (50, 60, 70).
        ColorFixture::move(dialog, {{"TrackBarKrasn", 150}, {"TrackBarSini", 20}});
        if (button.isEmpty()) {
            Gesture::closeWindow(dialog);
        } else {
            Gesture::click(dialog, button);
        }
    });

    QCOMPARE(fixture.runner.run(fixture.form), int(QDialog::Rejected));
    QCOMPARE(colorText(fixture.algebraicColor), colorText(algebraicBefore));
    QCOMPARE(colorText(fixture.trigColor), colorText(trigBefore));
    // The flags still stem from the first OK; dismissing the dialog neither sets nor clears them.
    QCOMPARE(fixture.algebraicChosen, target == AlgebraicTarget);
    QCOMPARE(fixture.trigChosen, target != AlgebraicTarget);
    QVERIFY(fixture.script.finished());
}

// One dialog serves both fields: a mix left on the bars for one field is
// where the bars stand when the other field opens the dialog.
void TestTFormColor::barsKeepTheirPositionsBetweenOpenings() {
    ColorFixture fixture;
    // Left by Cancel, so that the bar positions carry over although no colour has been stored.
    fixture.open(AlgebraicTarget,
                 {{"TrackBarKrasn", 120}, {"TrackBarZelen", 30}, {"TrackBarSini", 45}},
                 "ButtonOtmena");

    QList<int> positionsOnOpening;
    QStringList captionsOnOpening;
    QString previewOnOpening;
    fixture.ColorTarget = TrigTarget;
    fixture.script.expect("FormColor", [&](QDialog& dialog) {
        for (const QString& name : barNames()) {
            positionsOnOpening << fixture.bar(name).value();
        }
        for (const QString& name : labelNames()) {
            captionsOnOpening << fixture.labelText(name);
        }
        previewOnOpening = fixture.previewColor();
        // OK without touching a bar gives the trigonometric field the mix that was set up while
        // the algebraic one was the target.
        Gesture::click(dialog, "ButtonOK");
    });
    fixture.runner.run(fixture.form);

    // The outer parentheses keep the preprocessor from splitting the braced list into separate
    // macro arguments at its commas.
    QCOMPARE(positionsOnOpening, (QList<int>{120, 30, 45}));
    QCOMPARE(captionsOnOpening, (QStringList{"Красный [120]", "Зелёный [30]", "Синий [45]"}));
    QCOMPARE(previewOnOpening, colorText(rgbColor(120, 30, 45)));
    QCOMPARE(colorText(fixture.trigColor), colorText(rgbColor(120, 30, 45)));
    QCOMPARE(fixture.algebraicColor, AlgebraicAtStart);
    QVERIFY(!fixture.algebraicChosen);
}

void TestTFormColor::neitherBlackNorWhiteCanBeMixed_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<ColorRef>("mix");
    QTest::newRow("every bar at its lowest") << Qt::Key_Home << rgbColor(10, 10, 10);
    QTest::newRow("every bar at its highest") << Qt::Key_End << rgbColor(200, 200, 200);
}

// The ends of the bars, reached by the keyboard as a user does.
void TestTFormColor::neitherBlackNorWhiteCanBeMixed() {
    QFETCH(Qt::Key, key);
    QFETCH(ColorRef, mix);
    ColorFixture fixture;
    fixture.ColorTarget = AlgebraicTarget;
    fixture.script.expect("FormColor", [&](QDialog& dialog) {
        for (const QString& name : barNames()) {
            QSlider& bar = fixture.bar(name);
            // Puts the bar away from both ends first, so that the key really has to move it. A bar
            // still at its start position of 10 would pass the Home row even if the key did
            // nothing.
            bar.setValue(TFormColor::HighestComponent / 2);
            QTest::keyClick(&bar, key);
        }
        Gesture::click(dialog, "ButtonOK");
    });

    fixture.runner.run(fixture.form);
    QCOMPARE(colorText(fixture.algebraicColor), colorText(mix));
    // With the present rows these two follow from the comparison above; they state the rule itself
    // and still hold the line if a row's expected mix is changed.
    QVERIFY(fixture.algebraicColor != Colors::Black);
    QVERIFY(fixture.algebraicColor != Colors::White);
}

void TestTFormColor::dialogIsFixedCentredAndShowsItsControls() {
    ColorFixture fixture;
    const TFormColor& form = fixture.form;
    QCOMPARE(form.windowTitle(), QString("Задать цвет"));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    KURVINEL_COMPARE_CENTRED(form.geometry(), screen.center());

    // grab() delivers device pixels, so this size is met at a device pixel ratio of 1.
    QCOMPARE(fixture.preview().size(), QSize(PreviewWidth, PreviewHeight));
    for (const QString& name : barNames()) {
        const QSlider& bar = fixture.bar(name);
        QCOMPARE(bar.minimum(), 10);
        QCOMPARE(bar.maximum(), 200);
        QCOMPARE(bar.tickInterval(), 15);
        QVERIFY(bar.tickPosition() != QSlider::NoTicks);
    }
    QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->text(), QString("OK"));
    QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("ButtonOtmena"))->text(),
             QString("Отмена"));
    // A widget's geometry is given in its parent's coordinates, so only direct children can be
    // compared with the form's own rect. The object name in the message tells which control sticks
    // out.
    for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(form.rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        // A label narrower than its size hint would cut off its caption.
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
    }
}

KURVINEL_TEST_MAIN(TestTFormColor)
#include "tst_tformcolor.moc"
