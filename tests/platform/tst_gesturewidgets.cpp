/*
 * Tests the label and the edit that report mouse gestures through a filter, and the label's text.
 * Two templates hold the gesture and menu checks, so both controls are held to the same behaviour;
 * they send events to a shown window and read signal spies. The remaining tests cover how a
 * caption is translated for the Symbol font and whether the text is drawn smooth and kerned.
 */
#include "platform/fonts.h"
#include "platform/widgets/gestureedit.h"
#include "platform/widgets/gesturefilter.h"
#include "platform/widgets/gesturelabel.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QImage>
#include <QSet>
#include <QSignalSpy>

namespace {

// Widget needs a constructor that takes the parent and a gestures() that gives its filter. A
// failed check leaves just this function, so a slot should do nothing after calling it.
template <typename Widget> void checkGestures() {
    QWidget window;
    auto* widget = new Widget(&window);
    widget->setGeometry(10, 10, 60, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy downs(widget->gestures(), &GestureFilter::mouseDown);
    QSignalSpy clicks(widget->gestures(), &GestureFilter::clicked);
    QSignalSpy doubles(widget->gestures(), &GestureFilter::doubleClicked);

    QTest::mouseClick(widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    QCOMPARE(downs.size(), 1);
    // Taking the entry out empties the spy, so the next gesture is again the first in it.
    const auto shifted = downs.takeFirst().at(0).value<MouseGesture>();
    QCOMPARE(shifted.button, Qt::LeftButton);
    QVERIFY(shifted.shift && !shifted.ctrl && !shifted.alt);
    // The position is in the control's own coordinates: the control sits at (10, 10), so the same
    // point in the window would be (15, 15).
    QCOMPARE(shifted.pos, QPoint(5, 5));
    QCOMPARE(clicks.size(), 1);

    QTest::mouseClick(widget, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
    const auto right = downs.takeFirst().at(0).value<MouseGesture>();
    QCOMPARE(right.button, Qt::RightButton);
    QVERIFY(!right.shift && right.ctrl && right.alt);
    // Still the one click of the left button: a right press is reported as mouseDown but not as
    // clicked.
    QCOMPARE(clicks.size(), 1);

    QTest::mouseDClick(widget, Qt::LeftButton);
    QCOMPARE(doubles.size(), 1);
}

// A right click's menu is the program's: the control reports it and the
// toolkit shows none of its own. A control that leaves its menu to its parent
// reports nothing and its parent gets the request; a disabled control reports
// nothing at all.
template <typename Widget> void checkMenusAndDisabled() {
    QWidget window;
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    auto* widget = new Widget(&window);
    widget->setGeometry(10, 10, 60, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy menus(widget->gestures(), &GestureFilter::contextMenuRequested);
    QSignalSpy parentMenus(&window, &QWidget::customContextMenuRequested);
    // The event is sent directly and handled before sendEvent returns, so the spies can be read at
    // once.
    const auto requestMenu = [widget] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
    };

    requestMenu();
    QCOMPARE(menus.size(), 1);
    // The menu's place is reported in screen coordinates, unlike the local position of a mouse
    // gesture.
    QCOMPARE(menus.takeFirst().at(0).toPoint(), widget->mapToGlobal(QPoint(5, 5)));
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(parentMenus.size(), 0);

    // With this policy the widget ignores the event and Qt passes it on to the parent, whose
    // custom policy turns it into the signal that parentMenus counts.
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    requestMenu();
    QCOMPARE(menus.size(), 0);
    QCOMPARE(parentMenus.size(), 1);

    QSignalSpy downs(widget->gestures(), &GestureFilter::mouseDown);
    widget->setEnabled(false);
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QCOMPARE(downs.size(), 0);
    // Shows that the silence above came from the disabled state and that the filter still works
    // once it ends.
    widget->setEnabled(true);
    QTest::mouseClick(widget, Qt::LeftButton);
    QCOMPARE(downs.size(), 1);
}

} // namespace

class TestGestureWidgets : public QObject {
    Q_OBJECT
private slots:
    void labelReportsGestures() { checkGestures<GestureLabel>(); }
    void editReportsGestures() { checkGestures<GestureEdit>(); }
    void labelMenusAndDisabled() { checkMenusAndDisabled<GestureLabel>(); }
    void editMenusAndDisabled() { checkMenusAndDisabled<GestureEdit>(); }
    void symbolCaptionKeepsItsLogicalText();
    void labelTextIsSmoothAndKerned_data();
    void labelTextIsSmoothAndKerned();
};

void TestGestureWidgets::symbolCaptionKeepsItsLogicalText() {
    GestureLabel label;
    label.setProgramFont(Fonts::Symbol, 10);
    // The caption keeps what was set, while the text is derived from it for the current font.
    // Under Symbol the "p" is shown as "π"; the change to Arial must work from the caption again,
    // or the "π" would remain.
    label.setCaption(QStringLiteral("-2p"));
    QCOMPARE(label.caption(), QStringLiteral("-2p"));
    QCOMPARE(label.text(), QStringLiteral("-2π"));
    label.setProgramFont(Fonts::Arial, 10);
    QCOMPARE(label.text(), QStringLiteral("-2p"));
}

void TestGestureWidgets::labelTextIsSmoothAndKerned_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::newRow("MS Sans Serif 8") << Fonts::MsSansSerif << 8 << false;
    QTest::newRow("Arial 10") << Fonts::Arial << 10 << false;
    QTest::newRow("Times New Roman 16 bold") << Fonts::TimesNewRoman << 16 << true;
    QTest::newRow("Symbol 14 bold") << Fonts::Symbol << 14 << true;
}

// A control's text looks like any other program's: its edges shade into the
// background, and pairs such as "AV" stand closer than their letters' advances.
void TestGestureWidgets::labelTextIsSmoothAndKerned() {
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QWidget window;
    auto* label = new GestureLabel(&window);
    label->setProgramFont(family, size, bold);
    label->setCaption(QStringLiteral("Подписывать AV"));
    label->setTextColor(Qt::black);
    // Black text on a filled white ground gives two colours when edges are not smoothed, so a
    // third colour in the picture must come from shading.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setGeometry(0, 0, 200, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QFont font = label->font();
    QVERIFY(!(font.styleStrategy() & QFont::NoAntialias));
    QVERIFY(font.kerning());
    const QImage shown = label->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // The mask drops the alpha byte, so pixels that differ in nothing but alpha count as
            // one colour.
            colours.insert(shown.pixel(x, y) & 0xFFFFFF);
        }
    }
    QVERIFY2(colours.size() > 2, "the text has no shaded edge pixels");
    // Kerning shows in whole pixels at a large size of the same family.
    label->setProgramFont(family, 24, bold);
    const QFontMetrics metrics(label->font());
    // Advances are whole pixels here, so the pair must be at least two narrower: if "A" and "V"
    // take 40 together, "AV" may take 38 at most. A difference of one could be mere rounding.
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("AV")) <
            metrics.horizontalAdvance(QStringLiteral("A")) +
                metrics.horizontalAdvance(QStringLiteral("V")) - 1);
}

KURVINEL_TEST_MAIN(TestGestureWidgets)
#include "tst_gesturewidgets.moc"
